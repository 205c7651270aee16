// Writing a dataset's changes, and keeping them pending until the transaction around the
// write has ended the way that makes them final.
#include "platform/db/dataset.h"

#include "platform/db/dataset_impl.h"

#include <QPointer>
#include <QScopeGuard>
#include <optional>

namespace tl::db {

using Pending = DatasetRow::Pending;

namespace {

Connection& writing(Connection* c) {
    if (!c) throw DbError(QStringLiteral("The dataset has no connection to write to."));
    return *c;
}

}  // namespace

// Runs `writes` in one transaction, nested in the caller's if there is one, and records
// what they change in a new save log until the outermost transaction has ended.
void Dataset::save(const std::function<void()>& writes) {
    Connection& c = writing(conn_);
    std::optional<Transaction> t;
    if (!storedElsewhere_ || !c.inTransaction()) t.emplace(c);
    const quint64 id = ++d_->lastSaveId;
    d_->unsettled.append(SaveLog{id, {}, {}, {}});
    c.whenSettled([self = QPointer<Dataset>(this), id](bool committed) {
        if (self) self->settleSave(id, committed);
    });
    {
        d_->saving = true;
        const auto written = qScopeGuard([this] { d_->saving = false; });
        writes();  // on failure the transaction rolls back, and the log undoes what was kept
    }
    if (t) t->commit();
}

void Dataset::writeRow(int row, RowChange change) {
    if (writer_) return writer_(writing(conn_), *this, row, change);
    d_->tableWriter->write(writing(conn_), *this, row, change);
}

// Writes a row's pending change; from then on the row is as the database holds it.
void Dataset::writeChange(int row) {
    const DatasetRow& before = d_->rows[row];
    d_->unsettled.last().changes.append({before.id, before.pending, before.original});
    writeRow(row, before.pending == Pending::Inserted ? RowChange::Inserted : RowChange::Modified);
    d_->rows[row].settle();
}

void Dataset::writeBack(int row, const QString& name, const QVariant& v) { writeBack(row, columnOf(name), v); }

void Dataset::writeBack(int row, int column, const QVariant& v) {
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount()) return;
    DatasetRow& r = d_->rows[row];
    if (d_->saving) d_->unsettled.last().given.append({r.id, column, r.values[column]});
    r.values[column] = v;
    if (!r.original.isEmpty()) r.original[column] = v;
    emit dataChanged(index(row, column), index(row, column));
}

void Dataset::settleSave(quint64 id, bool committed) {
    auto& logs = d_->unsettled;
    const auto at = std::find_if(logs.begin(), logs.end(), [id](const SaveLog& s) { return s.id == id; });
    if (at == logs.end()) return;  // undone already, with an earlier save of the same rollback
    if (committed) logs.erase(at);
    else undoSaves(int(at - logs.begin()));
}

// Undoes the saves from `from` to the newest, newest first. A rollback that reaches one
// save reaches every later one, so they go together whatever order the news comes in.
void Dataset::undoSaves(int from) {
    while (d_->unsettled.size() > from) {
        SaveLog log = d_->unsettled.takeLast();
        for (DatasetRow& r : log.deleted) d_->deleted.append(std::move(r));
        QHash<quint64, DatasetRow*> byId;
        for (QVector<DatasetRow>* list : {&d_->rows, &d_->deleted})
            for (DatasetRow& r : *list) byId.insert(r.id, &r);
        for (auto g = log.given.crbegin(); g != log.given.crend(); ++g)
            if (DatasetRow* r = byId.value(g->row)) r->values[g->column] = g->before;
        for (auto c = log.changes.crbegin(); c != log.changes.crend(); ++c) {
            if (DatasetRow* r = byId.value(c->row)) {
                r->pending = c->pending;
                r->original = c->original;
            }
        }
    }
    // A row whose insert was undone is not in the database: there is nothing to delete.
    d_->deleted.removeIf([](const DatasetRow& r) { return r.pending == Pending::Inserted; });
    if (!isEmpty()) emit dataChanged(index(0, 0), index(recordCount() - 1, fieldCount() - 1));
}

}  // namespace tl::db
