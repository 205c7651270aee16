#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tl::report {

// The rows a report reads: its master data (one master band per row) or a header
// dataset (first row). A database dataset adapts to it (dataset_source.h); tests and
// prepared data hand rows from memory (TableSource).
class DataSource {
public:
    virtual ~DataSource() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    virtual QVariant value(int row, int column) const = 0;
    // First field of that name without regard to case; -1 when there is none.
    int fieldIndex(const QString& name) const;
};

class TableSource : public DataSource {
public:
    TableSource(QStringList columns, QVector<QVariantList> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}
    int rowCount() const override { return int(rows_.size()); }
    QStringList fieldNames() const override { return columns_; }
    QVariant value(int row, int column) const override { return rows_.value(row).value(column); }

private:
    QStringList columns_;
    QVector<QVariantList> rows_;
};

}  // namespace tl::report
