#include "platform/db/dataset.h"

#include "platform/db/dataset_impl.h"
#include "platform/db/table_writer.h"

namespace tl::db {

using Pending = DatasetRow::Pending;

void Dataset::setUpdateTable(const QString& table, const QStringList& keyFields) {
    updateTable_ = table;
    keyFields_ = keyFields;
    d_->tableColumns.clear();
}

void Dataset::requireEditable() const {
    requireOpen();
    if (readOnly_) throw DbError(QStringLiteral("The dataset is read-only."));
}

void Dataset::checkBrowseMode() {
    if (state_ == State::Edit || state_ == State::Insert) post();
}

void Dataset::edit() {
    requireEditable();
    if (state_ != State::Browse) return;
    if (isEmpty()) return insert();
    d_->backup = d_->rows[cur_].values;
    state_ = State::Edit;
}

void Dataset::append() {
    requireEditable();
    checkBrowseMode();
    startRow(recordCount());
}

void Dataset::insert() {
    requireEditable();
    checkBrowseMode();
    startRow(qMax(cur_, 0));
}

void Dataset::startRow(int at) {
    const auto& rows = d_->rows;
    const double before = at > 0 ? rows[at - 1].seq : (rows.isEmpty() ? 0 : rows[0].seq - 2);
    const double after = at < rows.size() ? rows[at].seq : before + 2;
    beginInsertRows({}, at, at);
    d_->rows.insert(at, DatasetRow{QVariantList(fieldCount()), {}, Pending::None, (before + after) / 2});
    endInsertRows();
    state_ = State::Insert;
    bof_ = eof_ = false;
    cur_ = at;
    emit currentChanged(at);
}

void Dataset::setCell(int row, int column, const QVariant& v) {
    if (state_ != State::Edit && state_ != State::Insert)
        throw DbError(QStringLiteral("The dataset is not in edit or insert mode."));
    if (column < 0 || column >= fieldCount()) throw DbError(QStringLiteral("No field number %1").arg(column));
    d_->rows[row].values[column] = v;
    emit dataChanged(index(row, column), index(row, column));
}

void Dataset::setValue(const QString& name, const QVariant& v) { setCell(cur_, columnOf(name), v); }

void Dataset::writeBack(int row, const QString& name, const QVariant& v) {
    const int column = columnOf(name);
    if (row < 0 || row >= recordCount()) return;
    DatasetRow& r = d_->rows[row];
    r.values[column] = v;
    if (!r.original.isEmpty()) r.original[column] = v;
    emit dataChanged(index(row, column), index(row, column));
}

void Dataset::cancel() {
    if (state_ == State::Edit) {
        d_->rows[cur_].values = d_->backup;
        state_ = State::Browse;
        emit dataChanged(index(cur_, 0), index(cur_, fieldCount() - 1));
    } else if (state_ == State::Insert) {
        state_ = State::Browse;
        removeRowAt(cur_);
    }
    d_->backup.clear();
}

void Dataset::removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    d_->rows.removeAt(row);
    endRemoveRows();
    bof_ = eof_ = isEmpty();
    cur_ = qMin(row, recordCount() - 1);
    emit currentChanged(cur_);
}

namespace {

// A dataset with neither update table nor writer keeps its changes on the client.
bool writesTo(const Dataset::Writer& writer, const QString& table) { return writer || !table.isEmpty(); }

Connection& writing(Connection* c) {
    if (!c) throw DbError(QStringLiteral("The dataset has no connection to write to."));
    return *c;
}

}  // namespace

void Dataset::writeRow(int row, RowChange change) {
    if (writer_) return writer_(writing(conn_), *this, row, change);
    writeTableRow(writing(conn_), *this, row, change, updateTable_, keyFields_, d_->tableColumns);
}

void Dataset::post() {
    if (state_ != State::Edit && state_ != State::Insert) return;
    DatasetRow& row = d_->rows[cur_];
    const DatasetRow before = row;
    if (state_ == State::Edit && row.values == d_->backup) {
        cancel();
        return;
    }
    if (state_ == State::Insert) row.pending = Pending::Inserted;
    else if (row.pending == Pending::None) {
        row.original = d_->backup;
        row.pending = Pending::Modified;
    }
    if (!batch_ && writesTo(writer_, updateTable_)) {
        try {
            Transaction t(writing(conn_));
            writeRow(cur_, row.pending == Pending::Inserted ? RowChange::Inserted : RowChange::Modified);
            t.commit();
        } catch (...) {
            d_->rows[cur_].pending = before.pending;  // still in Edit or Insert: the operator can fix or cancel
            d_->rows[cur_].original = before.original;
            throw;
        }
    }
    if (!batch_) {
        d_->rows[cur_].pending = Pending::None;
        d_->rows[cur_].original.clear();
    }
    state_ = State::Browse;
    d_->backup.clear();
    emit posted();
}

void Dataset::remove() {
    requireEditable();
    if (state_ == State::Insert) return cancel();
    if (state_ == State::Edit) cancel();
    if (isEmpty()) throw DbError(QStringLiteral("Cannot delete from an empty dataset."));
    if (batch_) {
        if (d_->rows[cur_].pending != Pending::Inserted) d_->deleted.append(d_->rows[cur_]);
    } else if (writesTo(writer_, updateTable_)) {
        Transaction t(writing(conn_));
        writeRow(cur_, RowChange::Deleted);
        t.commit();
    }
    removeRowAt(cur_);
}

bool Dataset::hasPendingChanges() const {
    if (state_ == State::Edit || state_ == State::Insert || !d_->deleted.isEmpty()) return true;
    return std::any_of(d_->rows.cbegin(), d_->rows.cend(), [](const DatasetRow& r) { return r.pending != Pending::None; });
}

void Dataset::applyUpdates() {
    requireOpen();
    checkBrowseMode();
    if (!hasPendingChanges()) return;
    if (writesTo(writer_, updateTable_)) {
        const QVector<DatasetRow> rowsBefore = d_->rows;
        try {
            Transaction t(writing(conn_));
            for (int k = 0; k < d_->deleted.size(); ++k) writeRow(recordCount() + k, RowChange::Deleted);
            for (int r = 0; r < recordCount(); ++r) {
                const Pending p = d_->rows[r].pending;
                if (p != Pending::None) writeRow(r, p == Pending::Inserted ? RowChange::Inserted : RowChange::Modified);
            }
            t.commit();
        } catch (...) {
            d_->rows = rowsBefore;  // keys read back from rolled-back inserts go too
            emit dataChanged(index(0, 0), index(recordCount() - 1, fieldCount() - 1));
            throw;
        }
    }
    d_->deleted.clear();
    for (DatasetRow& r : d_->rows) {
        r.pending = Pending::None;
        r.original.clear();
    }
}

void Dataset::cancelUpdates() {
    cancel();
    beginResetModel();
    QVector<DatasetRow> kept;
    kept.reserve(d_->rows.size() + d_->deleted.size());
    for (const QVector<DatasetRow>* list : {&d_->rows, &d_->deleted}) {
        for (DatasetRow r : *list) {
            if (r.pending == Pending::Inserted) continue;
            r.values = r.asRead();
            r.original.clear();
            r.pending = Pending::None;
            kept.append(std::move(r));
        }
    }
    d_->deleted.clear();
    sortRows(kept, {}, d_->index);
    sortRows(kept, sortText_, d_->index);
    d_->rows = std::move(kept);
    endResetModel();
    bof_ = eof_ = isEmpty();
    cur_ = isEmpty() ? -1 : qBound(0, cur_, recordCount() - 1);
    emit currentChanged(cur_);
}

}  // namespace tl::db
