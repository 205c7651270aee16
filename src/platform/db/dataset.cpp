/*
 * Keeps a result set on the client as a table model with one current row and flags for the
 * beginning and the end. A query, a procedure or a ready result all end in load(), which replaces
 * rows, types, sorting and cursor within one model reset; refresh() runs the remembered source
 * again and looks for the row it stood on. The moves call checkBrowseMode() before they touch the
 * cursor, and setCurrent() announces a changed row. While forEachRow() walks the rows, load() and
 * close() refuse with DbError, because the walk relies on the rows staying in place.
 */
#include "platform/db/dataset.h"

#include "platform/db/dataset_impl.h"
#include "platform/db/made_order.h"
#include "platform/db/procedures.h"
#include "platform/db/stored_date.h"
#include "platform/db/value_text.h"

namespace tl::db {

namespace {

// The order of the tests matters: numbers compare by value, so 5 matches 5.00 although their texts
// differ; a date on either side is enough to compare both as dates; the rest compares as text
// without regard to case.
bool sameValue(const QVariant& cell, const QVariant& wanted) {
    if (isNumeric(cell) && isNumeric(wanted)) return cell.toDouble() == wanted.toDouble();
    if (isDateValue(cell) || isDateValue(wanted)) return valueDateTime(cell) == valueDateTime(wanted);
    return valueText(cell).compare(valueText(wanted), Qt::CaseInsensitive) == 0;
}

Connection& connectionOf(Connection* c) {
    if (!c) throw DbError(QStringLiteral("The dataset has no connection."));
    return *c;
}

bool declares_numbers(const ColumnType& t) {
    using K = ColumnType::Kind;
    return t.kind == K::Integer || t.kind == K::Decimal || t.kind == K::Float;
}

// The columns that hold numbers: those the engine declares so, even with no rows read (a new
// document's lines, whose first value may arrive as text), and else those whose first value
// read is a number.
QVector<bool> number_columns(const QVector<DatasetRow>& rows, const QVector<ColumnType>& types, int columns) {
    QVector<bool> numbers(columns, false);
    QVector<bool> decided(columns, false);
    // Counts the columns still open so that the scan can stop early: with three columns, one of
    // them declared a number, it ends at the row that settles the other two.
    int undecided = columns;
    for (int c = 0; c < columns && c < types.size(); ++c)
        if (declares_numbers(types[c])) {
            numbers[c] = decided[c] = true;
            --undecided;
        }
    for (qsizetype r = 0; r < rows.size() && undecided > 0; ++r) {
        const QVariantList& values = rows[r].values;
        for (int c = 0; c < columns && c < values.size(); ++c) {
            // A null says nothing about the kind, so the column waits for a later row; one that is
            // null throughout stays a text column unless declared otherwise.
            if (decided[c] || !values[c].isValid() || values[c].isNull()) continue;
            decided[c] = true;
            numbers[c] = isNumeric(values[c]);
            --undecided;
        }
    }
    return numbers;
}

// A value as a grid shows it: a date-time without a time of day shows as its day.
QString shown_text(const QVariant& v) {
    const QString text = valueText(v);
    static const QString midnight = QStringLiteral(" 00:00:00");
    // "2024-05-01 00:00:00" shows as "2024-05-01", while a time of 08:30:00 stays. A plain string
    // is shortened only if it is a stored date-time as a whole, so other text with the same ending
    // is left alone.
    const bool dated = isDateValue(v) || (v.typeId() == QMetaType::QString && isStoredDateTime(text));
    return dated && text.endsWith(midnight) ? text.chopped(midnight.size()) : text;
}

}  // namespace

Dataset::Dataset(Connection* connection, QObject* parent)
    : QAbstractTableModel(parent), d_(std::make_unique<Impl>()), conn_(connection) {}

Dataset::~Dataset() = default;

// --- query

void Dataset::setSql(const QString& sql) {
    requireNotWalked();
    close();
    sql_ = sql;
    // Values bound for the old text do not belong to the new one, so setParams() has to come after
    // setSql().
    params_.clear();
}

void Dataset::setParams(const QVariantList& params) { params_ = params; }

void Dataset::open(const QString& sql, const QVariantList& params) {
    setSql(sql);
    setParams(params);
    open();
}

void Dataset::open() {
    Connection& c = connectionOf(conn_);
    // The query runs before anything here changes, so one that fails leaves the loaded rows and
    // their source in place.
    ResultSet rs = c.select(in_made_order(c, sql_), params_);
    d_->source = Impl::Source::Query;
    load(std::move(rs));
}

void Dataset::execSql(const QString& sql, const QVariantList& params) {
    setSql(sql);
    setParams(params);
    execSql();
}

void Dataset::execSql() { connectionOf(conn_).exec(sql_, params_); }

void Dataset::openProcedure(const QString& name, const QVariantList& args) {
    ProcResult r = call(connectionOf(conn_), name, args);
    d_->source = Impl::Source::Procedure;
    // Name and arguments are kept for refresh(), which makes the same call again. Only the first
    // result set is loaded.
    d_->procName = name;
    d_->procArgs = args;
    load(r.results.value(0));
}

void Dataset::openResult(const ResultSet& rs) {
    // Rows from memory have no source to read again, so refresh() leaves them as they are.
    d_->source = Impl::Source::Memory;
    load(rs);
}

void Dataset::load(ResultSet rs) {
    // Has to come before beginResetModel(): an exception after it would leave attached views
    // inside a reset that never ends.
    requireNotWalked();
    beginResetModel();
    d_->backup.clear();
    d_->deleted.clear();
    d_->unsettled.clear();  // rows read again: a rollback has nothing of theirs to undo
    d_->setColumns(rs.columns);
    d_->types = std::move(rs.types);
    if (d_->tableWriter) d_->tableWriter->forgetFields();
    d_->rows.clear();
    d_->rows.reserve(rs.rows.size());
    for (qsizetype i = 0; i < rs.rows.size(); ++i) d_->rows.append(d_->newRow(std::move(rs.rows[i]), double(i)));
    // Needs the new rows and types in place, as it falls back on the values where a type is not
    // declared a number.
    d_->numberColumns = number_columns(d_->rows, d_->types, int(d_->columns.size()));
    try {
        sortRows(d_->rows, sortText_, d_->index);
    } catch (const DbError&) {
        sortText_.clear();  // the new rows lack the sort field: they keep the query's order
    }
    state_ = State::Browse;
    endResetModel();
    bof_ = true;
    eof_ = d_->rows.isEmpty();
    cur_ = eof_ ? -1 : 0;
    emit opened();
    // Emitted directly, since setCurrent() stays silent when the index is unchanged, and row 0 now
    // holds other data. Cursor and flags are already set, so handlers of both signals see the
    // finished state.
    emit currentChanged(cur_);
}

void Dataset::close() {
    // A second close does nothing and emits no signal. The SQL text and its parameters outlive a
    // close, so open() can run them again.
    if (state_ == State::Inactive) return;
    requireNotWalked();
    beginResetModel();
    d_->rows.clear();
    d_->deleted.clear();
    d_->unsettled.clear();
    d_->backup.clear();
    d_->setColumns({});
    d_->source = Impl::Source::None;
    state_ = State::Inactive;
    endResetModel();
    cur_ = -1;
    bof_ = eof_ = true;
    emit closed();
}

void Dataset::refresh() {
    requireOpen();
    ResultSet rs;
    switch (d_->source) {
    case Impl::Source::Query: rs = connectionOf(conn_).select(in_made_order(connectionOf(conn_), sql_), params_); break;
    case Impl::Source::Procedure: rs = call(connectionOf(conn_), d_->procName, d_->procArgs).results.value(0); break;
    default: return;
    }
    const int keyColumn = fieldIndex(keyFields_.value(0));
    // The key has to be read before load() replaces the rows. Only the first key field is used to
    // find the row again.
    const QVariant key = keyColumn >= 0 ? value(cur_, keyColumn) : QVariant();
    const int keep = cur_;
    load(std::move(rs));
    if (isEmpty()) return;
    // Without a key, or when its row is gone, the cursor stays at the same position as far as the
    // rows reach: from row 7 with five rows left it goes to row 4.
    if (key.isNull() || !locate(keyFields_.value(0), key)) moveTo(qMin(keep, recordCount() - 1));
}

void Dataset::forEachRow(const std::function<void()>& visit) {
    // A counter rather than a flag, so a walk may start inside another; the guard lowers it even
    // when `visit` throws.
    ++walkers_;
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{walkers_};
    // The walk moves the dataset's own cursor: `visit` reads the current row, and moving the
    // cursor there changes where the walk goes on. Afterwards it stands on the last row with eof()
    // true.
    for (first(); !eof(); next()) visit();
}

void Dataset::requireNotWalked() const {
    if (walkers_ > 0)
        throw DbError(QStringLiteral("The query \"%1\" is read again while its rows are being walked; "
                                     "the walker must use another query.")
                          .arg(objectName()));
}

void Dataset::requireOpen() const {
    if (state_ == State::Inactive) throw DbError(QStringLiteral("The dataset is not open."));
}

// --- navigation

int Dataset::recordCount() const { return int(d_->rows.size()); }

void Dataset::setCurrent(int row) {
    if (row == cur_) return;
    cur_ = row;
    emit currentChanged(row);
}

void Dataset::first() {
    checkBrowseMode();
    bof_ = true;
    // An empty dataset is at its beginning and its end at once, with -1 as the current row.
    eof_ = isEmpty();
    setCurrent(isEmpty() ? -1 : 0);
}

void Dataset::last() {
    checkBrowseMode();
    eof_ = true;
    bof_ = isEmpty();
    setCurrent(recordCount() - 1);
}

void Dataset::next() {
    checkBrowseMode();
    // Stepping past the last row only raises the end flag and keeps the cursor. With three rows,
    // the step from row 2 sets it, so a loop until eof() visits row 2 exactly once.
    if (cur_ + 1 >= recordCount()) {
        eof_ = true;
        return;
    }
    bof_ = eof_ = false;
    setCurrent(cur_ + 1);
}

void Dataset::prior() {
    checkBrowseMode();
    if (cur_ <= 0) {
        bof_ = true;
        return;
    }
    bof_ = eof_ = false;
    setCurrent(cur_ - 1);
}

void Dataset::moveTo(int row) {
    checkBrowseMode();
    if (isEmpty()) return;
    bof_ = eof_ = false;
    // Positions out of range are clamped to the first or last row, so -1 goes to row 0.
    setCurrent(qBound(0, row, recordCount() - 1));
}

// Searches from the top in the present order and stops at the first match. Without one, cursor and
// flags stay untouched; an unknown field raises DbError.
bool Dataset::locate(const QString& name, const QVariant& wanted) {
    const int column = columnOf(name);
    for (int r = 0; r < recordCount(); ++r) {
        if (!sameValue(d_->rows[r].values.value(column), wanted)) continue;
        moveTo(r);
        return true;
    }
    return false;
}

// --- fields

int Dataset::fieldCount() const { return int(d_->columns.size()); }

QString Dataset::fieldName(int column) const { return d_->columns.value(column); }

// Names are looked up in lower case; an unknown one gives -1, where columnOf() raises DbError
// instead.
int Dataset::fieldIndex(const QString& name) const { return d_->index.value(lowerName(name), -1); }

const QHash<QString, int>& Dataset::fieldIndexes() const { return d_->index; }

ColumnType Dataset::fieldType(int column) const { return d_->types.value(column); }

void Dataset::setFieldCaption(const QString& name, const QString& caption) {
    d_->captions.insert(lowerName(name), caption);
}

QString Dataset::fieldCaption(const QString& name) const { return d_->captions.value(lowerName(name), name); }

int Dataset::columnOf(const QString& name) const {
    const int column = fieldIndex(name);
    if (column < 0) throw DbError(QStringLiteral("Field '%1' not found").arg(name));
    return column;
}

Field Dataset::field(const QString& name) const { return Field(this, columnOf(name)); }

QVariant Dataset::value(int row, int column) const {
    const int n = recordCount();
    if (row >= 0 && row < n) return d_->rows[row].values.value(column);
    // Row numbers past the end reach the deleted rows, with the values they were read with: given
    // ten rows and two deleted ones, 10 and 11 are the deleted ones.
    if (row >= n && row - n < d_->deleted.size()) return d_->deleted[row - n].asRead().value(column);
    return {};
}

QVariant Dataset::value(int row, const QString& name) const { return value(row, columnOf(name)); }

// The reference points into the row itself, so it must not be kept across a load, a close or a
// sort. The row has to exist; there is no empty answer as in value().
const QVariantList& Dataset::rowValues(int row) const { return d_->rows.at(row).values; }

QVariant Dataset::oldValue(int row, const QString& name) const { return oldValue(row, columnOf(name)); }

const QVariantList& Dataset::rowValuesAsRead(int row) const { return d_->rows.at(row).asRead(); }

QVariant Dataset::oldValue(int row, int column) const {
    if (row >= 0 && row < recordCount()) return d_->rows[row].asRead().value(column);
    // Past the live rows, value() already answers with the values as read.
    return value(row, column);
}

// --- item model

int Dataset::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : recordCount(); }

