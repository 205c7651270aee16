// <kind>_save_lines: a document's lines in one call, new lines loaded in bulk.
#include "server/documents/line_save.h"

#include "platform/db/column_types.h"
#include "platform/db/line_values.h"
#include "platform/db/postgres_array.h"
#include "platform/db/table_copy.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/table_names.h"

#include <QSet>
#include <algorithm>
#include <bit>

namespace tl::server::documents {

namespace {

const QString kTooFewValues = QStringLiteral("保存的明细行数与参数的值个数不一致。");

// What a load hands the engine at a time: the server stores the first rows while the
// next are written.
constexpr qsizetype kLoadChunk = 256 * 1024;

// A table's rows whose key is among `ids`. On PostgreSQL the array is searched along the
// key's own index: joined to the ids unnested, the planner read the whole table for them
// (the goods of a 500-line document among 10,500: 1.5–3 ms against 0.5–1 ms).
tl::db::SqlCondition key_among(tl::db::Engine engine, const QVector<qint64>& ids) {
    if (engine != tl::db::Engine::Postgres) return tl::db::inKeys(engine, ids);
    return {QStringLiteral("= any(cast(? as bigint[]))"),
            {tl::db::postgresArray(QVariantList(ids.cbegin(), ids.cend()))}};
}

// How many lines the call carries: its longest list of values.
qsizetype line_count(const tl::db::ProcContext& p, const QVector<SaveField>& fields) {
    qsizetype lines = 0;
    for (const SaveField& f : fields) lines = std::max(lines, tl::db::line_values_count(p.arg(f.name)).value_or(0));
    return lines;
}

// Line `k`'s value of a parameter: its list's k-th value, or the one value given for all.
QVariant value_of_line(const QVariant& given, qsizetype k) {
    if (k >= tl::db::line_values_count(given).value_or(k + 1)) throw tl::db::DbError(kTooFewValues);
    return tl::db::line_value(given, k);
}

// Whether two values read alike: the same bits of a number (0 and -0 are written apart), the
// same text (a null text and an empty one read apart).
bool same(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }
bool same(qint64 a, qint64 b) { return a == b; }
bool same(const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; }

// The lines' values of a list of one type into `column`: each the reader takes at once as
// it is, any other read as a value of its own, once for a run of lines that repeat it (an
// empty date, a default): reading depends on the value alone. False when `given` is no
// list of that type.
template <typename List>
bool read_typed(const FieldReader& reader, const QVariant& given, qsizetype lines, ReadColumn& column) {
    if (given.metaType() != QMetaType::fromType<List>()) return false;
    const List& values = *static_cast<const List*>(given.constData());
    qsizetype last = -1;  // the line last read the whole way
    QVariant lastRead;
    for (qsizetype k = 0; k < lines; ++k) {
        if (reader.takes(values[k])) {
            column.append(values[k]);
            continue;
        }
        if (last < 0 || !same(values[k], values[last])) {
            lastRead = reader(QVariant::fromValue(values[k]));
            last = k;
        }
        column.append(lastRead);
    }
    return true;
}

}  // namespace

// Each line's arguments as <kind>_save would take them: fitted to the columns that
// procedure declares, then read by the same rules.
LineSave::ReadLines LineSave::readLines(const tl::db::ProcContext& p) const {
    const tl::db::ProcDef* single = tl::db::ProcRegistry::instance().find(kind_->lineProcedure("_save"));
    if (!single)
        throw tl::db::DbError(
            QStringLiteral("Could not find stored procedure '%1'.").arg(kind_->lineProcedure("_save")));
    QVector<FieldReader> readers;
    for (int i = 0; i < single->params.size(); ++i) {
        const QString& column = single->params[i].column;
        const qsizetype dot = column.indexOf(u'.');
        readers.append({kind_->saveFields[i],
                        column.isEmpty() ? nullptr : p.conn.columnType(column.left(dot), column.mid(dot + 1))});
    }
    const qsizetype lines = line_count(p, kind_->saveFields);
    // A value at fault is refused as reading line by line names it: the first line's first.
    try {
        return readLinesByColumn(p, readers, lines);
    } catch (const tl::db::DbError&) {
        return readLinesOneByOne(p, readers, lines);
    }
}

LineSave::ReadLines LineSave::emptyLines(qsizetype lines) const {
    ReadLines read{{}, lines};
    for (const SaveField& f : kind_->saveFields) read.columns.append(ReadColumn(f.type));
    return read;
}

// Field by field: a value given once for all lines is fitted and read once; a list of one
// type is read without a QVariant for each value its reader takes as it is.
LineSave::ReadLines LineSave::readLinesByColumn(const tl::db::ProcContext& p, const QVector<FieldReader>& readers,
                                                qsizetype lines) const {
    ReadLines read = emptyLines(lines);
    for (int i = 0; i < readers.size(); ++i) {
        const QVariant given = p.arg(kind_->saveFields[i].name);
        ReadColumn& column = read.columns[i];
        const std::optional<qsizetype> count = tl::db::line_values_count(given);
        if (!count) {
            column.setOnce(readers[i](given));
            continue;
        }
        if (*count < lines) throw tl::db::DbError(kTooFewValues);
        column.reserve(lines);
        if (read_typed<tl::db::Numbers>(readers[i], given, lines, column) ||
            read_typed<tl::db::Integers>(readers[i], given, lines, column) ||
            read_typed<QStringList>(readers[i], given, lines, column))
            continue;
        for (qsizetype k = 0; k < lines; ++k) column.append(readers[i](tl::db::line_value(given, k)));
    }
    return read;
}

// Each line's arguments fitted and read as <kind>_save fits and reads its own.
LineSave::ReadLines LineSave::readLinesOneByOne(const tl::db::ProcContext& p, const QVector<FieldReader>& readers,
                                                qsizetype lines) const {
    ReadLines read = emptyLines(lines);
    QVariantList given;
    for (const SaveField& f : kind_->saveFields) given << p.arg(f.name);
    for (qsizetype k = 0; k < lines; ++k) {
        QVariantList args;
        args.reserve(readers.size());
        for (int i = 0; i < readers.size(); ++i) args << readers[i].fitted(value_of_line(given[i], k));
        for (int i = 0; i < readers.size(); ++i) read.columns[i].append(readers[i].read(args[i]));
    }
    return read;
}

LineSave::Values LineSave::valuesOf(const ReadLines& lines, qsizetype k) const {
    return assemble([&](int i) { return lines.columns[i].at(k); });
}

bool LineSave::isNew(const ReadLines& lines, qsizetype k) const {
    if (orderidField_ < 0) return true;
    const QString& orderid = lines.columns[orderidField_].textAt(k);
    return orderid.isEmpty() || orderid == QLatin1String("0");
}

bool LineSave::sameHeader(const ReadLines& lines, qsizetype a, qsizetype b) const {
    if (!lines.columns[dhField_].sameAt(a, b)) return false;
    return std::all_of(headerFields_.cbegin(), headerFields_.cend(),
                       [&](int f) { return lines.columns[f].sameAt(a, b); });
}

// Lines already stored go the way of <kind>_save, one by one; the new ones are numbered
// and inserted together once the document and every id they name are found.
void LineSave::saveLines(tl::db::ProcContext& p) const {
    const ReadLines lines = readLines(p);
    const ReadColumn& dh = lines.columns[dhField_];
    tl::db::ResultSet& keys = p.addResult({QStringLiteral("orderid")});
    keys.rows.resize(lines.count);
    QVector<qsizetype> fresh;
    for (qsizetype k = 0; k < lines.count; ++k) {
        if (k == 0 || dh.textAt(k) != dh.textAt(k - 1)) refreshTotalsAtCommit(p, dh.textAt(k));
        if (isNew(lines, k)) {
            fresh << k;
            continue;
        }
        const Values v = valuesOf(lines, k);
        refuseUnlessOpen(p, v);
        writeHeader(p, v);
        keys.rows[k] = QVariantList{store(p, v)};
    }
    if (fresh.isEmpty()) return;
    // a line that brings the header the line before it brought leaves it as that one did
    for (qsizetype k = 0; k < fresh.size(); ++k)
        if (k == 0 || !sameHeader(lines, fresh[k], fresh[k - 1])) writeHeader(p, valuesOf(lines, fresh[k]));
    const QVector<qint64> given = next_keys(p.conn, kind_->lines(), fresh.size());
    if (newLinesMayBeStored(p, lines, fresh)) {
        insertMany(p, lines, fresh, given);
    } else {
        for (qsizetype k = 0; k < fresh.size(); ++k) {
            const Values v = valuesOf(lines, fresh[k]);
            insert(p, v, given[k], sourceLine(p, v.sourceLine));
        }
    }
    for (qsizetype k = 0; k < fresh.size(); ++k) keys.rows[fresh[k]] = QVariantList{given[k]};
}

// The document may still change and every id the lines name is a row of its table: one
// statement, each table's distinct ids counted against how many there are.
bool LineSave::newLinesMayBeStored(const tl::db::ProcContext& p, const ReadLines& lines,
                                   const QVector<qsizetype>& rows) const {
    const ReadColumn& dh = lines.columns[dhField_];
    for (qsizetype row : rows)
        if (dh.textAt(row) != dh.textAt(rows.first())) return false;
    QStringList counts{"(select count(*) from " + kind_->header() + " where dh = ? and " +
                       changeable_condition(*kind_) + ")"};
    QVariantList params{dh.textAt(rows.first())};
    QVector<qsizetype> expected{1};
    for (int f : idFields_) {
        const ReadColumn& ids = lines.columns[f];
        QSet<qint64> distinct;
        for (qsizetype k = 0; k < rows.size(); ++k)
            if (k == 0 || ids.integerAt(rows[k]) != ids.integerAt(rows[k - 1])) distinct << ids.integerAt(rows[k]);
        const tl::db::SqlCondition named =
            key_among(p.conn.engine(), QVector<qint64>(distinct.cbegin(), distinct.cend()));
        counts << "(select count(*) from " + checked_identifier(kind_->saveFields[f].refTable) + " where autoid " +
                      named.sql + ")";
        params += named.params;
        expected << distinct.size();
    }
    const QVariantList found = p.conn.select("select " + counts.join(", "), params).rows.value(0);
    for (qsizetype k = 0; k < expected.size(); ++k)
        if (found.value(k).toLongLong() != expected[k]) return false;
    return true;
}

// Loaded in bulk (COPY on PostgreSQL): a long document's lines cost one statement, not
// one per hundred lines with every value spelled out in it. Each value is written from
// its column as it was read.
void LineSave::insertMany(tl::db::ProcContext& p, const ReadLines& lines, const QVector<qsizetype>& rows,
                          const QVector<qint64>& keys) const {
    tl::db::RowLoader loader(p.conn, kind_->lines(), lineColumns_);
    QByteArray out;
    out.reserve(kLoadChunk + 4096);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        lines.columns[dhField_].appendCopy(out, rows[k]);
        out += '\t';
        tl::db::append_copy_value(out, keys[k]);
        out += '\t';
        const QVariant source =
            sourceLineField_ < 0 ? QVariant() : sourceLine(p, lines.columns[sourceLineField_].textAt(rows[k]));
        if (source.isNull()) out.append("\\N", 2);
        else tl::db::append_copy_value(out, source.toLongLong());
        for (int f : lineFields_) {
            out += '\t';
            lines.columns[f].appendCopy(out, rows[k]);
        }
        out += '\n';
        if (out.size() >= kLoadChunk) {
            loader.add(out.constData(), out.size());
            out.resize(0);
        }
    }
    if (!out.isEmpty()) loader.add(out.constData(), out.size());
    loader.finish();
}

}  // namespace tl::server::documents
