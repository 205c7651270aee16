// Every registered goods-document kind that is settled in the receivables or payables is
// a movement of that side's report, under its caption, which the 业务 list offers: a kind
// that issues goods to the partner adds to what is owed on the receivable side and takes
// off on the payable side, one that receives them the other way round; and a settlement
// may take it. A kind registered with a settlement and missing from the movements or from
// the settlement's sources fails here.
#include "reports_money/money_report_fixture.h"
#include "server/documents/register_document_kind.h"
#include "server/money/settlements.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tl::test {

using tl::server::documents::DocumentKind;
using tl::server::documents::StockDirection;

class SettledKinds : public MoneyReportTest {};

TEST_P(SettledKinds, EveryKindSettledInReceivablesOrPayablesIsAMovementOfItsSide) {
    insertRow("zl_qy_gys", {{"K_code", "S01"}, {"K_name", "申通五金"},
                            {"qyid", scalar("select autoid from zl_qy where bit_gys=1 order by autoid")}});
    ScriptedMessages silent;
    int settled = 0;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        const bool receivable = kind->settlementLines == QLatin1String("jxc_xs_ss_mx");
        if (!receivable && kind->settlementLines != QLatin1String("jxc_cg_yy_mx")) continue;
        ++settled;
        const QString dh = kind->prefix + "T0001";
        const QVariant partner = receivable ? scalar("select autoid from zl_qy_kehu where K_code='C01'")
                                            : scalar("select autoid from zl_qy_gys where K_code='S01'");
        addHeader(kind->header(), dh, at(today, "09:00:00"), partner, 70);
        const bool issues = kind->stock == StockDirection::Issue;
        const bool adds = receivable == issues;

        open(receivable ? "Tfrm_jxc_xs_ssrep" : "Tfrm_jxc_cg_yyrep");
        EXPECT_GE(window->findChild<QComboBox*>("combox_yw_kind")->findText(kind->caption), 0)
            << kind->key.toStdString() << ": its caption is a business kind of the list";
        set("Edit_dh", dh);
        set("combox_yw_kind", kind->caption);
        trigger(window, "Action_select");
        EXPECT_EQ(shown("dh"), QStringList{dh}) << kind->key.toStdString();
        EXPECT_EQ(shown("je_zj"), QStringList{adds ? "70" : "0"}) << kind->key.toStdString();
        EXPECT_EQ(shown("je_js"), QStringList{adds ? "0" : "70"}) << kind->key.toStdString();
        window->close();
        const auto& settlements = tl::server::money::settlement_kinds();
        const auto& settlement = *std::find_if(settlements.begin(), settlements.end(), [&](const auto& k) {
            return k.key + "_mx" == kind->settlementLines;
        });
        EXPECT_TRUE(std::any_of(settlement.sources.begin(), settlement.sources.end(),
                                [&](const DocumentKind& s) { return s.key == kind->key; }))
            << kind->key.toStdString() << ": its settlement's approval keeps what it owes";
        EXPECT_EQ(scalar("select ws_je from " + settlement.sourceView + " where dh=?", {dh}).toDouble(), 70)
            << kind->key.toStdString() << ": its settlement offers it";
    }
    EXPECT_GE(settled, 5) << "deliveries, returns and exchange sales; receipts and returns";
}

// The balance the sales windows check the credit against counts the same documents.
TEST_P(SettledKinds, TheCustomersBalanceCountsEveryKindSettledInTheReceivables) {
    const QVariant customer = scalar("select autoid from zl_qy_kehu where K_code='C01'");
    const double before = scalar("select sum(qc_je + ys_je - ss_je - zk_je) from va_xs_ssrep where kid=?", {customer})
                              .toDouble();
    double owed = before;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        if (kind->settlementLines != QLatin1String("jxc_xs_ss_mx")) continue;
        addHeader(kind->header(), kind->prefix + "T0001", at(today, "09:00:00"), customer, 70);
        owed += kind->stock == StockDirection::Issue ? 70 : -70;
        EXPECT_DOUBLE_EQ(
            scalar("select sum(qc_je + ys_je - ss_je - zk_je) from va_xs_ssrep where kid=?", {customer}).toDouble(),
            owed)
            << kind->key.toStdString();
    }
}

// The balance the credit is checked against is the one the receivable report shows the
// operator, step by step: an advance pays off as it comes in, setting it against a
// delivery moves nothing but what it lets off, a receipt pays off what it receives and
// what it lets off, and a return's refund owes again what the return took off.
TEST_P(SettledKinds, TheCreditBalanceIsTheCustomersBalanceInTheReceivableReport) {
    const QVariant customer = scalar("select autoid from zl_qy_kehu where K_code='C01'");
    const QString now = at(today, "09:00:00");
    const auto settle = [&](const char* dh, const char* source, int type, double paid, double discount) {
        insertRow("jxc_xs_ss_zhu", {{"dh", dh}, {"rq", now}, {"kid", customer}, {"bit_yf", type}, {"wid", 1},
                                    {"uid", tl::shell::cur_uid.toInt()}, {"bit_en", 1}});
        insertRow("jxc_xs_ss_mx", {{"dh", dh}, {"yw_dh", source}, {"fk_je", paid}, {"zk_je", discount}});
    };
    const struct {
        const char* step;
        std::function<void()> make;
        double owed;
    } steps[] = {
        {"an advance of 300",
         [&] {
             insertRow("jxc_xs_ys_zhu", {{"dh", "XY0001"}, {"rq", now}, {"kid", customer}, {"je", 300}, {"wid", 1},
                                         {"uid", tl::shell::cur_uid.toInt()}, {"bit_en", 1}});
         },
         -300},
        {"a delivery of 1000", [&] { addHeader("jxc_xs_ck_zhu", "XCT0001", now, customer, 1000); }, 700},
        {"200 of the advance set against it, 50 let off", [&] { settle("SS0001", "XCT0001", 1, 200, 50); }, 650},
        {"100 received with 10 let off", [&] { settle("SS0002", "XCT0001", 0, 100, 10); }, 540},
        {"a return of 80", [&] { addHeader("jxc_xs_th_zhu", "XTT0001", now, customer, 80); }, 460},
        {"the return's 80 paid back", [&] { settle("SS0003", "XTT0001", 0, 80, 0); }, 540},
    };
    ScriptedMessages silent;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.make();
        EXPECT_DOUBLE_EQ(
            scalar("select sum(qc_je + ys_je - ss_je - zk_je) from va_xs_ssrep where kid=?", {customer}).toDouble(),
            s.owed);
        open("Tfrm_jxc_xs_ssrep");
        set("combox_rep", "客户余额");
        set("combox_kid", "C01");
        trigger(window, "Action_select");
        EXPECT_EQ(shown("qm_je"), QStringList{QString::number(s.owed)});
        window->close();
    }
}

TL_ENGINES(SettledKinds);

}  // namespace tl::test
