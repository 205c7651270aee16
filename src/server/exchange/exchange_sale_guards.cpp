#include "server/exchange/exchange_sale_guards.h"

#include "platform/db/line_values.h"
#include "platform/db/value_text.h"
#include "server/documents/totals.h"

namespace tl::server::exchange {

namespace {

// The lines of document ? that no valid line of a plan approved and current now gives:
// the same goods and attribute, the plan's price (h_dj, and jy_h_dj, as the unit is the
// base unit), its points a unit, the points taken those points times the quantity, and an
// amount not below the plan's price times the quantity.
const QString kLinesOffPlan = QStringLiteral(
    "select H.h_code, H.h_name from h_huan_mx M join zl_hp H on H.autoid = M.hid where M.dh = ? and not exists ("
    "select 1 from h_huan_set_mx P join h_huan_set_zhu PZ on PZ.dh = P.dh"
    " where P.hid = M.hid and P.hkid = M.hkid and P.bit_yx = 1 and PZ.bit_en = 1"
    " and PZ.begrq <= getdate() and PZ.endrq >= getdate()"
    " and abs(P.h_dj - M.h_dj) < 0.00005 and abs(P.h_dj - M.jy_h_dj) < 0.00005 and abs(P.fen - M.fen) < 0.00005"
    " and abs(M.fen_kou - round(P.fen * M.h_sl, 4)) < 0.00005"
    " and M.h_je > round(P.h_dj * M.h_sl, 4) - 0.00005) order by M.orderid");

void refuse_lines_off_plan(const tl::db::ProcContext& p, const QString& dh) {
    QStringList goods;
    for (const QVariantList& row : p.conn.select(kLinesOffPlan, {dh}).rows)
        goods << tl::db::valueText(row[0]) + tl::db::valueText(row[1]);
    if (!goods.isEmpty())
        p.fail(
            goods.join(QStringLiteral("、")) +
            QStringLiteral("不是当前有效的换购方案所列的货品，或单价、金额、积分与方案不符，请按换购方案重新录入。"));
}

// Called after the approval, in its transaction: the member's balance then counts this
// sale. The member's row lock makes approvals spending one member's points take turns
// (SQLite's write transaction does so by itself), and each sees those committed before.
void refuse_overspent_points(const tl::db::ProcContext& p, const QString& dh) {
    const tl::db::ResultSet sale = p.conn.select(
        "select ZH.kid, coalesce(sum(M.fen_kou), 0) from h_huan_zhu ZH join h_huan_mx M on M.dh = ZH.dh"
        " where ZH.dh = ? group by ZH.kid",
        {dh});
    if (sale.rows.isEmpty()) return;
    const QVariant kid = sale.rows[0][0];
    const tl::db::DecimalDigits spent = documents::amount_digits(sale.rows[0][1]);
    if (spent.compare({}) <= 0) return;
    if (p.conn.engine() == tl::db::Engine::Postgres)
        p.conn.select(QStringLiteral("select autoid from zl_qy_kehu where autoid = ? for update"), {kid});
    const tl::db::DecimalDigits left =
        documents::amount_digits(p.conn.scalar("select fen from va_h_jifen where kid = ?", {kid}));
    if (left.isNegative())
        p.fail(QStringLiteral("会员积分不足：本单需扣%1分，会员现有%2分。").arg(spent.text(), left.plus(spent).text()));
}

// Replaces the body of the registered procedure `name` by the body followed by `check`
// of the document its argument `dhParameter` names.
void check_after(tl::db::ProcRegistry& r, const QString& name, const QString& dhParameter,
                 void (*check)(const tl::db::ProcContext&, const QString&)) {
    const tl::db::ProcDef* registered = r.find(name);
    if (!registered) throw tl::db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    tl::db::ProcDef guarded = *registered;
    guarded.body = [body = registered->body, dhParameter, check](tl::db::ProcContext& p) {
        body(p);
        // a save of many lines may name its documents line by line
        for (const QString& dh : tl::db::distinct_texts(p.arg(dhParameter))) check(p, dh);
    };
    r.add(guarded);
}

void refuse_unplanned_or_overspent(const tl::db::ProcContext& p, const QString& dh) {
    refuse_lines_off_plan(p, dh);
    refuse_overspent_points(p, dh);
}

}  // namespace

void guard_exchange_sale(tl::db::ProcRegistry& r, const documents::DocumentKind& kind) {
    // the window saves a document's lines in one call; one line, in its own
    for (const char* save : {"_save", "_save_lines"})
        check_after(r, kind.lineProcedure(save), QStringLiteral("dh"), refuse_lines_off_plan);
    check_after(r, kind.procedure("_zhu_en"), QStringLiteral("dh"), refuse_unplanned_or_overspent);
    check_after(r, kind.procedure("_zhu_xk"), QStringLiteral("yw_dh"), refuse_unplanned_or_overspent);
}

}  // namespace tl::server::exchange
