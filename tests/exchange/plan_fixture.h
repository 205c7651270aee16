#pragma once
// Exchange plans stored as the plan window stores them, on any connection.
#include "platform/db/connection.h"

#include <QString>
#include <QVariant>

namespace tl::test {

// One line of a plan: the goods at `price` and `points` a unit, valid from `from` to `to`
// (days from today), approved when asked, made by `uid` of `wid`.
struct PlanLine {
    qint64 hid = 0;
    double price = 0;
    double points = 0;
    int from = 0;
    int to = 7;
    bool approved = true;
    QVariant wid = 1;
    QVariant uid = 0;
};

// The plan of that one line as the plan window stores it; its number.
QString save_plan(tl::db::Connection& c, const PlanLine& line);

}  // namespace tl::test
