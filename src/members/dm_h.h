#pragma once
// TDM_H, the data module of the member business: the points rules, the top-ups and their
// member picker, the birthday list and the member report; the exchange sale's lines, its
// printed header, its list and its size-colour matrix; the exchange plans' lines, printed
// header and list. The windows set each query's SQL every time they open it; the batch
// ones keep their edits on the client until their window saves them.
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
    // exchange sale: lines (batch), header for printing, the list, one line's matrix (batch)
    tl::db::Dataset* adoq_h_huan_mx;
    tl::db::Dataset* adoq_h_huan_zhu;
    tl::db::Dataset* adoq_h_huan_select;
    tl::db::Dataset* adoq_h_huan_cc;
    // exchange plan: lines (batch), header for printing, the list
    tl::db::Dataset* adoq_h_huan_set_mx;
    tl::db::Dataset* adoq_h_huan_set_zhu;
    tl::db::Dataset* adoq_h_huan_set_select;
};

extern TDM_H* DM_H;

}  // namespace tl::members
