// The sales quotation: every save replaces the stored lines with the grid's, in one
// transaction, so a failing save leaves the lines it found; its window offers no line
// key, single-line save, S/N, batch pop-up or template chooser, and every enabled warehouse.
#include "docengine/document_store.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "sales_orders/sales_fixture.h"
#include "shell/sign_in_context.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>

namespace tl::test {

class SalesQuotationWindow : public SalesDocumentTest {
protected:
    // A saved quotation of A2 and A1; its number.
    QString savedQuotation() {
        enterDocument("Tfrm_jxc_xs_bj_zhu");
        EXPECT_EQ(save(), "保存成功");
        return text("edit_dh");
    }
    void deleteRow(int row) {
        // The row is made current first because the delete action is given no row of its own. Only
        // the grid changes; the stored line stays until the next save.
        w->grid()->dataset()->moveTo(row);
        run("Action_rowdel");
    }
};

TEST_P(SalesQuotationWindow, EverySaveStoresExactlyTheGridsLines) {
    const QString dh = savedQuotation();
    EXPECT_TRUE(dh.startsWith("XB")) << dh.toStdString();
    EXPECT_EQ(storedCodes("jxc_xs_bj_mx", dh), (QStringList{"A2", "A1"}));

    // Saves a document that already has stored lines. If the old ones were not replaced, the list
    // would read A2, A1, A2, A1.
    run("Action_save");
    EXPECT_EQ(storedCodes("jxc_xs_bj_mx", dh), (QStringList{"A2", "A1"})) << "saving again stores the same lines";

    deleteRow(0);
    EXPECT_EQ(storedCodes("jxc_xs_bj_mx", dh), (QStringList{"A2", "A1"})) << "a deleted row leaves the grid only";
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(storedCodes("jxc_xs_bj_mx", dh), QStringList{"A1"});
    // Only A1 is left, 2 × 5 = 10, down from 22 with both lines.
    EXPECT_EQ(tl::db::valueDouble(scalar("select ys_je from jxc_xs_bj_zhu where dh=?", {dh})), 10)
        << "the header's totals follow the replaced lines";
}

TEST_P(SalesQuotationWindow, AFailingSaveLeavesThePreviousLines) {
    const QString dh = savedQuotation();
    run("Action_rowadd");
    // A valid code is typed first so that the window accepts the row; the next line then swaps it
    // for one that does not exist.
    typeAndEnter("h_code", "B1");
    setLine("h_code", "ZZ");  // no such goods: forced past the window's checks
    w->grid()->dataset()->post();
    // Calls the store directly on the window's model, so the database error reaches the test. The
    // grid now holds A2, A1 and the bad line; had any part of the replacement stayed, the stored
    // codes or the total of 22 checked below could differ.
    EXPECT_THROW(tl::docengine::DocumentStore(w->model()).saveAll(), tl::db::DbError);
    EXPECT_EQ(storedCodes("jxc_xs_bj_mx", dh), (QStringList{"A2", "A1"}));
    EXPECT_EQ(tl::db::valueDouble(scalar("select ys_je from jxc_xs_bj_zhu where dh=?", {dh})), 22);
}

TEST_P(SalesQuotationWindow, ApprovalStoresTheDeliveryDate) {
    const QString dh = savedQuotation();
    const QDateTime delivery(QDate::currentDate().addDays(3), QTime(9, 30));
    // Set after the save, so it is left to the approval to carry the date into the stored header.
    w->findChild<QDateTimeEdit*>("dtp_jh_rq")->setDateTime(delivery);
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(tl::db::valueDateTime(scalar("select jh_rq from jxc_xs_bj_zhu where dh=?", {dh})).date(),
              delivery.date());
    reverse();
    EXPECT_EQ(w->statusText(), "反审核成功");
    remove();
    EXPECT_EQ(scalar("select count(*) from jxc_xs_bj_mx").toInt(), 0);
}

TEST_P(SalesQuotationWindow, OffersWhatAQuotationHasOnly) {
    exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
    // Links only 一号仓库 to the current outlet. 二号仓库 is enabled but not linked, so finding it in the
    // list shows that the link does not narrow the choice. Both rows go in before the window
    // opens.
    exec("insert into zl_wdck (wid, ckid) select ?, autoid from zl_ck where name='一号仓库'", {tl::shell::cur_wid});
    openWindow("Tfrm_jxc_xs_bj_zhu");
    auto* warehouses = w->findChild<QComboBox*>("combox_ckid");
    EXPECT_GE(warehouses->findText("二号仓库"), 0) << "every enabled warehouse, whatever the outlet's";
    for (const char* absent : {"tb_xlh", "tb_xk", "N10", "Action_save_mx", "Action_lk_dh"})
        EXPECT_EQ(w->findChild<QAction*>(absent), nullptr) << absent;
    // A negative index means that the grid has no such column.
    EXPECT_LT(w->columnOf("orderid"), 0);
    EXPECT_LT(w->columnOf("old_sl"), 0);
}

TEST_P(SalesQuotationWindow, PrintedQuotationShowsItsFixedTemplate) {
    savedQuotation();
    const QString printed = printedText();
    for (const QString& shown : {text("edit_dh"), QStringLiteral("销售报价"), QStringLiteral("送货地址：北京市长街2号"),
                                 QStringLiteral("平垫圈"), QStringLiteral("六角螺栓")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

// TEST_P bodies run only once their suite is instantiated, so a new fixture class needs its own
// such line.
TL_ENGINES(SalesQuotationWindow);

}  // namespace tl::test
