#pragma once
// TDM_A, the data module of the money subsystem: the datasets of the money documents,
// their lists, the account balances, the money reports and the opening balances of
// accounts and partners. The windows set each query's SQL every time they open it.
#include <QObject>

namespace tl::db {
class Dataset;
}

namespace tl::money {

class TDM_A : public QObject {
    Q_OBJECT
public:
    explicit TDM_A(QObject* owner);
    ~TDM_A() override;
};

extern TDM_A* DM_A;

}  // namespace tl::money
