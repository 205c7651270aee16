#include "server/money/profit_summary.h"

#include <QStringList>

namespace tl::server::money {

namespace {

// One item of the summary: the rows it sums (a header ZH of the outlet's documents) and
// what it adds to the income and to the expense.
struct ProfitItem {
    int xh;
    const char* name;
    const char* rows;
    const char* income;
    const char* expense;
};

const ProfitItem kItems[] = {
    {1, "销售收入", "jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh = ZH.dh", "sum(M.h_je)", "0"},
    {2, "销售退货", "jxc_xs_th_zhu ZH join jxc_xs_th_mx M on M.dh = ZH.dh", "-sum(M.h_je)", "0"},
    {3, "销售成本", "jxc_xs_ck_zhu ZH join jxc_kucun_xh X on X.doc_kind = 'jxc_xs_ck' and X.dh = ZH.dh", "0",
     "sum(X.sl * X.h_dj)"},
    {4, "退货成本", "jxc_xs_th_zhu ZH join jxc_kucun X on X.doc_kind = 'jxc_xs_th' and X.dh = ZH.dh", "0",
     "-sum(X.h_sl * X.h_dj)"},
    {5, "其他收入", "a_qtsr_zhu ZH join a_qtsr_mx M on M.dh = ZH.dh and M.bit_lr = 1", "sum(M.je)", "0"},
    {6, "费用开支", "a_fykz_zhu ZH join a_fykz_mx M on M.dh = ZH.dh and M.bit_lr = 1", "0", "sum(M.je)"},
};

// Each item's rows by outlet, the four arguments bound once per item.
void profit_summary(tl::db::ProcContext& p) {
    QStringList parts;
    QVariantList params;
    for (const ProfitItem& item : kItems) {
        parts << QStringLiteral("select %1 xh, '%2' xiangmu, W.code wcode, W.name wname, %3 shouru, %4 zhichu"
                                " from %5 join csys_wd W on W.autoid = ZH.wid"
                                " where ZH.bit_en = 1 and ZH.rq >= ? and ZH.rq <= ? and W.code like ? and W.name like ?"
                                " group by W.code, W.name")
                     .arg(item.xh)
                     .arg(QString::fromUtf8(item.name), QString::fromLatin1(item.income),
                          QString::fromLatin1(item.expense), QString::fromLatin1(item.rows));
        params << p.text("qcrq") << p.text("qmrq") << p.text("wcode") << p.text("wname");
    }
    p.addQueryResult("select xh, xiangmu, wname, shouru, zhichu from (" + parts.join(" union all ") +
                         ") R order by wcode, xh",
                     params);
}

}  // namespace

void register_profit_summary(tl::db::ProcRegistry& r) {
    r.add({"a_lirunrep", {{"qcrq"}, {"qmrq"}, {"wcode"}, {"wname"}}, profit_summary, tl::db::Access::Read});
}

}  // namespace tl::server::money
