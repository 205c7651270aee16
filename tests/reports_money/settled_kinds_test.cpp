// Every registered goods-document kind that is settled in the receivables or payables is
// a movement of that side's report, under its caption, which the 业务 list offers: a kind
// that issues goods to the partner adds to what is owed on the receivable side and takes
// off on the payable side, one that receives them the other way round. A kind registered
// with a settlement and missing from the movements fails here.
#include "reports_money/money_report_fixture.h"
#include "server/documents/register_document_kind.h"
#include "support/message_script_guard.h"

#include <QComboBox>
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

TL_ENGINES(SettledKinds);

}  // namespace tl::test
