#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tl::db {

// Rows held on the client with named columns: what a query or a procedure returns.
struct ResultSet {
    QStringList columns;
    QVector<QVariantList> rows;
    int columnIndex(const QString& name) const;  // first column of that name, any case; -1
};

}  // namespace tl::db
