/*
 * Takes the current row from edit() or startRow() through setCell() to post(), which marks the
 * change pending and then writes it, settles it or leaves it for the batch. An open row is changed
 * in place in d_->rows, with backup holding what cancel() restores and original the values as
 * read. Database writes run inside save(), whose callbacks fill the newest entry of d_->unsettled.
 * applyUpdates() and cancelUpdates() end a batch by writing its changes or dropping them.
 */
#include "platform/db/dataset.h"

#include "platform/db/dataset_impl.h"

namespace tl::db {

using Pending = DatasetRow::Pending;

namespace {

// A dataset with neither update table nor writer keeps its changes on the client.
bool writesTo(const Dataset::Writer& writer, const QString& table) { return writer || !table.isEmpty(); }

}  // namespace

void Dataset::setUpdateTable(const QString& table, const QStringList& keyFields) {
    updateTable_ = table;
    keyFields_ = keyFields;
    // The guard lives in the table writer, and this builds a new one, so setWriteGuard() has to
    // come after this call and be repeated if the table is set again.
    d_->tableWriter = table.isEmpty() ? nullptr : std::make_unique<TableWriter>(table, keyFields);
}

void Dataset::setWriteGuard(const WriteGuard& guard) {
    if (!d_->tableWriter) throw DbError(QStringLiteral("A write guard needs the dataset's update table."));
    d_->tableWriter->setGuard(guard);
}

void Dataset::requireEditable() const {
    requireOpen();
    if (readOnly_) throw DbError(QStringLiteral("The dataset is read-only."));
}

// An open row is posted, not dropped. If the post throws, that row stays open and the caller
// stops, so append() and insert() do not start a second one over it.
void Dataset::checkBrowseMode() {
    if (state_ == State::Edit || state_ == State::Insert) post();
}

void Dataset::edit() {
    requireEditable();
    // A call while the row is already open must end here: taking the backup again would make
    // half-typed values the ones cancel() restores.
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

// The new row gets a seq halfway between its neighbours, so a sort back to query order finds its
// place without renumbering. Between 4 and 5 it is 4.5, after a last row of 9 it is (9 + 11) / 2 =
// 10, before a first row of 1 it is (-1 + 1) / 2 = 0, and in an empty dataset it is 1.
void Dataset::startRow(int at) {
    const auto& rows = d_->rows;
    const double before = at > 0 ? rows[at - 1].seq : (rows.isEmpty() ? 0 : rows[0].seq - 2);
    const double after = at < rows.size() ? rows[at].seq : before + 2;
    beginInsertRows({}, at, at);
    d_->rows.insert(at, d_->newRow(QVariantList(fieldCount()), (before + after) / 2));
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

void Dataset::cancel() {
    if (state_ == State::Edit) {
        d_->rows[cur_].values = d_->backup;
        state_ = State::Browse;
        emit dataChanged(index(cur_, 0), index(cur_, fieldCount() - 1));
    } else if (state_ == State::Insert) {
        // The state changes before takeRow() emits currentChanged, so a listener finds the dataset
        // in Browse.
        state_ = State::Browse;
        takeRow(cur_);
    }
    d_->backup.clear();
}

DatasetRow Dataset::takeRow(int row) {
    beginRemoveRows({}, row, row);
    DatasetRow taken = d_->rows.takeAt(row);
    endRemoveRows();
    bof_ = eof_ = isEmpty();
    // The row that moves up becomes current, or else the new last one: taking row 4 of rows 0 to 4
    // leaves 3, and taking the only row leaves -1.
    cur_ = qMin(row, recordCount() - 1);
    emit currentChanged(cur_);
    return taken;
}

void Dataset::post() {
    if (state_ != State::Edit && state_ != State::Insert) return;
    DatasetRow& row = d_->rows[cur_];
    if (state_ == State::Edit && row.values == d_->backup) {
        cancel();
        return;
    }
    const Pending was = row.pending;
    const QVariantList wasOriginal = row.original;
    // A pending row edited again keeps its first record: an inserted one stays Inserted, and a
    // value read as 1, posted as 2 and then as 3 still has 1 in original.
    if (state_ == State::Insert) row.pending = Pending::Inserted;
    else if (row.pending == Pending::None) {
        row.original = d_->backup;
        row.pending = Pending::Modified;
    }
    if (!batch_ && writesTo(writer_, updateTable_)) {
        try {
            save([this] { writeChange(cur_); });
        } catch (...) {
            DatasetRow& failed = d_->rows[cur_];  // still in Edit or Insert: the operator can fix or cancel
            failed.pending = was;
            failed.original = wasOriginal;
            throw;
        }
    } else if (!batch_) {
        row.settle();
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
    // A row still pending as inserted has nothing in the database to delete, so it is simply taken
    // out.
    const bool inDatabase = d_->rows[cur_].pending != Pending::Inserted;
    if (batch_) {
        DatasetRow row = takeRow(cur_);
        if (inDatabase) d_->deleted.append(std::move(row));
    } else if (inDatabase && writesTo(writer_, updateTable_)) {
        save([this] {
            // The writer gets the row by its number, so the row must still be in place while its
            // deletion is written.
            writeRow(cur_, RowChange::Deleted);
            d_->unsettled.last().deleted.append(takeRow(cur_));
        });
    } else {
        takeRow(cur_);
    }
}

// A row put into edit and left as it was is no change: posting it would cancel it.
bool Dataset::hasPendingChanges() const {
    if (state_ == State::Insert || !d_->deleted.isEmpty()) return true;
    if (state_ == State::Edit && d_->rows[cur_].values != d_->backup) return true;
    return std::any_of(d_->rows.cbegin(), d_->rows.cend(), [](const DatasetRow& r) { return r.pending != Pending::None; });
}

bool Dataset::hasPendingChange(int row) const {
    return row >= 0 && row < recordCount() && d_->rows[row].pending != Pending::None;
}

void Dataset::applyUpdates() {
    requireOpen();
    checkBrowseMode();
    if (!hasPendingChanges()) {
        if (d_->tableWriter) d_->tableWriter->checkGuard(*conn_);
        return;
    }
    if (writesTo(writer_, updateTable_)) {
        save([this] {
            d_->unsettled.last().changes.reserve(recordCount());
            if (writer_) {
                if (d_->tableWriter) d_->tableWriter->checkGuard(*conn_);
                // Deleted rows are numbered on from the live ones: with 10 rows held, the first
                // deletion is row 10 and the second row 11.
                for (int k = 0; k < d_->deleted.size(); ++k) writeRow(recordCount() + k, RowChange::Deleted);
                for (int r = 0; r < recordCount(); ++r)
                    if (d_->rows[r].pending != Pending::None) writeChange(r);
            } else {
                // the update table's writer takes every change at once; the rows count as
                // written once it has
                QVector<TableWriter::Change> changes;
                for (int k = 0; k < d_->deleted.size(); ++k) changes.append({recordCount() + k, RowChange::Deleted});
                for (int r = 0; r < recordCount(); ++r) {
                    const DatasetRow& row = d_->rows[r];
                    if (row.pending == Pending::None) continue;
                    // The log takes the pending state and original before settle() clears them
                    // below. Settling waits for writeAll(), so if that throws the rows are still
                    // pending.
                    d_->unsettled.last().changes.append({row.id, row.pending, row.original});
                    changes.append({r, row.pending == Pending::Inserted ? RowChange::Inserted : RowChange::Modified});
                }
                d_->tableWriter->writeAll(*conn_, *this, changes);
                for (const TableWriter::Change& ch : changes) {
                    if (ch.change == RowChange::Deleted) continue;
                    d_->rows[ch.row].settle();
                }
            }
            // The deletions leave their list last, since the writer reads them through it by their
            // numbers past the live rows.
            d_->unsettled.last().deleted = std::exchange(d_->deleted, {});
        });
        return;
    }
    // With nowhere to write, applying accepts the values on the client as the rows' new starting
    // point.
    d_->deleted.clear();
    for (DatasetRow& r : d_->rows) r.settle();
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
            r.settle();
            kept.append(std::move(r));
        }
    }
    d_->deleted.clear();
    // Restored deletions were appended at the end. The pass without a sort text returns them to
    // their place by seq before the dataset's own sort is applied.
    sortRows(kept, {}, d_->index);
    sortRows(kept, sortText_, d_->index);
    d_->rows = std::move(kept);
    endResetModel();
    bof_ = eof_ = isEmpty();
    // The row number is kept, not the row: number 7 becomes 4 when five rows are left.
    cur_ = isEmpty() ? -1 : qBound(0, cur_, recordCount() - 1);
    emit currentChanged(cur_);
}

}  // namespace tl::db
