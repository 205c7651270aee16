#pragma once
#include "platform/db/column_types.h"
#include "platform/db/dataset.h"

#include <QHash>
#include <optional>

namespace tl::db {

// The default writer of a dataset: one row's change as INSERT, UPDATE or DELETE on one
// table, with only the columns the table has.
// - An insert leaves out empty columns, so the table's defaults apply, and reads what
//   the database put there (the new autoid, defaults) back from the insert itself.
// - An update writes the changed columns where the row still holds its key and, in each
//   changed column, the value as read; a delete only where every column is as read. A row
//   that another user changed or deleted since it was read is refused, nothing written.
// - Every value written is made to fit its column first (fitToColumn: a date in one form,
//   a number rounded to the column's scale, or a refusal naming the column), and the row
//   keeps the value as written, so that its next change finds it as stored.
// - Under a guard (Dataset::setWriteGuard) a save writes only while the guard's row is
//   not closed, and holds that row's lock (FOR SHARE on PostgreSQL; SQLite's write transaction
//   holds the whole database) until its transaction ends.
// SQL texts depend only on the shape of a change, so the connection can reuse them.
class TableWriter {
public:
    TableWriter(const QString& table, const QStringList& keys);
    void setGuard(const Dataset::WriteGuard& guard) { guard_ = guard; }
    // Refuses with the guard's refusal when its row is closed (and locks the row).
    void checkGuard(Connection& c);
    void write(Connection& c, Dataset& ds, int row, Dataset::RowChange change);
    // Every change of one save, deletions first. On PostgreSQL the changes of one shape (the
    // same columns changed, inserted or compared) go as one statement over arrays of their
    // values, a thousand rows in one round trip. On SQLite, where a statement costs no round
    // trip but each run of one costs the client more than the engine's work, a shape's
    // updates go 64 rows to a statement (UPDATE ... FROM (VALUES ...), one text, prepared
    // once), the rest of them in halving numbers (32, 16, ... 1 rows), deletions and new
    // rows row by row.
    // The checks and write-backs are write()'s: a shape's statement that finds fewer rows
    // than it was given is refused as a row changed by another user is. A value the same in
    // every row of a shape (the document and line every S/N row is kept under) is bound once
    // rather than as an array. Under a guard on PostgreSQL each update and delete carries
    // the guard's check in its own condition (a save of changed rows costs no statement
    // more); a save with new rows, and any save on SQLite, checks the guard first.
    struct Change {
        int row;
        Dataset::RowChange change;
    };
    void writeAll(Connection& c, Dataset& ds, const QVector<Change>& changes);
    // The dataset was opened again: its columns may have moved.
    void forgetFields() { mapped_ = false; }

private:
    struct Column {
        QString name;    // as the table spells it
        QString quoted;  // the same in double quotes
        int field;       // in the dataset; -1 for a key the dataset lacks
    };
    void map(Connection& c, const Dataset& ds);
    void writeOne(Connection& c, Dataset& ds, int row, Dataset::RowChange change);
    QString guardClosed(const Connection& c) const;
    [[noreturn]] void refuseShort(Connection& c);
    void insert(Connection& c, Dataset& ds, int row);
    void update(Connection& c, Dataset& ds, int row);
    QVariant fitted(Connection& c, const Dataset& ds, int row, int column) const;
    void remove(Connection& c, const Dataset& ds, int row);
    bool readDeclaredTypes(Connection& c);
    void insertAll(Connection& c, Dataset& ds, const QVector<int>& rows);
    // Each true when it ran a statement; with `guarded` each statement holds the guard's row.
    bool updateAll(Connection& c, Dataset& ds, const QVector<int>& rows, bool guarded);
    bool deleteAll(Connection& c, const Dataset& ds, const QVector<int>& rows, bool guarded);
    std::pair<QString, QVariantList> guardTerm(const Connection& c, bool carried) const;
    QString declaredType(const Column& col) const;
    const Column& keyColumn(int k) const;  // refuses a key the dataset lacks
    const QString& insertText(const QByteArray& written);
    QByteArray heldValues(const Dataset& ds, int row, const QVector<int>& compared, QVariantList& params) const;
    QString where(const QByteArray& kinds, const QVector<int>& compared) const;
    DbError changedElsewhere() const;
    void requireOneRow(int changed) const;

    QString table_;
    QStringList keyNames_;
    Dataset::WriteGuard guard_;
    QStringList tableColumns_;  // read from the database once
    bool mapped_ = false;
    QVector<Column> columns_;   // the table's columns that the dataset has
    QVector<Column> keys_;
    QVector<bool> isKey_;       // by position in columns_
    QByteArray written_;        // per column of columns_: 1 when the insert writes it
    QVector<std::optional<ColumnType>> types_;  // by position in columns_; none: not fitted
    QHash<QByteArray, QString> inserts_;
    QHash<QByteArray, QString> updates_;  // by which columns change and how each is compared
    QHash<QByteArray, QString> deletes_;  // by how each column is compared
    QHash<QString, QString> declared_;  // PostgreSQL's spelling of each column's type, by name
    QHash<QString, QString> sequences_;  // the sequence that numbers a column, by name
};

}  // namespace tl::db
