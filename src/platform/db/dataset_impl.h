#pragma once
#include "platform/db/dataset.h"
#include "platform/db/table_writer.h"

#include <QHash>
#include <memory>

namespace tl::db {

// One row as the dataset holds it. `original` is empty while the row is as read; a
// pending change keeps the values read there so that the writer finds the row by them.
struct DatasetRow {
    enum class Pending : quint8 { None, Inserted, Modified };
    QVariantList values;
    QVariantList original;
    Pending pending = Pending::None;
    double seq = 0;   // position in the query's order, for sorting back to it
    quint64 id = 0;   // the row's identity while it moves (sort, insert, delete)

    const QVariantList& asRead() const { return original.isEmpty() ? values : original; }
    // The row is as the database holds it. The values as read are let go, not emptied in
    // place: a save log still shares them, and emptying a shared list copies it first.
    void settle() {
        pending = Pending::None;
        original = QVariantList();
    }
};

}  // namespace tl::db

// Rows and log entries move by memcpy when a vector of them grows or takes a row in between.
Q_DECLARE_TYPEINFO(tl::db::DatasetRow, Q_RELOCATABLE_TYPE);

namespace tl::db {

// What one save wrote, kept until the transaction around it ends: if it rolls back, the
// rows take back their pending changes, lose the values the database gave them, and the
// deletions it wrote become pending again.
struct SaveLog {
    struct Change {
        quint64 row;
        DatasetRow::Pending pending;
        QVariantList original;
    };
    struct Given {
        quint64 row;
        int column;
        QVariant before;
    };
    quint64 id = 0;
    QVector<Change> changes;      // each row written, with its change as it was before
    QVector<Given> given;         // values the database gave the rows (new keys, defaults)
    QVector<DatasetRow> deleted;  // rows whose deletion was written
};

}  // namespace tl::db

Q_DECLARE_TYPEINFO(tl::db::SaveLog::Change, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(tl::db::SaveLog::Given, Q_RELOCATABLE_TYPE);

namespace tl::db {

struct Dataset::Impl {
    enum class Source { None, Query, Procedure, Memory };

    QStringList columns;
    QHash<QString, int> index;  // lower-case name → first column of that name
    QVector<DatasetRow> rows;
    // Each column holds numbers, by its first value read that is not null: what is typed
    // there lines up as the numbers read there do, before it is saved and read again.
    QVector<bool> numberColumns;
    QVector<ColumnType> types;         // by column, as the engine declared them
    QHash<QString, QString> captions;  // lower-case field name → what a refusal calls it
    QVector<DatasetRow> deleted;  // pending deletions of a batch
    QVariantList backup;          // the current row before edit()
    Source source = Source::None;
    QString procName;
    QVariantList procArgs;
    std::unique_ptr<TableWriter> tableWriter;  // writes updateTable when there is no writer
    // Saves whose transaction has not ended yet, oldest first; the last one is the one
    // being written while `saving` is set.
    QVector<SaveLog> unsettled;
    bool saving = false;
    quint64 lastRowId = 0;
    quint64 lastSaveId = 0;

    DatasetRow newRow(QVariantList values, double seq) {
        return DatasetRow{std::move(values), {}, DatasetRow::Pending::None, seq, ++lastRowId};
    }

    void setColumns(const QStringList& names) {
        columns = names;
        index.clear();
        for (int i = 0; i < names.size(); ++i) {
            const QString key = names[i].toLower();
            if (!index.contains(key)) index.insert(key, i);  // a repeated name means its first column
        }
    }
};

}  // namespace tl::db

namespace tl::db {

// Orders rows by a sort text ("field ASC, other DESC"), or by the query's order when the
// text is empty: numbers as numbers, dates as dates, texts in pinyin order without regard
// to letter case. Raises "Field 'x' not found" for a name the rows do not have.
void sortRows(QVector<DatasetRow>& rows, const QString& sortText, const QHash<QString, int>& index);

}  // namespace tl::db
