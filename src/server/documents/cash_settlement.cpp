// <kind>_zhu_xk: a goods document settled in cash when it is approved. One transaction
// approves it exactly as <kind>_zhu_en does, records an approved settlement document of
// one line (bit_xk = 1) in the kind's settlement tables, writes the cash handed over and
// the change on the document, and lets the payable show what the settlement paid.
#include "platform/db/decimal_digits.h"
#include "platform/db/value_text.h"
#include "server/counters.h"
#include "server/documents/arguments.h"
#include "server/documents/document_procedures.h"
#include "server/documents/payable.h"

namespace tl::server::documents {

namespace {

SaveField id(const char* name, const char* table, const char* label) {
    return {name, FieldType::Id, FieldTarget::Header, {}, table, QString::fromUtf8(label)};
}
const SaveField kPartner = id("kid", "", "往来单位");
const SaveField kDepartment = id("bmid", "zl_bumen", "部门");
const SaveField kEmployee = id("sellid", "zl_yg", "经办人员");
const SaveField kAccount = id("zhid", "zl_zhanghu", "账户");
const SaveField kMethod = id("fsid", "zl_fangshi", "结算方式");

// An amount on its digits: what is owed and what settles it compare exactly, however many
// digits they hold.
tl::db::DecimalDigits digits_of(const QVariant& amount) {
    return tl::db::DecimalDigits::read(tl::db::valueText(amount)).value_or(tl::db::DecimalDigits{});
}

// What the operator typed, judged against what is owed; and stored as it was typed.
struct TypedAmount {
    tl::db::DecimalDigits value;
    QVariant kept;
};

TypedAmount typed_amount(const tl::db::ProcContext& p, const char* name) {
    const QVariant kept = p.keptNumber(name);
    return {digits_of(kept), kept};
}

struct CashSettlement {
    QString dh;
    QString rq;
    QString month;  // rq_ym
    QVariant wid, uid, kid, bmid, sellid, zhid, fsid;
    TypedAmount writeOff;  // zk_je
    TypedAmount paid;      // fk_je
    QVariant handedOver;   // shifukuan
    QVariant change;       // zhaoling
};

CashSettlement read_settlement(const tl::db::ProcContext& p, const DocumentKind& kind) {
    CashSettlement s;
    s.dh = p.text("yw_dh");
    s.rq = date_time_argument(p, QStringLiteral("rq"));
    s.month = p.text("rq_ym");
    s.wid = field_value(p, kOutletField);
    s.uid = field_value(p, kOperatorField);
    s.kid = field_value(p, kPartner);
    s.bmid = field_value(p, kDepartment);
    s.sellid = field_value(p, kEmployee);
    s.zhid = field_value(p, kAccount);
    s.fsid = field_value(p, kMethod);
    s.writeOff = typed_amount(p, "zk_je");
    s.paid = typed_amount(p, "fk_je");
    s.handedOver = p.keptNumber("shifukuan");
    s.change = p.keptNumber("zhaoling");
    if (s.month != s.rq.left(7).remove(u'-'))
        p.fail(QStringLiteral("结算帐月“%1”与结算日期“%2”不符。").arg(s.month, s.rq));
    if (s.paid.value.isNegative() || s.writeOff.value.isNegative())
        p.fail(kind.cashPaidCaption + QStringLiteral("和抹零金额不能为负数。"));
    refuse_missing_rows(p, {{&kOutletField, s.wid.toLongLong()},
                            {&kOperatorField, s.uid.toLongLong()},
                            {&kDepartment, s.bmid.toLongLong()},
                            {&kEmployee, s.sellid.toLongLong()},
                            {&kAccount, s.zhid.toLongLong()},
                            {&kMethod, s.fsid.toLongLong()}});
    return s;
}

// The settlement must be of the document's own partner and settle no more than it owes.
void refuse_mismatch(const tl::db::ProcContext& p, const DocumentKind& kind, const CashSettlement& s) {
    const tl::db::ResultSet doc = p.conn.select("select kid, ys_je from " + kind.header() + " where dh = ?", {s.dh});
    const QVariantList row = doc.rows.value(0);
    if (tl::db::valueInt(row.value(0)) != s.kid.toLongLong())
        p.fail(QStringLiteral("结算的往来单位不是单据“%1”的往来单位。").arg(s.dh));
    if (s.paid.value.plus(s.writeOff.value).compare(digits_of(row.value(1))) > 0)
        p.fail(QStringLiteral("%1%2加抹零金额%3超过了单据金额%4。")
                   .arg(kind.cashPaidCaption, tl::db::valueText(s.paid.kept), tl::db::valueText(s.writeOff.kept),
                        tl::db::valueText(row.value(1))));
}

void record_settlement(tl::db::Connection& c, const DocumentKind& kind, const CashSettlement& s) {
    const QString number = document_number(kind.settlementPrefix, s.rq, next_number(c, kind.settlementHeader + "_dh"));
    c.exec("insert into " + kind.settlementHeader +
               " (dh, rq, rq_ym, kid, zhid, fsid, bit_yf, wid, uid, shid, shrq, bit_en)"
               " values (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 1)",
           {number, s.rq, s.month, s.kid, s.zhid, s.fsid, s.wid, s.uid, s.uid, s.rq});
    c.exec("insert into " + kind.settlementLines +
               " (dh, yw_dh, bmid, sellid, zk_je, fk_je, bit_xk) values (?, ?, ?, ?, ?, ?, 1)",
           {number, s.dh, s.bmid, s.sellid, s.writeOff.kept, s.paid.kept});
}

}  // namespace

// In their order, each with the column its value is stored in.
QVector<tl::db::ProcParam> cash_settlement_parameters(const DocumentKind& kind) {
    const QString& header = kind.settlementHeader;
    const QString& line = kind.settlementLines;
    const std::pair<const char*, const QString*> stored[] = {
        {"yw_dh", &line}, {"rq", &header},  {"rq_ym", &header},     {"wid", &header},      {"uid", &header},
        {"kid", &header}, {"bmid", &line},  {"sellid", &line},      {"zhid", &header},     {"fsid", &header},
        {"zk_je", &line}, {"fk_je", &line}, {"shifukuan", nullptr}, {"zhaoling", nullptr},
    };
    QVector<tl::db::ProcParam> params;
    // the amounts are typed: one finer than its column is refused, never rounded
    const QStringList typed{"zk_je", "fk_je", "shifukuan"};
    for (const auto& [name, table] : stored)
        params.append(
            {QString::fromLatin1(name), false, (table ? *table : kind.header()) + u'.' + QLatin1String(name),
             typed.contains(QLatin1String(name)) ? tl::db::ExtraDecimals::Refuse : tl::db::ExtraDecimals::Round});
    return params;
}

void settle_in_cash(tl::db::ProcContext& p, const DocumentKind& kind) {
    const CashSettlement s = read_settlement(p, kind);
    approve(p, kind, s.dh, s.uid.toLongLong(), s.rq);
    refuse_mismatch(p, kind, s);
    record_settlement(p.conn, kind, s);
    p.conn.exec("update " + kind.header() + " set shifukuan = ?, zhaoling = ? where dh = ?",
                {s.handedOver, s.change, s.dh});
    keep_payable(p.conn, kind, s.dh, true);
}

}  // namespace tl::server::documents
