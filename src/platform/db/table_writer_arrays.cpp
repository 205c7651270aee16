// A save's changes written a shape at a time: the rows that change, insert or compare the
// same columns in the same way are one statement over their values (arrays on PostgreSQL, a
// VALUES list of a fixed number of rows on SQLite).
#include "platform/db/engine_statement.h"
#include "platform/db/held_values.h"
#include "platform/db/postgres_array.h"
#include "platform/db/table_writer.h"
#include "platform/db/value_text.h"

namespace tl::db {

namespace {

// Rows per statement: a statement's arrays stay a few megabytes at most. On SQLite a
// statement lists its rows' values in its text, and each text is prepared once: its changed
// rows go so many at a time, the rest in halving numbers of rows (32, 16, ... 1), so a shape
// has a few texts at most and never more than a handful of statements past its whole chunks.
constexpr qsizetype kRowsPerStatement = 5000;
constexpr qsizetype kSqliteRowsPerStatement = 64;

// The rows the next statement of a shape takes when `left` are still to go.
qsizetype chunkOf(qsizetype left, bool pg) {
    if (pg) return qMin(kRowsPerStatement, left);
    qsizetype chunk = kSqliteRowsPerStatement;
    while (chunk > left) chunk /= 2;
    return chunk;
}

// The rows of one shape: its terms, each reading its own values as %1 (and %2), and per value
// the rows' values in row order. The first `lead` terms stand before the statement's FROM (an
// update's assignments, an insert's values), the rest in its condition.
struct Shape {
    QStringList terms;
    QVector<int> columns;  // per term, the column of columns_ an insert writes
    qsizetype lead = 0;
    QVector<QVariantList> values;
    QVector<int> rows;
};

// Shapes by a key the caller makes per row from how it writes (cheap to make and compare),
// in the order their first row came, so that rows keep their order within a shape. A
// shape's terms are made once, when its key first comes.
class Shapes {
public:
    template <typename Make>
    void add(int row, const QByteArray& key, const QVariantList& values, Make make) {
        auto at = index_.constFind(key);
        if (at == index_.cend()) {
            at = index_.insert(key, shapes_.size());
            Shape s = make();
            s.values.resize(values.size());
            shapes_.append(std::move(s));
        }
        Shape& s = shapes_[*at];
        s.rows << row;
        for (qsizetype k = 0; k < values.size(); ++k) s.values[k] << values[k];
    }
    const QVector<Shape>& all() const { return shapes_; }

private:
    QHash<QByteArray, qsizetype> index_;
    QVector<Shape> shapes_;
};

bool sameInAll(const QVariantList& values, qsizetype from, qsizetype count) {
    const QVariant& first = values[from];
    const bool null = detail::isNullValue(first);
    for (qsizetype k = from + 1; k < from + count; ++k) {
        const bool isNull = detail::isNullValue(values[k]);
        if (isNull != null || (!null && values[k] != first)) return false;
    }
    return true;
}

// Rows [from, from + count) of a shape as SQL: its terms, reading a value the same in every
// row as one bound value and the others from the FROM item `v` (at least one, which gives
// the rows), and the values to bind, in the order the statement names them. On PostgreSQL
// the item is "unnest(...) as v(a0, ...)" over arrays, which come as text; on SQLite
// "(values (...), ...) as v", each row's values bound as they are.
struct Statement {
    QStringList terms;
    QString from;
    QVariantList params;
};

Statement statementOf(const Shape& s, qsizetype from, qsizetype count, Engine engine) {
    const bool pg = engine == Engine::Postgres;
    QVector<bool> single(s.values.size());
    bool listed = false;
    for (qsizetype k = 0; k < s.values.size(); ++k) {
        single[k] = sameInAll(s.values[k], from, count);
        listed = listed || !single[k];
    }
    if (!listed && !single.isEmpty()) single[0] = false;
    Statement st;
    QVariantList before, after;
    QVector<int> listedValues;
    int value = 0;
    for (qsizetype t = 0; t < s.terms.size(); ++t) {
        QString term = s.terms[t];
        for (int mark = 1; term.contains(u'%' + QString::number(mark)); ++mark, ++value) {
            QString read = QStringLiteral("?");
            if (single[value]) {
                const QVariant& v = s.values[value][from];
                (t < s.lead ? before : after) << (pg ? postgresElement(v) : v);
            } else {
                read = pg ? QStringLiteral("v.a%1").arg(listedValues.size())
                          : QStringLiteral("v.column%1").arg(listedValues.size() + 1);
                listedValues << value;
            }
            term.replace(u'%' + QString::number(mark), read);
        }
        st.terms << term;
    }
    QVariantList rows;
    if (pg) {
        QStringList names, casts;
        for (const int k : listedValues) {
            names << QStringLiteral("a%1").arg(names.size());
            casts << QStringLiteral("cast(? as text[])");
            rows << postgresArray(s.values[k].mid(from, count));
        }
        st.from = QStringLiteral("unnest(%1) as v(%2)").arg(casts.join(u','), names.join(u','));
    } else {
        const QString row = u'(' + QStringList(listedValues.size(), QStringLiteral("?")).join(u',') + u')';
        st.from = QStringLiteral("(values %1) as v").arg(QStringList(count, row).join(u','));
        rows.reserve(count * listedValues.size());
        for (qsizetype r = from; r < from + count; ++r)
            for (const int k : listedValues) rows << s.values[k][r];
    }
    st.params = before + rows + after;
    return st;
}

// A value of the statement in the column's own type `type`; on SQLite (no type) as bound.
QString typed(const QString& value, const QString& type) {
    return type.isEmpty() ? value : QStringLiteral("cast(%1 as %2)").arg(value, type);
}

QString castTo(const QString& type) { return typed(QStringLiteral("%1"), type); }

// The column of the row `t` still holds what was read, compared as `kind` says.
QString holdsTerm(const QString& column, const QString& type, char kind) {
    const QString at = QStringLiteral("t.") + column;
    switch (kind) {
    case held::Null: return at + QStringLiteral(" is null");
    case held::Double:
        return QStringLiteral("cast(%1 as double precision) = ").arg(at) +
               typed(QStringLiteral("%1"), type.isEmpty() ? QString() : QStringLiteral("double precision"));
    case held::Time:
        return QStringLiteral("(%1 >= %2 and %1 < %3)")
            .arg(at, typed(QStringLiteral("%1"), type), typed(QStringLiteral("%2"), type));
    default: return at + QStringLiteral(" = ") + typed(QStringLiteral("%1"), type);
    }
}

// Runs each shape's statement a chunk of rows at a time: `sql` makes it from the chunk's
// assignments, FROM item and condition, to which `guard` (a condition and its values) is
// added. False when a statement found fewer rows than it was given.
bool runShapes(Connection& c, const QVector<Shape>& shapes, const std::pair<QString, QVariantList>& guard,
               const std::function<QString(const QString&, const QString&, const QString&)>& sql) {
    const bool pg = c.engine() == Engine::Postgres;
    for (const Shape& s : shapes) {
        for (qsizetype from = 0, count = 0; from < s.rows.size(); from += count) {
            count = chunkOf(s.rows.size() - from, pg);
            const Statement st = statementOf(s, from, count, c.engine());
            const QString text = sql(st.terms.mid(0, s.lead).join(u','), st.from,
                                     st.terms.mid(s.lead).join(QStringLiteral(" and ")) + guard.first);
            if (c.execCount(text, st.params + guard.second) < count) return false;
        }
    }
    return true;
}

}  // namespace

void TableWriter::writeAll(Connection& c, Dataset& ds, const QVector<Change>& changes) {
    if (!mapped_) map(c, ds);
    const bool pg = c.engine() == Engine::Postgres;
    if (changes.size() < (pg ? 2 : kSqliteRowsPerStatement) || (pg && !readDeclaredTypes(c))) {
        checkGuard(c);
        for (const Change& ch : changes) writeOne(c, ds, ch.row, ch.change);
        return;
    }
    QVector<int> inserted, updated, deleted;
    for (const Change& ch : changes) {
        switch (ch.change) {
        case Dataset::RowChange::Inserted: inserted << ch.row; break;
        case Dataset::RowChange::Modified: updated << ch.row; break;
        case Dataset::RowChange::Deleted: deleted << ch.row; break;
        }
    }
    // on PostgreSQL the guard rides in the updates' and deletes' own conditions; new rows,
    // and SQLite, check it first
    const bool carried = pg && inserted.isEmpty() && !guard_.table.isEmpty();
    if (!carried) checkGuard(c);
    if (!pg) {  // no DELETE ... USING, and no keys of a statement's new rows told apart
        for (const int row : deleted) remove(c, ds, row);
        updateAll(c, ds, updated, false);
        for (const int row : inserted) insert(c, ds, row);
        return;
    }
    const bool deletes = deleteAll(c, ds, deleted, carried);
    const bool updates = updateAll(c, ds, updated, carried);
    if (carried && !deletes && !updates) checkGuard(c);
    insertAll(c, ds, inserted);
}

// The types to cast the arrays' texts to, read once; false when a column is not found.
bool TableWriter::readDeclaredTypes(Connection& c) {
    if (declared_.isEmpty()) {
        const ResultSet rs = c.select(
            QStringLiteral("select a.attname, format_type(a.atttypid, a.atttypmod), "
                           "pg_get_serial_sequence(cast(a.attrelid as regclass)::text, a.attname) from pg_attribute a "
                           "where a.attrelid = to_regclass(?) and a.attnum > 0 and not a.attisdropped"),
            {table_});
        for (const QVariantList& row : rs.rows) {
            declared_.insert(row[0].toString().toLower(), row[1].toString());
            if (!row[2].isNull()) sequences_.insert(row[0].toString().toLower(), row[2].toString());
        }
    }
    for (const QVector<Column>* list : {&columns_, &keys_})
        for (const Column& col : *list)
            if (!declared_.contains(col.name.toLower())) return false;
    return true;
}

QString TableWriter::declaredType(const Column& col) const { return declared_.value(col.name.toLower()); }

// The guard as a term of a batch statement's condition (nothing unless `carried`).
std::pair<QString, QVariantList> TableWriter::guardTerm(const Connection& c, bool carried) const {
    if (!carried) return {};
    return {QStringLiteral(" and %1 = 0").arg(guardClosed(c)), guard_.params};
}

const TableWriter::Column& TableWriter::keyColumn(int k) const {
    if (keys_[k].field < 0)
        throw DbError(QStringLiteral("The key field '%1' of %2 is not in the dataset.").arg(keyNames_[k], table_));
    return keys_[k];
}

bool TableWriter::deleteAll(Connection& c, const Dataset& ds, const QVector<int>& rows, bool guarded) {
    Shapes shapes;
    QByteArray key;
    QVariantList values;
    for (const int row : rows) {
        key.clear();
        values.clear();
        for (int k = 0; k < keys_.size(); ++k) {
            const QVariant read = ds.oldValue(row, keyColumn(k).field);
            key += char(held::kindOf(read));
            held::addValues(read, values);
        }
        for (int i = 0; i < columns_.size(); ++i) {
            if (isKey_[i]) continue;
            const QVariant read = ds.oldValue(row, columns_[i].field);
            key += char(held::kindOf(read));
            held::addValues(read, values);
        }
        shapes.add(row, key, values, [&] {
            Shape s;
            int k = 0;
            for (const Column& col : keys_) s.terms << holdsTerm(col.quoted, declaredType(col), key[k++]);
            for (int i = 0; i < columns_.size(); ++i)
                if (!isKey_[i]) s.terms << holdsTerm(columns_[i].quoted, declaredType(columns_[i]), key[k++]);
            return s;
        });
    }
    const auto sql = [this](const QString&, const QString& from, const QString& where) {
        return QStringLiteral("delete from %1 as t using %2 where %3").arg(table_, from, where);
    };
    if (!runShapes(c, shapes.all(), guardTerm(c, guarded), sql)) refuseShort(c);
    return !shapes.all().isEmpty();
}

bool TableWriter::updateAll(Connection& c, Dataset& ds, const QVector<int>& rows, bool guarded) {
    Shapes shapes;
    QVector<QVector<std::pair<int, QVariant>>> refitted;  // per row of `rows`, by column of columns_
    QByteArray key;  // per column: 0 unchanged, 'k' a key assigned, else how it is compared; then per key
    QVariantList values;
    // a row's values are compared where they stand, with no copy of those that did not change
    static const QVariant none;
    const auto at = [](const QVariantList& values, int field) -> const QVariant& {
        return field >= 0 && field < values.size() ? values[field] : none;
    };
    for (const int row : rows) {
        key.clear();
        values.clear();
        const QVariantList& now = ds.rowValues(row);
        const QVariantList& asRead = ds.rowValuesAsRead(row);
        QVector<std::pair<int, QVariant>> fits;
        for (int i = 0; i < columns_.size(); ++i) {
            const QVariant& v = at(now, columns_[i].field);
            const QVariant& read = at(asRead, columns_[i].field);
            if (v == read) {
                key += '\0';
                continue;
            }
            QVariant fit = fitted(c, ds, row, i);
            if (fit != v) fits.append({i, fit});
            values << std::move(fit);
            key += isKey_[i] ? 'k' : char(held::kindOf(read));
        }
        refitted << fits;
        const qsizetype sets = values.size();
        if (sets == 0) continue;
        for (int k = 0; k < keys_.size(); ++k) {
            const QVariant& read = at(asRead, keyColumn(k).field);
            key += char(held::kindOf(read));
            held::addValues(read, values);
        }
        for (int i = 0; i < columns_.size(); ++i)
            if (key[i] && key[i] != 'k') held::addValues(at(asRead, columns_[i].field), values);
        shapes.add(row, key, values, [&] {
            Shape s;
            for (int i = 0; i < columns_.size(); ++i)
                if (key[i]) s.terms << columns_[i].quoted + QStringLiteral(" = ") + castTo(declaredType(columns_[i]));
            s.lead = sets;
            for (int k = 0; k < keys_.size(); ++k)
                s.terms << holdsTerm(keys_[k].quoted, declaredType(keys_[k]), key[columns_.size() + k]);
            for (int i = 0; i < columns_.size(); ++i)
                if (key[i] && key[i] != 'k') s.terms << holdsTerm(columns_[i].quoted, declaredType(columns_[i]), key[i]);
            return s;
        });
    }
    const auto sql = [this](const QString& sets, const QString& from, const QString& where) {
        return QStringLiteral("update %1 as t set %2 from %3 where %4").arg(table_, sets, from, where);
    };
    if (!runShapes(c, shapes.all(), guardTerm(c, guarded), sql)) refuseShort(c);
    for (int k = 0; k < rows.size(); ++k)
        for (const auto& [i, fit] : refitted[k]) ds.writeBack(rows[k], columns_[i].field, fit);
    return !shapes.all().isEmpty();
}

// New rows a shape at a time. PostgreSQL does not promise that an insert returns its rows
// in the order of the select that gave them, so the values it made for a row (its key, its
// defaults) are matched to that row by its key: a key the sequence numbers is drawn for every
// row first and written with it, and what the insert returns carries the key. A shape whose
// key is neither typed nor numbered goes a row at a time.
void TableWriter::insertAll(Connection& c, Dataset& ds, const QVector<int>& rows) {
    Shapes shapes;
    QByteArray writes;  // per column: 1 written, 0 left to the table's default
    QVariantList values;
    for (const int row : rows) {
        writes.clear();
        values.clear();
        for (int i = 0; i < columns_.size(); ++i) {
            QVariant v = fitted(c, ds, row, i);
            writes += char(v.isNull() ? 0 : 1);
            if (v.isNull()) continue;  // left to the table's default, as a single insert leaves it
            if (v != ds.value(row, columns_[i].field)) ds.writeBack(row, columns_[i].field, v);
            values << std::move(v);
        }
        if (values.isEmpty()) {
            insert(c, ds, row);  // nothing to unnest: every column takes its default
            continue;
        }
        shapes.add(row, writes, values, [&] {
            Shape s;
            for (int i = 0; i < columns_.size(); ++i) {
                if (!writes[i]) continue;
                s.terms << castTo(declaredType(columns_[i]));
                s.columns << i;
            }
            return s;
        });
    }
    for (Shape s : shapes.all()) {
        QByteArray written(columns_.size(), 0);
        for (const int i : s.columns) written[i] = 1;
        // the key that tells the returned rows apart: a numbered one left empty, else one typed in
        int numbered = -1, typed = -1;
        for (int i = 0; i < columns_.size(); ++i) {
            if (!isKey_[i] || keys_.size() != 1) continue;
            if (!written[i] && sequences_.contains(columns_[i].name.toLower())) numbered = i;
            else if (written[i]) typed = i;
        }
        QStringList returning;
        for (int i = 0; i < columns_.size(); ++i)
            if (!written[i] && i != numbered) returning << columns_[i].quoted;
        const int key = numbered >= 0 ? numbered : typed;
        if (!returning.isEmpty() && key < 0) {
            for (const int row : s.rows) insert(c, ds, row);
            continue;
        }
        if (numbered >= 0) {
            const Column& col = columns_[numbered];
            QVariantList drawn;
            for (const QVariantList& k :
                 c.select(QStringLiteral("select nextval(cast(? as regclass)) from generate_series(1, ?)"),
                          {sequences_.value(col.name.toLower()), s.rows.size()})
                     .rows)
                drawn << k[0];
            for (qsizetype k = 0; k < s.rows.size(); ++k) ds.writeBack(s.rows[k], col.field, drawn[k]);
            s.terms << castTo(declaredType(col));
            s.columns << numbered;
            s.values << drawn;
        }
        s.lead = s.terms.size();
        QStringList names;
        for (const int i : s.columns) names << columns_[i].quoted;
        const QString back = returning.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" returning ") + columns_[key].quoted + u',' + returning.join(u',');
        for (qsizetype from = 0; from < s.rows.size(); from += kRowsPerStatement) {
            const qsizetype count = qMin(kRowsPerStatement, s.rows.size() - from);
            const Statement st = statementOf(s, from, count, Engine::Postgres);
            const QString sql = QStringLiteral("insert into %1 (%2) select %3 from %4")
                                    .arg(table_, names.join(u','), st.terms.join(u','), st.from);
            if (back.isEmpty()) {
                c.exec(sql, st.params);
                continue;
            }
            QHash<QString, int> rowOfKey;
            for (qsizetype k = from; k < from + count; ++k)
                rowOfKey.insert(valueText(ds.value(s.rows[k], columns_[key].field)), s.rows[k]);
            for (const QVariantList& given : c.select(sql + back, st.params).rows) {
                const int row = rowOfKey.value(valueText(given[0]), -1);
                if (row < 0)
                    throw DbError(QStringLiteral("An inserted row of %1 came back under a key it was not given.").arg(table_));
                for (int i = 0, r = 1; i < columns_.size(); ++i) {
                    if (written[i] || i == numbered) continue;
                    if (!given[r].isNull()) ds.writeBack(row, columns_[i].field, given[r]);
                    ++r;
                }
            }
        }
    }
}

}  // namespace tl::db
