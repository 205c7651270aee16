#pragma once
// TDM_H, the data module of the member business: the points rules, the top-ups and their
// member picker, the birthday list and the member report. The windows set each query's
// SQL every time they open it.
#include <QObject>

namespace tl::db {
class Dataset;
}

namespace tl::members {

class TDM_H : public QObject {
    Q_OBJECT
public:
    explicit TDM_H(QObject* owner);
    ~TDM_H() override;

    tl::db::Dataset* adoq_h_jifen_set;  // edited in place, each row posted at once
    tl::db::Dataset* adoq_h_chong;
    tl::db::Dataset* adoq_zl_h_tishi;
    tl::db::Dataset* adoq_h_brith;
};

extern TDM_H* DM_H;

}  // namespace tl::members