int Dataset::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fieldCount(); }

QVariant Dataset::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QVariant v = value(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return shown_text(v);
    case Qt::EditRole: return v;
    case Qt::TextAlignmentRole: {
        // Amounts and quantities line up on the right, as on printed documents.
        const bool number = isNumeric(v) || d_->numberColumns.value(index.column());
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default: return {};
    }
}

bool Dataset::setData(const QModelIndex& index, const QVariant& v, int role) {
    if (!index.isValid() || role != Qt::EditRole || readOnly_) return false;
    // Editing works on the current row, so the cursor has to reach the cell's row before edit() is
    // called.
    if (index.row() != cur_) moveTo(index.row());
    edit();
    setCell(cur_, index.column(), v);
    return true;
}

QVariant Dataset::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    return o == Qt::Horizontal ? QVariant(fieldName(section)) : QVariant(section + 1);
}

Qt::ItemFlags Dataset::flags(const QModelIndex& index) const {
    const Qt::ItemFlags f = QAbstractTableModel::flags(index);
    return readOnly_ || !index.isValid() ? f : f | Qt::ItemIsEditable;
}

void Dataset::sort(int column, Qt::SortOrder order) {
    // Sorting by a column goes through a sort text, such as "Qty DESC" for a column Qty in
    // descending order.
    setSortText(fieldName(column) + (order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
}

}  // namespace tl::db
