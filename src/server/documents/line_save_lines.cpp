// <kind>_save_lines: a document's lines in one call, new lines loaded in bulk.
#include "server/documents/line_save.h"

#include "platform/db/column_types.h"
#include "platform/db/postgres_array.h"
#include "platform/db/table_copy.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/table_names.h"

#include <QSet>
#include <algorithm>

namespace tl::server::documents {

namespace {

const QString kTooFewValues = QStringLiteral("保存的明细行数与参数的值个数不一致。");

// How many lines the call carries: its longest list of values.
qsizetype line_count(const tl::db::ProcContext& p, const QVector<SaveField>& fields) {
    qsizetype lines = 0;
    for (const SaveField& f : fields) {
        const QVariant given = p.arg(f.name);
        if (given.typeId() == QMetaType::QVariantList) lines = std::max(lines, given.toList().size());
    }
    return lines;
}

// Line `k`'s value of a parameter: its list's k-th value, or the one value given for all.
QVariant value_of_line(const QVariant& given, qsizetype k) {
    if (given.typeId() != QMetaType::QVariantList) return given;
    const QVariantList values = given.toList();
    if (k >= values.size()) throw tl::db::DbError(kTooFewValues);
    return values[k];
}

}  // namespace

// Each line's arguments as <kind>_save would take them: fitted to the columns that
// procedure declares, then read by the same rules.
QVector<LineSave::Values> LineSave::readLines(const tl::db::ProcContext& p) const {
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

// A value given once for all lines is fitted and read once; the others line by line, each
// line's values read into one row reused for every line (lists of every line's values,
// one a parameter, cost more to allocate in a long document than the reading itself).
QVector<LineSave::Values> LineSave::readLinesByColumn(const tl::db::ProcContext& p, const QVector<FieldReader>& readers,
                                                      qsizetype lines) const {
    QVector<QVariantList> perLine(readers.size());  // empty for a value given once
    QVariantList row(readers.size());               // the values of the line being read
    for (int i = 0; i < readers.size(); ++i) {
        const QVariant given = p.arg(kind_->saveFields[i].name);
        if (given.typeId() != QMetaType::QVariantList) {
            row[i] = readers[i](given);
            continue;
        }
        perLine[i] = given.toList();
        if (perLine[i].size() < lines) throw tl::db::DbError(kTooFewValues);
    }
    QVector<Values> values;
    values.reserve(lines);
    for (qsizetype k = 0; k < lines; ++k) {
        for (int i = 0; i < readers.size(); ++i)
            if (!perLine.at(i).isEmpty()) row[i] = readers[i](perLine.at(i).at(k));
        values << assemble([&row](int i) -> const QVariant& { return row[i]; });
    }
    return values;
}

// Each line's arguments fitted and read as <kind>_save fits and reads its own.
QVector<LineSave::Values> LineSave::readLinesOneByOne(const tl::db::ProcContext& p, const QVector<FieldReader>& readers,
                                                      qsizetype lines) const {
    QVector<Values> values;
    values.reserve(lines);
    for (qsizetype k = 0; k < lines; ++k) {
        QVariantList args;
        args.reserve(readers.size());
        for (int i = 0; i < readers.size(); ++i)
            args << readers[i].fitted(value_of_line(p.arg(kind_->saveFields[i].name), k));
        values << assemble([&](int i) { return readers[i].read(args[i]); });
    }
    return values;
}

// Lines already stored go the way of <kind>_save, one by one; the new ones are numbered
// and inserted together once the document and every id they name are found.
void LineSave::saveLines(tl::db::ProcContext& p) const {
    const QVector<Values> lines = readLines(p);
    tl::db::ResultSet& keys = p.addResult({QStringLiteral("orderid")});
    keys.rows.resize(lines.size());
    QVector<const Values*> fresh;
    QVector<qsizetype> freshRows;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const Values& v = lines[k];
        if (k == 0 || v.dh != lines[k - 1].dh) refreshTotalsAtCommit(p, v.dh);
        if (isNew(v)) {
            fresh << &v;
            freshRows << k;
            continue;
        }
        refuseUnlessOpen(p, v);
        writeHeader(p, v);
        keys.rows[k] = QVariantList{store(p, v)};
    }
    if (fresh.isEmpty()) return;
    // a line that brings the header the line before it brought leaves it as that one did
    for (qsizetype k = 0; k < fresh.size(); ++k)
        if (k == 0 || fresh[k]->dh != fresh[k - 1]->dh || fresh[k]->header != fresh[k - 1]->header)
            writeHeader(p, *fresh[k]);
    const QVector<qint64> given = next_keys(p.conn, kind_->lines(), fresh.size());
    if (newLinesMayBeStored(p, fresh)) {
        insertMany(p, fresh, given);
    } else {
        for (qsizetype k = 0; k < fresh.size(); ++k) insert(p, *fresh[k], given[k], {});
    }
    for (qsizetype k = 0; k < fresh.size(); ++k) keys.rows[freshRows[k]] = QVariantList{given[k]};
}

// The document may still change and every id the lines name is a row of its table: one
// statement, each table's distinct ids counted against how many there are.
bool LineSave::newLinesMayBeStored(const tl::db::ProcContext& p, const QVector<const Values*>& lines) const {
    QStringList counts{"(select count(*) from " + kind_->header() + " where dh = ? and " +
                       changeable_condition(*kind_) + ")"};
    QVariantList params{lines.first()->dh};
    QVector<qsizetype> expected{1};
    for (qsizetype f = 0; f < lines.first()->ids.size(); ++f) {
        QSet<qint64> distinct;
        for (const Values* v : lines) distinct << v->ids[f].id;
        const tl::db::SqlCondition named =
            tl::db::inKeys(p.conn.engine(), QVector<qint64>(distinct.cbegin(), distinct.cend()));
        counts << "(select count(*) from " + checked_identifier(lines.first()->ids[f].field->refTable) +
                      " where autoid " + named.sql + ")";
        params += named.params;
        expected << distinct.size();
    }
    for (const Values* v : lines)
        if (v->dh != lines.first()->dh) return false;
    const QVariantList found = p.conn.select("select " + counts.join(", "), params).rows.value(0);
    for (qsizetype k = 0; k < expected.size(); ++k)
        if (found.value(k).toLongLong() != expected[k]) return false;
    return true;
}

// Loaded in bulk (COPY on PostgreSQL): a long document's lines cost one statement, not
// one per hundred lines with every value spelled out in it.
void LineSave::insertMany(tl::db::ProcContext& p, const QVector<const Values*>& lines,
                          const QVector<qint64>& keys) const {
    tl::db::RowLoader loader(p.conn, kind_->lines(), lineColumns_);
    QVariantList lead{QVariant(), QVariant(), QVariant(QMetaType(QMetaType::LongLong))};  // dh, orderid, no source
    QByteArray rows;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        lead[0] = lines[k]->dh;
        lead[1] = keys[k];
        tl::db::append_copy_row(rows, lead, lines[k]->line);
    }
    loader.add(rows.constData(), rows.size());
    loader.finish();
}

}  // namespace tl::server::documents
