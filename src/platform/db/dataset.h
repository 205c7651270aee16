#pragma once
#include "platform/db/column_types.h"
#include "platform/db/connection.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

namespace tl::db {

class Dataset;
struct DatasetRow;

// One field of the dataset's current row, with the conversions the windows rely on:
// a flag read as text is "1"/"0", a null reads as "" / 0 / false, a whole-number
// double reads as text without decimals, a date as "yyyy-MM-dd hh:mm:ss".
class Field {
public:
    Field(const Dataset* ds, int column) : ds_(ds), col_(column) {}
    QString name() const;
    QVariant value() const;
    bool isNull() const;
    QString asString() const;
    int asInt() const;
    qint64 asLargeInt() const;
    double asDouble() const;
    bool asBool() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    void setValue(const QVariant& v) const;  // the dataset must be in Edit or Insert

private:
    const Dataset* ds_;
    int col_;
};

// The stand-in for an ADO query: SQL text with bound parameters, rows held on the
// client, a current row, edit/insert/post/cancel/delete and client-side sort. It is
// the item model a grid shows directly. Posted rows are written to `updateTable`
// (by key) at once, or, when batch-optimistic, kept as pending changes that
// applyUpdates() writes in one transaction.
class Dataset : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowChange { Inserted, Modified, Deleted };
    // Writes one pending change; the default writes `updateTable`. A dataset over a
    // view that cannot be updated directly sets its own.
    using Writer = std::function<void(Connection&, Dataset&, int row, RowChange)>;

    explicit Dataset(Connection* connection = nullptr, QObject* parent = nullptr);
    ~Dataset() override;

    void setConnection(Connection* c) { conn_ = c; }
    Connection* connection() const { return conn_; }

    // --- query
    QString sql() const { return sql_; }
    void setSql(const QString& sql);              // closes the dataset and drops parameters
    void setParams(const QVariantList& params);   // '?' and ':name' placeholders, in order
    void open();                                  // runs sql() and holds its rows
    // The one way to read a query again: closes, takes the SQL and its parameters, opens.
    void open(const QString& sql, const QVariantList& params = {});
    void execSql();                               // runs sql() without a result
    void execSql(const QString& sql, const QVariantList& params = {});
    void openProcedure(const QString& name, const QVariantList& args);  // its first result set
    void openResult(const ResultSet& rs);         // rows from memory
    void close();
    void refresh();                               // runs the same query again, keeps the row
    bool isOpen() const { return state_ != State::Inactive; }

    // Visits every row from the first, the dataset standing on it. While the visit runs,
    // reopening or closing the dataset raises: a scratch query shared by the whole client
    // must not be read again by a routine that its walker calls, which would silently
    // move the walker's row.
    void forEachRow(const std::function<void()>& visit);
    bool isWalked() const { return walkers_ > 0; }

