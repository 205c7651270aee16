#pragma once
// What a list's filters add to its statement: SQL text with placeholders and the values
// bound to them, in order.
#include <QString>
#include <QVariantList>

namespace tl::db {

struct SqlCondition {
    QString sql;
    QVariantList params;
};

}  // namespace tl::db
