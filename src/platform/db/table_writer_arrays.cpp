// A save's changes written a shape at a time: on PostgreSQL the rows that change, insert or
// compare the same columns in the same way are one statement over arrays of their values.
#include "platform/db/postgres_array.h"
#include "platform/db/table_writer.h"
#include "platform/db/value_text.h"

#include <QMap>

namespace tl::db {

namespace {

// Rows per statement: a statement's arrays stay a few megabytes at most.
constexpr qsizetype kRowsPerStatement = 5000;

// One part of a statement: its SQL, reading its arrays as %1 (and %2), one row's values for
// them, and the column of columns_ it writes (an insert's; -1 for the others).
struct Term {
    QString sql;
    QVariantList values;
    int column = -1;
};

// The rows of one shape: the same terms, an array of values per array the terms read. The
// first `lead` terms are an update's assignments, the rest its conditions.
struct Shape {
    QStringList terms;
    QVector<int> columns;
    qsizetype lead = 0;
    QVector<QVariantList> arrays;
    QVector<int> rows;
};

// Shapes in the order their first row came, so that rows keep their order within a shape.
class Shapes {
public:
    void add(int row, const QVector<Term>& terms, qsizetype lead = 0) {
        QString key;
        for (const Term& t : terms) key += t.sql + u'\n';
        auto at = index_.constFind(key);
        if (at == index_.cend()) {
            at = index_.insert(key, shapes_.size());
            Shape s;
            s.lead = lead;
            for (const Term& t : terms) {
                s.terms << t.sql;
                s.columns << t.column;
                for (qsizetype k = 0; k < t.values.size(); ++k) s.arrays.append(QVariantList{});
            }
            shapes_.append(std::move(s));
        }
        Shape& s = shapes_[*at];
        s.rows << row;
        int array = 0;
        for (const Term& t : terms)
            for (const QVariant& v : t.values) s.arrays[array++] << v;
    }
    const QVector<Shape>& all() const { return shapes_; }

private:
    QHash<QString, qsizetype> index_;
    QVector<Shape> shapes_;
};

// Rows [from, from + count) of a shape as SQL: its terms reading the arrays as v.a0, v.a1...,
// "unnest(...) as v(a0, ...)" and the arrays' texts to bind to it.
struct Statement {
    QStringList terms;
    QString from;
    QVariantList params;
};

Statement statementOf(const Shape& s, qsizetype from, qsizetype count) {
    Statement st;
    int array = 0;
    QStringList names, unnested;
    for (QString term : s.terms) {
        for (int mark = 1; term.contains(u'%' + QString::number(mark)); ++mark) {
            const QString name = QStringLiteral("a%1").arg(array);
            term.replace(u'%' + QString::number(mark), QStringLiteral("v.") + name);
            names << name;
            unnested << QStringLiteral("cast(? as text[])");
            st.params << postgresArray(s.arrays[array].mid(from, count));
            ++array;
        }
        st.terms << term;
    }
    st.from = QStringLiteral("unnest(%1) as v(%2)").arg(unnested.join(u','), names.join(u','));
    return st;
}

// stillHolds over arrays: the column of the row `t` still holds what was read.
Term stillHoldsTerm(const QString& column, const QString& type, const QVariant& read) {
    const QString at = QStringLiteral("t.") + column;
    if (read.isNull()) return {at + QStringLiteral(" is null"), {}};
    switch (read.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return {QStringLiteral("cast(%1 as double precision) = cast(%2 as double precision)").arg(at, QStringLiteral("%1")),
                {read}};
    case QMetaType::QDateTime:
        return {QStringLiteral("(%1 >= cast(%3 as %2) and %1 < cast(%4 as %2))")
                    .arg(at, type, QStringLiteral("%1"), QStringLiteral("%2")),
                {read, read.toDateTime().addSecs(1)}};
    default:
        return {QStringLiteral("%1 = cast(%3 as %2)").arg(at, type, QStringLiteral("%1")), {read}};
    }
}

// A value of an array, which unnests as text, in the column's own type.
QString castTo(const QString& type) { return QStringLiteral("cast(%1 as ") + type + u')'; }

}  // namespace

void TableWriter::writeAll(Connection& c, Dataset& ds, const QVector<Change>& changes) {
    if (!mapped_) map(c, ds);
    if (c.engine() != Engine::Postgres || changes.size() < 2 || !readDeclaredTypes(c)) {
        for (const Change& ch : changes) write(c, ds, ch.row, ch.change);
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
    deleteAll(c, ds, deleted);
    updateAll(c, ds, updated);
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

void TableWriter::deleteAll(Connection& c, const Dataset& ds, const QVector<int>& rows) {
    Shapes shapes;
    for (const int row : rows) {
        QVector<Term> terms;
        for (const QVector<Column>* list : {&keys_, &columns_}) {
            for (int i = 0; i < list->size(); ++i) {
                const Column& col = (*list)[i];
                if (list == &columns_ && isKey_[i]) continue;
                if (col.field < 0)
                    throw DbError(QStringLiteral("The key field '%1' of %2 is not in the dataset.").arg(col.name, table_));
                terms << stillHoldsTerm(col.quoted, declared_.value(col.name.toLower()), ds.oldValue(row, col.field));
            }
        }
        shapes.add(row, terms);
    }
    for (const Shape& s : shapes.all()) {
        for (qsizetype from = 0; from < s.rows.size(); from += kRowsPerStatement) {
            const qsizetype count = qMin(kRowsPerStatement, s.rows.size() - from);
            const Statement st = statementOf(s, from, count);
            const QString sql = QStringLiteral("delete from %1 as t using %2 where %3")
                                    .arg(table_, st.from, st.terms.join(QStringLiteral(" and ")));
            if (c.execCount(sql, st.params) < count) requireOneRow(0);
        }
    }
}

void TableWriter::updateAll(Connection& c, Dataset& ds, const QVector<int>& rows) {
    Shapes shapes;
    QVector<QVector<std::pair<int, QVariant>>> refitted;  // per row of `rows`, by column of columns_
    for (const int row : rows) {
        QVector<Term> sets, compared;
        QVector<std::pair<int, QVariant>> fits;
        for (int i = 0; i < columns_.size(); ++i) {
            const QVariant v = ds.value(row, columns_[i].field);
            const QVariant read = ds.oldValue(row, columns_[i].field);
            if (v == read) continue;
            const QVariant fit = fitted(c, ds, row, i);
            if (fit != v) fits.append({i, fit});
            const QString type = declared_.value(columns_[i].name.toLower());
            sets << Term{columns_[i].quoted + QStringLiteral(" = ") + castTo(type), {fit}};
            if (!isKey_[i]) compared << stillHoldsTerm(columns_[i].quoted, type, read);
        }
        refitted << fits;
        if (sets.isEmpty()) continue;
        QVector<Term> keys;
        for (const Column& key : keys_) {
            if (key.field < 0)
                throw DbError(QStringLiteral("The key field '%1' of %2 is not in the dataset.").arg(key.name, table_));
            keys << stillHoldsTerm(key.quoted, declared_.value(key.name.toLower()), ds.oldValue(row, key.field));
        }
        shapes.add(row, sets + keys + compared, sets.size());
    }
    for (const Shape& s : shapes.all()) {
        for (qsizetype from = 0; from < s.rows.size(); from += kRowsPerStatement) {
            const qsizetype count = qMin(kRowsPerStatement, s.rows.size() - from);
            const Statement st = statementOf(s, from, count);
            const QString sql = QStringLiteral("update %1 as t set %2 from %3 where %4")
                                    .arg(table_, st.terms.mid(0, s.lead).join(u','), st.from,
                                         st.terms.mid(s.lead).join(QStringLiteral(" and ")));
            if (c.execCount(sql, st.params) < count) requireOneRow(0);
        }
    }
    for (int k = 0; k < rows.size(); ++k)
        for (const auto& [i, fit] : refitted[k]) ds.writeBack(rows[k], columns_[i].field, fit);
}

// New rows a shape at a time. PostgreSQL does not promise that an insert returns its rows
// in the order of the select that gave them, so the values it made for a row (its key, its
// defaults) are matched to that row by its key: a key the sequence numbers is drawn for every
// row first and written with it, and what the insert returns carries the key. A shape whose
// key is neither typed nor numbered goes a row at a time.
void TableWriter::insertAll(Connection& c, Dataset& ds, const QVector<int>& rows) {
    Shapes shapes;
    QVector<int> single;
    for (const int row : rows) {
        QVector<Term> values;
        for (int i = 0; i < columns_.size(); ++i) {
            QVariant v = fitted(c, ds, row, i);
            if (v.isNull()) continue;  // left to the table's default, as a single insert leaves it
            if (v != ds.value(row, columns_[i].field)) ds.writeBack(row, columns_[i].field, v);
            values << Term{castTo(declared_.value(columns_[i].name.toLower())), {v}, i};
        }
        if (values.isEmpty()) {
            insert(c, ds, row);  // nothing to unnest: every column takes its default
            continue;
        }
        shapes.add(row, values);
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
            s.terms << castTo(declared_.value(col.name.toLower()));
            s.columns << numbered;
            s.arrays << drawn;
        }
        QStringList names;
        for (const int i : s.columns) names << columns_[i].quoted;
        const QString back = returning.isEmpty()
                                 ? QString()
                                 : QStringLiteral(" returning ") + columns_[key].quoted + u',' + returning.join(u',');
        for (qsizetype from = 0; from < s.rows.size(); from += kRowsPerStatement) {
            const qsizetype count = qMin(kRowsPerStatement, s.rows.size() - from);
            const Statement st = statementOf(s, from, count);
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
