/*
 * Creates a document's header row under a newly drawn number. The key fields, date, outlet and
 * operator are read first, then the prefix the caller may send is compared with the kind's, and
 * only then is a number drawn. The insert itself tests that the named ids exist, and dh is
 * returned once the row is written.
 */
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/counters.h"

#include <QDateTime>

namespace tl::server::documents {

QString document_number(const QString& prefix, const QString& rq, qint64 sequence) {
    // An rq starting 2024-03-05 with sequence 7 gives the prefix followed by 202403050007. Four
    // digits is a minimum width: 12345 is written in full.
    const QString day = rq.left(10).remove(u'-');
    return prefix + day + QStringLiteral("%1").arg(sequence, 4, 10, QChar(u'0'));
}

// Parameters tied to a header column carry its name; my_head and the output dh have none.
QVector<tl::db::ProcParam> number_parameters(const DocumentKind& kind) {
    const auto header = [&](const QString& column) { return kind.header() + u'.' + column; };
    QVector<tl::db::ProcParam> params;
    for (const SaveField& key : kind.numberKeys) params.append({key.name, false, header(key.columnName())});
    params.append({{"rq", false, header("rq")}, {"wid", false, header("wid")}, {"uid", false, header("uid")}});
    params.append({{"my_head"}, {"dh", true}});
    return params;
}

void number_document(tl::db::ProcContext& p, const DocumentKind& kind) {
    QVector<IdValue> ids;
    QStringList columns;
    QVariantList values;
    for (const SaveField& key : kind.numberKeys) {
        const QVariant value = field_value(p, key);
        // A zero in a field where zero means none is not looked up, yet its column is still
        // written.
        if (key.type == FieldType::Id && !(key.zeroIsNone && value.toLongLong() == 0))
            ids.append({&key, value.toLongLong()});
        columns << key.columnName();
        values << value;
    }
    const QString rq = date_time_argument(p, QStringLiteral("rq"));
    const QVariant wid = field_value(p, kOutletField);
    const QVariant uid = field_value(p, kOperatorField);
    ids << IdValue{&kOutletField, wid.toLongLong()} << IdValue{&kOperatorField, uid.toLongLong()};
    const QString head = p.text("my_head");
    // An empty my_head is accepted as no claim about the prefix.
    if (!head.isEmpty() && head != kind.prefix) {
        refuse_missing_rows(p, ids);  // a missing row is named first
        p.fail(QStringLiteral("单号前缀“%1”不是%2的前缀“%3”。").arg(head, kind.caption, kind.prefix));
    }

    const QString dh = document_number(kind.prefix, rq, next_number(p.conn, kind.procedure("_zhu_dh")));
    columns << "dh" << "rq" << "wid" << "uid" << "yw_kind";
    values << dh << rq << wid << uid << kind.caption;
    // the header is written only where every id names a row: the check and the write in one
    // statement; a refusal rolls the number drawn back with it
    const QString markers = QStringList(columns.size(), QStringLiteral("?")).join(", ");
    // The values come before the ids because the select's markers precede those of the where
    // clause.
    const int written = p.conn.execCount("insert into " + kind.header() + " (" + columns.join(", ") + ") select " +
                                             markers + " where " + rows_exist_condition(ids),
                                         values + id_params(ids));
    // No row written means the condition failed, so the ids are checked again to name the missing
    // one; the general error covers the case where that check finds nothing.
    if (written == 0) {
        refuse_missing_rows(p, ids);
        throw tl::db::DbError(kind.header() + ": the document was not numbered.");
    }
    p.setOutput("dh", dh);
}

}  // namespace tl::server::documents
