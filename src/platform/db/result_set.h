#pragma once
#include "platform/db/column_types.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tl::db {

// Rows held on the client with named columns: what a query or a procedure returns.
struct ResultSet {
    QStringList columns;
    QVector<QVariantList> rows;
    // What each column holds as the engine declares it, where it knows (a table's column read
    // as it is); empty for rows made in memory.
    QVector<ColumnType> types;
    int columnIndex(const QString& name) const;  // first column of that name, any case; -1
};

}  // namespace tl::db