    // --- navigation
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return cur_; }            // 0-based; -1 when there is no row
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Moves to the first row whose field equals the value (texts any case); false if none.
    bool locate(const QString& field, const QVariant& value);

    // --- fields
    int fieldCount() const;
    QString fieldName(int column) const;
    int fieldIndex(const QString& name) const;    // first of that name, any case; -1
    // What the field holds as the engine declares it (Kind::Other when it does not say: an
    // expression on SQLite, rows made in memory).
    ColumnType fieldType(int column) const;
    // What a refusal of a value calls the field: the caption the operator reads over it
    // (a grid's column title), else its name.
    void setFieldCaption(const QString& name, const QString& caption);
    QString fieldCaption(const QString& name) const;
    // Every lower-case field name and its first column: what fieldIndex() looks in.
    const QHash<QString, int>& fieldIndexes() const;
    Field field(const QString& name) const;       // DbError "Field 'x' not found"
    Field field(int column) const { return Field(this, column); }
    // Rows past recordCount() are the rows deleted in a pending batch, so that a writer
    // reads what it deletes.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& name) const;
    // Every value of row `row` (0 <= row < recordCount()), by column.
    const QVariantList& rowValues(int row) const;
    // The value as read from the database, before the row's pending change.
    QVariant oldValue(int row, const QString& name) const;
    QVariant oldValue(int row, int column) const;
    // Every value of row `row` (0 <= row < recordCount()) as read, by column.
    const QVariantList& rowValuesAsRead(int row) const;

    // --- editing
    State state() const { return state_; }
    void setUpdateTable(const QString& table, const QStringList& keyFields = {"autoid"});
    // The update table's rows are written only while a row elsewhere is not closed (a
    // document's header, approved): the row of `table` that `row` finds with `params` is
    // closed when `closed` holds of it. Each save takes that row's lock together with its
    // writes, so a change of the row (an approval) either waits for the save or is seen by
    // it; a save that finds the row closed writes nothing and refuses with `refusal`, even a
    // save with nothing to write. No row found: nothing is closed. An empty `table`: no guard.
    struct WriteGuard {
        QString table;
        QString row;
        QVariantList params;
        QString closed;
        QString refusal;
    };
    void setWriteGuard(const WriteGuard& guard);
    QString updateTable() const { return updateTable_; }
    void setWriter(Writer w) { writer_ = std::move(w); }
    // The caller's own statements write the rows (a procedure's); the dataset only keeps
    // them until then. Applying them inside a transaction takes no savepoint, as it writes
    // nothing: the transaction's outcome settles them as it does a written row.
    void setStoredElsewhere() {
        writer_ = [](Connection&, Dataset&, int, RowChange) {};
        storedElsewhere_ = true;
    }
    // Whether post() writes the row to the database at once (where the database may refuse
    // it), not keeping it for a batch or for the caller's own statements.
    bool storesRowsAtOnce() const { return !batch_ && !storedElsewhere_ && (writer_ || !updateTable_.isEmpty()); }
    void setReadOnly(bool ro) { readOnly_ = ro; }
    bool isReadOnly() const { return readOnly_; }
    void setBatchOptimistic(bool on) { batch_ = on; }
    bool batchOptimistic() const { return batch_; }
    void edit();
    void append();
    void insert();
    void post();
    void cancel();
    void remove();
    void setValue(const QString& field, const QVariant& v);
    bool hasPendingChanges() const;
    // Whether row `row` holds a change not yet written (edited and posted, or inserted).
    bool hasPendingChange(int row) const;
    // For writers: keeps a value the database gave the row (a new key) without making
    // the row changed. It goes again if the save's transaction rolls back.
    void writeBack(int row, const QString& field, const QVariant& v);
    void writeBack(int row, int column, const QVariant& v);
    // Batch: every pending change, in one transaction. Inside a caller's transaction the
    // rows count as saved from here on, but take back their pending changes (and lose the
    // keys the database gave them) if that transaction rolls back; post() and remove()
    // of a dataset that writes at once do the same.
    void applyUpdates();
    void cancelUpdates();

    // --- client-side sort: "field ASC" / "field DESC" / "" (query order)
    QString sortText() const { return sortText_; }
    void setSortText(const QString& text);

    // --- item model
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void opened();
    void closed();
    void currentChanged(int row);
    void posted();

private:
    struct Impl;
    friend class Field;
    void load(ResultSet rs);
    int columnOf(const QString& name) const;  // DbError when missing
    void requireOpen() const;
    void requireNotWalked() const;
    void requireEditable() const;
    void checkBrowseMode();
    void setCurrent(int row);
    void setCell(int row, int column, const QVariant& v);
    void startRow(int at);
    DatasetRow takeRow(int row);
    void save(const std::function<void()>& writes);
    void writeChange(int row);
    void writeRow(int row, RowChange change);
    void settleSave(quint64 id, bool committed);
    void undoSaves(int from);
    void applySort();

    std::unique_ptr<Impl> d_;
    Connection* conn_ = nullptr;
    QString sql_;
    QVariantList params_;
    QString updateTable_;
    QStringList keyFields_{"autoid"};
    Writer writer_;
    bool storedElsewhere_ = false;
    QString sortText_;
    State state_ = State::Inactive;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool batch_ = false;
    bool readOnly_ = false;
    int walkers_ = 0;
};

}  // namespace tl::db
