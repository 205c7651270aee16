/*
 * Turns one changed dataset row into one parameterised insert, update or delete. The first change
 * maps the table's columns to the dataset's fields, and everything after works by position in that
 * mapping. Each SQL text is cached under a byte string that describes its shape, so later rows of
 * the same shape only gather values. Updates and deletes put the values as read into their
 * condition, and a count of zero rows is raised as an error. The guard, where one is set, is
 * checked before the row's own statement.
 */
#include "platform/db/table_writer.h"

#include "platform/db/held_values.h"

#include <QRegularExpression>

namespace tl::db {

namespace {

// Quoting makes the name case-sensitive on PostgreSQL, so callers pass it as the table spells it.
QString quoted(const QString& name) { return u'"' + name + u'"'; }

QStringList readColumns(Connection& c, const QString& table) {
    // A table name can't be bound as a parameter and goes into the SQL as text, hence the pattern.
    // The condition below is false for every row, so the select yields column names and no data.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    if (!name.match(table).hasMatch()) throw DbError(QStringLiteral("'%1' is not a valid table name.").arg(table));
    return c.select(QStringLiteral("select * from %1 where 1 = 0").arg(table)).columns;
}

// The condition that `column` still holds what was read, by how it is compared.
QString stillHolds(const QString& column, char kind) {
    // The number of markers must agree with what held::addValues appends for the same kind: none
    // for a null, two for a time, one otherwise. A null needs its own form because "= null" is
    // never true in SQL.
    switch (kind) {
    case held::Null: return column + QStringLiteral(" is null");
    case held::Double: return QStringLiteral("cast(%1 as double precision) = ?").arg(column);
    case held::Time: return QStringLiteral("(%1 >= ? and %1 < ?)").arg(column);
    default: return column + QStringLiteral(" = ?");
    }
}

}  // namespace

TableWriter::TableWriter(const QString& table, const QStringList& keys) : table_(table), keyNames_(keys) {}

// 1 when the guard's row is closed, else 0, with the row's lock taken whatever it holds (on
// SQLite the write transaction holds every row).
QString TableWriter::guardClosed(const Connection& c) const {
    // The coalesce gives 0 when no row matches, so a guard whose row is absent counts as open. A
    // condition that comes out null also falls to the else branch.
    return QStringLiteral("coalesce((select case when %1 then 1 else 0 end from %2 where %3%4), 0)")
        .arg(guard_.closed, guard_.table, guard_.row,
             c.engine() == Engine::Postgres ? QStringLiteral(" for share") : QString());
}

void TableWriter::checkGuard(Connection& c) {
    if (!guard_.table.isEmpty() && c.scalar("select " + guardClosed(c), guard_.params).toInt() != 0)
        throw DbError(guard_.refusal);
}

// Fewer rows written than given: the guard's row closed, or a row changed by another user.
void TableWriter::refuseShort(Connection& c) {
    // The guard goes first because its refusal is the more exact one; if it returns, a changed row
    // is what remains.
    checkGuard(c);
    throw changedElsewhere();
}

void TableWriter::write(Connection& c, Dataset& ds, int row, Dataset::RowChange change) {
    checkGuard(c);
    writeOne(c, ds, row, change);
}

void TableWriter::writeOne(Connection& c, Dataset& ds, int row, Dataset::RowChange change) {
    if (!mapped_) map(c, ds);
    switch (change) {
    case Dataset::RowChange::Inserted: return insert(c, ds, row);
    case Dataset::RowChange::Modified: return update(c, ds, row);
    case Dataset::RowChange::Deleted: return remove(c, ds, row);
    }
}

void TableWriter::map(Connection& c, const Dataset& ds) {
    // The table's columns survive a remapping; only their places in the dataset are worked out
    // again.
    if (tableColumns_.isEmpty()) tableColumns_ = readColumns(c, table_);
    columns_.clear();
    isKey_.clear();
    for (const QString& name : tableColumns_) {
        const int field = ds.fieldIndex(name);
        if (field < 0) continue;
        columns_.append({name, quoted(name), field});
        // isKey_, and types_ below, are read by the same index as columns_, so they must grow in
        // step with it.
        isKey_.append(keyNames_.contains(name, Qt::CaseInsensitive));
    }
    keys_.clear();
    for (const QString& key : keyNames_) {
        const auto spelt = std::find_if(tableColumns_.cbegin(), tableColumns_.cend(), [&](const QString& name) {
            return name.compare(key, Qt::CaseInsensitive) == 0;
        });
        // A key given as "AutoId" for a column "autoid" is quoted as "autoid". A key the dataset
        // lacks gets field -1, which heldValues() refuses; an insert doesn't need it and still
        // works.
        const QString& name = spelt == tableColumns_.cend() ? key : *spelt;
        keys_.append({name, quoted(name), ds.fieldIndex(key)});
    }
    types_.clear();
    for (const Column& col : columns_) {
        const ColumnType* type = c.columnType(table_, col.name);
        types_.append(type ? std::optional<ColumnType>(*type) : std::nullopt);
    }
    // The cached texts are keyed by column position, and a new mapping may give a position to
    // another column.
    inserts_.clear();
    updates_.clear();
    deletes_.clear();
    mapped_ = true;
}

void TableWriter::insert(Connection& c, Dataset& ds, int row) {
    written_.fill(0, columns_.size());
    QVariantList params;
    params.reserve(columns_.size());
    for (int i = 0; i < columns_.size(); ++i) {
        QVariant v = fitted(c, ds, row, i);
        if (v.isNull()) continue;
        written_[i] = 1;
        if (v != ds.value(row, columns_[i].field)) ds.writeBack(row, columns_[i].field, v);
        params.append(std::move(v));
    }
    const QString& sql = insertText(written_);
    // With every column written the text has no returning clause, so there is no result to read.
    if (params.size() == columns_.size()) return c.exec(sql, params);
    const ResultSet back = c.select(sql, params);
    if (back.rows.isEmpty()) return;
    const QVariantList& given = back.rows[0];
    // The returned values cover only the columns left out, in order, so k counts those alone. With
    // written_ 1, 0, 1 the result has one value, and given[0] belongs to columns_[1].
    for (int i = 0, k = 0; i < columns_.size(); ++i) {
        if (written_[i]) continue;
        if (!given[k].isNull()) ds.writeBack(row, columns_[i].field, given[k]);
        ++k;
    }
}

const QString& TableWriter::insertText(const QByteArray& written) {
    const auto known = inserts_.constFind(written);
    if (known != inserts_.cend()) return *known;
    QStringList names, marks, returning;
    for (int i = 0; i < columns_.size(); ++i) {
        (written[i] ? names : returning) << columns_[i].quoted;
        if (written[i]) marks << QStringLiteral("?");
    }
    // For columns a, b, c with flags 0, 1, 1 this gives names "b","c", two markers and returning
    // "a". A row with no values at all needs the "default values" form.
    QString sql = names.isEmpty() ? QStringLiteral("insert into %1 default values").arg(table_)
                                  : QStringLiteral("insert into %1 (%2) values (%3)")
                                        .arg(table_, names.join(u','), marks.join(u','));
    if (!returning.isEmpty()) sql += QStringLiteral(" returning ") + returning.join(u',');
    return *inserts_.insert(written, sql);
}

// The text of an update depends only on which columns change and how each condition
// compares, so it is made once per such shape: a save of many rows builds its values only.
void TableWriter::update(Connection& c, Dataset& ds, int row) {
    QByteArray shape(columns_.size(), 0);  // per column: 0 unchanged, else how it is compared
    QVariantList params;
    QVector<int> compared;
    QVector<std::pair<int, QVariant>> refitted;  // by column of columns_
    for (int i = 0; i < columns_.size(); ++i) {
        const QVariant v = ds.value(row, columns_[i].field);
        const QVariant read = ds.oldValue(row, columns_[i].field);
        if (v == read) continue;
        const QVariant fit = fitted(c, ds, row, i);
        if (fit != v) refitted.append({i, fit});
        params << fit;
        // Any nonzero byte marks the column as set. A key gets 'k' because its old value is
        // compared through keys_ already, so its kind is added by heldValues().
        shape[i] = isKey_[i] ? 'k' : char(held::kindOf(read));
        if (!isKey_[i]) compared << i;
    }
    if (params.isEmpty()) return;  // nothing changed
    // The condition's values follow the new ones in params, as the where clause follows the set
    // list. The kinds are appended to the shape: with three columns, one key and one changed
    // non-key column it has five bytes, and mid(3) gives where() the last two.
    shape += heldValues(ds, row, compared, params);
    auto text = updates_.constFind(shape);
    if (text == updates_.cend()) {
        QStringList sets;
        for (int i = 0; i < columns_.size(); ++i)
            if (shape[i]) sets << columns_[i].quoted + QStringLiteral(" = ?");
        text = updates_.insert(shape, QStringLiteral("update %1 set %2").arg(table_, sets.join(u',')) +
                                          where(shape.mid(columns_.size()), compared));
    }
    // This throws before the write-backs, so a refused update leaves the dataset's values as they
    // were.
    requireOneRow(c.execCount(*text, params));
    for (const auto& [i, fit] : refitted) ds.writeBack(row, columns_[i].field, fit);
}

QVariant TableWriter::fitted(Connection&, const Dataset& ds, int row, int column) const {
    const QVariant v = ds.value(row, columns_[column].field);
    const std::optional<ColumnType>& type = types_[column];
    return type ? fitToColumn(v, *type, ds.fieldCaption(columns_[column].name)) : v;
}

void TableWriter::remove(Connection& c, const Dataset& ds, int row) {
    QVector<int> compared;
    for (int i = 0; i < columns_.size(); ++i)
        if (!isKey_[i]) compared << i;
    QVariantList params;
    const QByteArray shape = heldValues(ds, row, compared, params);
    // The kinds alone identify the text, since a delete compares the same columns until the next
    // mapping.
    auto text = deletes_.constFind(shape);
    if (text == deletes_.cend())
        text = deletes_.insert(shape, QStringLiteral("delete from %1").arg(table_) + where(shape, compared));
    requireOneRow(c.execCount(*text, params));
}

// The values the row's condition compares, keys first: adds them to `params` and returns
// how each is compared.
QByteArray TableWriter::heldValues(const Dataset& ds, int row, const QVector<int>& compared,
                                   QVariantList& params) const {
    QByteArray kinds;
    for (int k = 0; k < keys_.size(); ++k) {
        if (keys_[k].field < 0)
            throw DbError(QStringLiteral("The key field '%1' of %2 is not in the dataset.").arg(keyNames_[k], table_));
        // The old value finds the row even when the change alters the key itself.
        const QVariant read = ds.oldValue(row, keys_[k].field);
        kinds += char(held::kindOf(read));
        held::addValues(read, params);
    }
    for (const int i : compared) {
        const QVariant read = ds.oldValue(row, columns_[i].field);
        kinds += char(held::kindOf(read));
        held::addValues(read, params);
    }
    return kinds;
}

// The row by its key as read, and only while the compared columns hold what was read.
QString TableWriter::where(const QByteArray& kinds, const QVector<int>& compared) const {
    QStringList terms;
    for (int k = 0; k < keys_.size(); ++k) terms << stillHolds(keys_[k].quoted, kinds[k]);
    // The kinds lie in the order heldValues() added them, keys first: with two keys, the first
    // compared column's kind is kinds[2].
    for (int j = 0; j < compared.size(); ++j)
        terms << stillHolds(columns_[compared[j]].quoted, kinds[keys_.size() + j]);
    return QStringLiteral(" where ") + terms.join(QStringLiteral(" and "));
}

DbError TableWriter::changedElsewhere() const {
    return DbError(
        QStringLiteral("这条数据（%1）在读出后已被其他用户修改或删除，本次修改没有保存。请刷新后重新修改。").arg(table_));
}

void TableWriter::requireOneRow(int changed) const {
    // Zero means the condition matched nothing: the row is gone, or a compared column no longer
    // holds what was read.
    if (changed == 0) throw changedElsewhere();
}

}  // namespace tl::db
