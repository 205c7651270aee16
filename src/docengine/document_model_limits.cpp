// The limits a sale is held to before approval and cash sale: the goods' minimum price and
// the customer's credit. Both read what the server stored at the last save.
#include "docengine/document_model.h"

#include "platform/db/connection.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/value_text.h"

namespace tl::docengine {

namespace {

using tl::db::DecimalDigits;

DecimalDigits amount_of(const QVariant& v) { return DecimalDigits::ofValue(v).value_or(DecimalDigits{}); }

QString amount_text(const QVariant& v) { return amount_of(v).text(); }

// Amounts are kept to four decimals: a difference smaller than that is none.
bool exceeds(const DecimalDigits& amount, const DecimalDigits& limit) {
    return amount.minus(limit).roundedTo(4).compare(DecimalDigits{}) > 0;
}

}  // namespace

QString DocumentModel::minimumPriceProblems() const {
    const tl::db::ResultSet rs = conn_.select("select H.h_code,H.h_name,H.h_jia_ls_zd from " + kind_.linesTable +
                                                  " M join zl_hp H on H.autoid=M.hid"
                                                  " where M.dh=? and M.zk_dj<H.h_jia_ls_zd order by M.autoid",
                                              {number_});
    QString problems;
    for (const QVariantList& r : rs.rows)
        problems += tl::db::valueText(r[0]) + tl::db::valueText(r[1]) + QStringLiteral("最低限价为") +
                    amount_text(r[2]) + QStringLiteral("//");
    return problems;
}

// The balance is what the customer has paid and been let off less what it owes (opening
// amount and documents), so a customer in debt has less room, not more.
QString DocumentModel::creditProblem() const {
    const HeaderField* partnerField = kind_.listField(ListSource::Partners);
    if (!partnerField || kind_.partner.balanceView.isEmpty()) return {};
    const QString partner = header_.value(partnerField->key);
    const QVariant balance = conn_.scalar(
        "select sum(ss_je+zk_je-qc_je-ys_je) from " + kind_.partner.balanceView + " where caption=?", {partner});
    const DecimalDigits amount =
        amount_of(conn_.scalar("select ys_je from " + kind_.headerTable + " where dh=?", {number_}));
    const DecimalDigits limit =
        amount_of(conn_.scalar("select xyd_je from " + kind_.partner.table + " where caption=?", {partner}));
    if (!exceeds(amount.minus(amount_of(balance)), limit)) return {};
    return QStringLiteral("本客户余额为") + amount_text(balance) + QStringLiteral("，不足");
}

}  // namespace tl::docengine
