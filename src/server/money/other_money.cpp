#include "server/money/other_money.h"

#include "platform/db/column_types.h"
#include "platform/db/postgres_array.h"
#include "platform/db/table_copy.h"
#include "platform/db/value_text.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/documents/totals.h"
#include "server/money/money_document.h"

#include <QSet>

namespace tl::server::money {

namespace {

using documents::IdValue;

// An expense may name no customer (0).
const documents::SaveField kCustomer = [] {
    documents::SaveField f = id_field("kid", "zl_qy_kehu", QStringLiteral("客户"));
    f.zeroIsNone = true;
    return f;
}();

documents::DocumentKind as_document(const OtherMoneyKind& kind) {
    return money_document(kind.key, kind.prefix, kind.caption,
                          kind.customer ? QVector<documents::SaveField>{kCustomer} : QVector<documents::SaveField>{});
}

// The save's parameters in order: the line, the customer where the kind has one, the
// header, the flags.
QStringList save_parameters(const OtherMoneyKind& kind) {
    QStringList names = {"dh", "kindid", "je", "bmid", "sellid", "memo"};
    if (kind.customer) names << "kid";
    names << "fp_no"
          << "zhaiyao"
          << "zhid"
          << "fsid"
          << "yw_kind";
    return names + kind.flags;
}

// A flag comes as "True"/"False" (the grid's check box as text) or as 1/0.
int flag_value(const QVariant& given) {
    const QString text = given.toString().trimmed();
    return (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) ? 1 : 0;
}

// The header's fields written once the ids named (`named` and the header's own) are
// checked, in the one statement that finds the document open.
void change_header(tl::db::ProcContext& p, const OtherMoneyKind& kind, const documents::DocumentKind& d,
                   const QString& dh, QVector<IdValue> named) {
    const QVariant zhid = documents::field_value(p, kAccount);
    const QVariant fsid = documents::field_value(p, kMethod);
    named << IdValue{&kAccount, zhid.toLongLong()} << IdValue{&kMethod, fsid.toLongLong()};
    QString sets = QStringLiteral("fp_no = ?, zhaiyao = ?, zhid = ?, fsid = ?");
    QVariantList values = {p.text("fp_no"), p.text("zhaiyao"), zhid, fsid};
    if (kind.customer) {
        const QVariant kid = documents::field_value(p, kCustomer);
        if (kid.toLongLong() != 0) named.append({&kCustomer, kid.toLongLong()});
        sets += QStringLiteral(", kid = ?");
        values << kid;
    }
    documents::change_open_header(p, d, "update " + d.header() + " set " + sets, values, dh,
                                  documents::kAlreadyApproved, named);
}

void refuse_unknown_kind(const tl::db::ProcContext& p, const OtherMoneyKind& kind, qint64 kindid) {
    p.fail(QStringLiteral("找不到%1（编号“%2”）。").arg(kind.kindLabel).arg(kindid));
}

// The header's je: the total of its lines.
void add_up(tl::db::ProcContext& p, const documents::DocumentKind& d, const QString& dh) {
    p.conn.exec("update " + d.header() + " set je = " +
                    documents::kept_amount("(select coalesce(sum(je), 0) from " + d.lines() + " where dh = ?)") +
                    " where dh = ?",
                {dh, dh});
}

// The line's columns: the kind's flags after the common ones.
QStringList line_columns(const OtherMoneyKind& kind) {
    return QStringList{"dh", "kindid", "je", "memo", "bmid", "sellid"} + kind.flags;
}

// One line and the header's fields; the header's je is the total of its lines after it.
void save_line(tl::db::ProcContext& p, const OtherMoneyKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text("dh");
    const qint64 kindid = p.integer("kindid");
    const QVariant bmid = documents::field_value(p, kDepartment);
    const QVariant sellid = documents::field_value(p, kEmployee);
    change_header(p, kind, d, dh, {{&kDepartment, bmid.toLongLong()}, {&kEmployee, sellid.toLongLong()}});
    if (p.conn
            .scalar("select count(*) from " + kind.kindTable + " where autoid = ? and " + kind.kindCondition, {kindid})
            .toInt() == 0)
        refuse_unknown_kind(p, kind, kindid);
    const QStringList columns = line_columns(kind);
    QVariantList line = {dh, kindid, p.arg("je"), p.text("memo"), bmid, sellid};
    for (const QString& flag : kind.flags) line << flag_value(p.arg(flag));
    p.conn.exec("insert into " + d.lines() + " (" + columns.join(", ") + ") values (" +
                    QStringList(columns.size(), QStringLiteral("?")).join(", ") + ")",
                line);
    add_up(p, d, dh);
}

// A line parameter's value for every line: its list, or the one value given for all.
QVariantList per_line(const tl::db::ProcContext& p, const QString& name, qsizetype lines) {
    const QVariant given = p.arg(name);
    if (given.typeId() != QMetaType::QVariantList) return QVariantList(lines, given);
    const QVariantList values = given.toList();
    if (values.size() != lines) p.fail(QStringLiteral("保存的明细行数与参数的值个数不一致。"));
    return values;
}

// Every line of the call and the header's fields, as <key>_save takes them one line at a
// time, with each line parameter a list of the lines' values (or one value for all):
// the header changed once, every id and kind checked once, the lines loaded in bulk and
// the header's je added up once.
void save_lines(tl::db::ProcContext& p, const OtherMoneyKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text("dh");
    const QVariant given = p.arg("kindid");
    const qsizetype lines = given.typeId() == QMetaType::QVariantList ? given.toList().size() : 1;
    const QVariantList kindids = per_line(p, QStringLiteral("kindid"), lines);
    QVariantList amounts = per_line(p, QStringLiteral("je"), lines);
    QVariantList memos = per_line(p, QStringLiteral("memo"), lines);
    const tl::db::ColumnType* amount = p.conn.columnType(d.lines(), QStringLiteral("je"));
    const tl::db::ColumnType* memo = p.conn.columnType(d.lines(), QStringLiteral("memo"));
    for (QVariant& v : amounts)
        v = tl::db::fitToColumn(v, *amount, QStringLiteral("je"), tl::db::ExtraDecimals::Refuse);
    for (QVariant& v : memos) v = tl::db::fitToColumn(tl::db::valueText(v).trimmed(), *memo, QStringLiteral("memo"));
    QVector<QVariantList> people;  // bmid, sellid: read as ids, and checked with the header
    QVector<IdValue> named;
    for (const documents::SaveField* field : {&kDepartment, &kEmployee}) {
        QVariantList ids;
        QSet<qint64> seen;
        for (const QVariant& v : per_line(p, field->name, lines)) {
            const qint64 id = documents::field_value(v, *field).toLongLong();
            ids << id;
            if (!seen.contains(id)) named.append({field, id});
            seen.insert(id);
        }
        people << ids;
    }
    change_header(p, kind, d, dh, named);
    QVector<qint64> distinct;
    for (const QVariant& v : kindids)
        if (!distinct.contains(v.toLongLong())) distinct << v.toLongLong();
    QSet<qint64> known;
    if (!distinct.isEmpty()) {
        const tl::db::SqlCondition ids = tl::db::inKeys(p.conn.engine(), distinct);
        for (const QVariantList& row : p.conn
                                           .select("select autoid from " + kind.kindTable + " where autoid " + ids.sql +
                                                       " and " + kind.kindCondition,
                                                   ids.params)
                                           .rows)
            known.insert(tl::db::valueInt(row[0]));
    }
    for (qint64 id : distinct)
        if (!known.contains(id)) refuse_unknown_kind(p, kind, id);
    QVector<QVariantList> flags;
    for (const QString& flag : kind.flags) flags << per_line(p, flag, lines);
    QByteArray rows;
    for (qsizetype k = 0; k < lines; ++k) {
        QVariantList line = {dh, kindids[k].toLongLong(), amounts[k], memos[k], people[0][k], people[1][k]};
        for (const QVariantList& values : flags) line << flag_value(values[k]);
        tl::db::append_copy_row(rows, line);
    }
    tl::db::RowLoader loader(p.conn, d.lines(), line_columns(kind));
    loader.add(rows.constData(), rows.size());
    loader.finish();
    add_up(p, d, dh);
}

// dh, uid, rq: approval of a document that has lines.
void approve(tl::db::ProcContext& p, const documents::DocumentKind& d) {
    approve_header(p, d);
    if (documents::line_count(p, d, p.text("dh")) == 0) p.fail(QStringLiteral("单据没有明细，不能审核。"));
}

}  // namespace

const QVector<OtherMoneyKind>& other_money_kinds() {
    static const QVector<OtherMoneyKind> kinds = {
        {"a_qtsr", "QT", QStringLiteral("其他收入"), "zl_shzhi", "bit_sh = 1", QStringLiteral("收入类别"), false, {}},
        {"a_fykz",
         "FY",
         QStringLiteral("费用开支"),
         "zl_shzhi",
         "bit_sh = 0",
         QStringLiteral("费用类别"),
         true,
         {"bit_zh", "bit_lr"}},
        {"a_qtkx",
         "QK",
         QStringLiteral("其他款项"),
         "zl_qtkx",
         "1 = 1",
         QStringLiteral("其他款项类别"),
         false,
         {"bit_zh"}},
    };
    return kinds;
}

void register_other_money(tl::db::ProcRegistry& r) {
    for (const OtherMoneyKind& kind : other_money_kinds()) {
        const documents::DocumentKind d = as_document(kind);
        QVector<tl::db::ProcParam> params;
        for (const QString& name : save_parameters(kind)) {
            const bool stored = name == u"je" || name == u"memo";
            const bool onHeader = name == u"fp_no" || name == u"zhaiyao";
            params.append({name, false,
                           stored     ? d.lines() + u'.' + name
                           : onHeader ? d.header() + u'.' + name
                                      : QString(),
                           name == u"je" ? tl::db::ExtraDecimals::Refuse : tl::db::ExtraDecimals::Round});
        }
        r.add({d.procedure("_mx_del"), {{"dh"}}, [d](tl::db::ProcContext& p) {
                   delete_lines(p, d);
                   p.conn.exec("update " + d.header() + " set je = 0 where dh = ?", {p.text("dh")});
               }});
        r.add({d.procedure("_save"), params, [kind](tl::db::ProcContext& p) { save_line(p, kind); }});
        // the lines' values come as lists, fitted to their columns by the procedure
        QVector<tl::db::ProcParam> listParams = params;
        for (tl::db::ProcParam& param : listParams)
            if (param.name == u"je" || param.name == u"memo") param.column.clear();
        r.add({d.procedure("_save_lines"), listParams, [kind](tl::db::ProcContext& p) { save_lines(p, kind); }});
        MoneySteps steps{[d](tl::db::ProcContext& p) { approve(p, d); }};
        steps.hasLines = true;
        register_money_document(r, d, steps);
    }
}

}  // namespace tl::server::money
