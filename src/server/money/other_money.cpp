#include "server/money/other_money.h"

#include "platform/db/value_text.h"
#include "server/documents/arguments.h"
#include "server/documents/document_state.h"
#include "server/documents/refusals.h"
#include "server/money/money_document.h"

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

// One line and the header's fields; the header's je is the total of its lines after it.
void save_line(tl::db::ProcContext& p, const OtherMoneyKind& kind) {
    const documents::DocumentKind d = as_document(kind);
    const QString dh = p.text("dh");
    const qint64 kindid = p.integer("kindid");
    const QVariant bmid = documents::field_value(p, kDepartment);
    const QVariant sellid = documents::field_value(p, kEmployee);
    const QVariant zhid = documents::field_value(p, kAccount);
    const QVariant fsid = documents::field_value(p, kMethod);
    QVector<IdValue> named = {{&kDepartment, bmid.toLongLong()},
                              {&kEmployee, sellid.toLongLong()},
                              {&kAccount, zhid.toLongLong()},
                              {&kMethod, fsid.toLongLong()}};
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
    if (p.conn
            .scalar("select count(*) from " + kind.kindTable + " where autoid = ? and " + kind.kindCondition, {kindid})
            .toInt() == 0)
        p.fail(QStringLiteral("找不到%1（编号“%2”）。").arg(kind.kindLabel).arg(kindid));
    QStringList columns = {"dh", "kindid", "je", "memo", "bmid", "sellid"};
    QVariantList line = {dh, kindid, p.arg("je"), p.text("memo"), bmid, sellid};
    // A flag comes as "True"/"False" (the grid's check box as text) or as 1/0.
    for (const QString& flag : kind.flags) {
        const QString text = p.text(flag);
        columns << flag;
        line << ((text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1")) ? 1 : 0);
    }
    p.conn.exec("insert into " + d.lines() + " (" + columns.join(", ") + ") values (" +
                    QStringList(columns.size(), QStringLiteral("?")).join(", ") + ")",
                line);
    p.conn.exec("update " + d.header() + " set je = (select coalesce(sum(je), 0) from " + d.lines() +
                    " where dh = ?) where dh = ?",
                {dh, dh});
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
        MoneySteps steps{[d](tl::db::ProcContext& p) { approve(p, d); }};
        steps.hasLines = true;
        register_money_document(r, d, steps);
    }
}

}  // namespace tl::server::money
