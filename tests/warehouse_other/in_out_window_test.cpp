// The other receipt and the other issue driven through their windows: the issue at the
// system cost or at its typed prices, the header's refusals, the import window.
#include "platform/ui/messages.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "warehouse/other_inout_windows.h"
#include "warehouse_other/in_out_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using InOutWindows = InOutTest;

// Batches of 2 at 5 and 3 at 6; an issue of 4 takes the first and 2 of the second. Ticked,
// the line costs what it took (2×5 + 2×6 = 22); cleared, it keeps its typed price. Either
// way the ledger books the batches' cost and leaves them at 0 and 1.
TEST_P(InOutWindows, IssuesAtTheSystemCostWhenTickedAndAtTheTypedPriceWhenNot) {
    const struct {
        bool systemCost;
        double amount;
        double price;
    } cases[] = {{true, 22, 5.5}, {false, 36, 9}};
    for (const auto& c : cases) {
        exec("delete from jxc_kucun_xh");
        exec("delete from jxc_kucun");
        exec("update zl_hp set kc_sl=0");
        received(2, 5);
        received(3, 6);
        openFilled("Tfrm_jxc_qtchu_zhu", "其他出库");
        auto* systemCost = w->findChild<QCheckBox*>("CheckBox1");
        ASSERT_NE(systemCost, nullptr);
        EXPECT_EQ(systemCost->text(), "以系统成本价作为其他出库单价");
        EXPECT_TRUE(systemCost->isChecked()) << "ticked when the window opens";
        systemCost->setChecked(c.systemCost);
        addLine("A2", 4, 9);
        ASSERT_EQ(save(), "保存成功");
        const QString dh = text("edit_dh");
        EXPECT_TRUE(dh.startsWith("QC")) << dh.toStdString();
        approve();
        ASSERT_EQ(w->statusText(), "审核成功") << c.systemCost;
        EXPECT_EQ(scalar("select h_je from jxc_qtchu_mx where dh=?", {dh}).toDouble(), c.amount);
        EXPECT_EQ(scalar("select h_dj from jxc_qtchu_mx where dh=?", {dh}).toDouble(), c.price);
        EXPECT_EQ(scalar("select ys_je from jxc_qtchu_zhu where dh=?", {dh}).toDouble(), c.amount);
        EXPECT_EQ(scalar("select sum(sl * h_dj) from jxc_kucun_xh where dh=?", {dh}).toDouble(), 22);
        QStringList left;  // what each batch still holds, oldest first
        for (int batch : {0, 1})
            left << QString::number(scalar("select K.h_sl - K.h_sl_c from jxc_kucun K join zl_hp H on "
                                           "H.autoid=K.hid where H.h_code='A2' order by K.autoid limit 1 offset ?",
                                           {batch})
                                        .toDouble());
        EXPECT_EQ(left.join(','), "0,1");
    }
}

// The window tests no stock: the server refuses an issue of more than there is, and the
// panel says which line was short, so the operator knows what to mend. Nothing moves.
TEST_P(InOutWindows, AnIssueOfMoreThanTheStockIsRefusedNamingTheLine) {
    received(2, 5);
    openFilled("Tfrm_jxc_qtchu_zhu", "其他出库");
    addLine("A2", 3, 9);
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核失败,请重新操作：A2" + scalar("select h_name from zl_hp where h_code='A2'").toString() +
                                   "库存不够。");
    EXPECT_EQ(scalar("select bit_en from jxc_qtchu_zhu where dh=?", {text("edit_dh")}).toInt(), 0);
    EXPECT_EQ(scalar("select sum(h_sl - h_sl_c) from jxc_kucun").toDouble(), 2);
}

// An empty reason or in/out kind refuses the pick of goods with a box, and the save of a
// document that has its lines with the text of the save's check; nothing is stored.
TEST_P(InOutWindows, RefusesAMissingReasonOrInOutKind) {
    const struct {
        const char* window;
        const char* inOutKind;
        bool emptyReason;  // else the in/out kind is left empty
        const char* pickRefusal;
        const char* saveRefusal;
    } cases[] = {
        {"Tfrm_jxc_qtru_zhu", "其他入库", false, "入库方式为空！", "入库方式为空或不正确,请重新选择"},
        {"Tfrm_jxc_qtru_zhu", "其他入库", true, "原因/摘要不能为空！", "原因/摘要不能为空,请重新录入"},
        {"Tfrm_jxc_qtchu_zhu", "其他出库", false, "出库方式为空！", "出库方式为空或不正确,请重新选择"},
        {"Tfrm_jxc_qtchu_zhu", "其他出库", true, "原因/摘要不能为空！", "原因/摘要不能为空,请重新录入"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.window) + (c.emptyReason ? " reason" : " kind");
        openFilled(c.window, c.inOutKind);
        const auto empty = [&] {
            if (c.emptyReason) setReason({});
            else choose("combox_churuid", {});
        };
        empty();
        {
            ScriptedMessages script;
            run("Action_rowadd");
            typeAndEnter("h_code", "A2");
            ASSERT_EQ(script.texts().size(), 1) << name;
            EXPECT_EQ(script.texts()[0], c.pickRefusal) << name;
        }
        EXPECT_TRUE(line(0, "h_code").isEmpty()) << name;
        openFilled(c.window, c.inOutKind);
        addLine("A2", 1, 3);
        ASSERT_EQ(line(0, "h_code"), "A2") << name;
        empty();
        EXPECT_EQ(save(), c.saveRefusal) << name;
        EXPECT_TRUE(text("edit_dh").isEmpty()) << name;
    }
    EXPECT_EQ(
        scalar("select count(*) from jxc_qtru_zhu").toInt() + scalar("select count(*) from jxc_qtchu_zhu").toInt(), 0);
}

// A new other receipt or issue names no department or employee until the operator picks them.
TEST_P(InOutWindows, ANewDocumentPresetsNoDepartmentOrEmployee) {
    for (const char* window : {"Tfrm_jxc_qtru_zhu", "Tfrm_jxc_qtchu_zhu"}) {
        openWindow(window);
        EXPECT_EQ(text("combox_bmid"), "") << window;
        EXPECT_EQ(text("combox_sellid"), "") << window;
        closeWindow();
    }
}

// A header list shown empty offers its first item at the first press of Down, so the only
// issue kind of a set can be chosen with the keys; from a shown item Down moves to the next.
TEST_P(InOutWindows, DownInAnEmptyHeaderListPicksItsFirstItem) {
    openWindow("Tfrm_jxc_qtchu_zhu");
    int lists = 0;
    for (QComboBox* list : w->findChildren<QComboBox*>()) {
        if (!list->isEnabled() || list->count() == 0 || !list->currentText().isEmpty()) continue;
        ++lists;
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentText(), list->itemText(0)) << list->objectName().toStdString();
        if (list->count() > 1) {
            QTest::keyClick(list, Qt::Key_Down);
            EXPECT_EQ(list->currentText(), list->itemText(1)) << list->objectName().toStdString();
        }
    }
    EXPECT_GE(lists, 3) << "warehouse, in/out kind and department at least";
    closeWindow();
}

// A kind of the other way typed by hand is refused as well: the list offers only the kinds
// of its way, and a receipt under an issue kind would count its goods the wrong way round.
TEST_P(InOutWindows, RefusesAnInOutKindOfTheOtherWay) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他出库");
    addLine("A2", 1, 3);
    EXPECT_EQ(save(), "入库方式为空或不正确,请重新选择");
    EXPECT_TRUE(text("edit_dh").isEmpty());
}

// 选择出库单, a hidden item, opens the empty import window once; closing it closes it.
TEST_P(InOutWindows, TheImportWindowOpensEmptyAndCloses) {
    openWindow("Tfrm_jxc_qtru_zhu");
    run("Action_lk_kl");
    QPointer<tl::warehouse::Tfrm_jxc_qtru_chudh> importer = tl::warehouse::frm_jxc_qtru_chudh;
    ASSERT_FALSE(importer.isNull());
    EXPECT_EQ(importer->windowTitle(), "引入其他出库单");
    EXPECT_TRUE(importer->findChildren<QLineEdit*>().isEmpty());
    run("Action_lk_kl");
    EXPECT_EQ(tl::warehouse::frm_jxc_qtru_chudh.data(), importer.data()) << "one instance";
    importer->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tl::warehouse::frm_jxc_qtru_chudh.isNull());
}

TL_ENGINES(InOutWindows);

}  // namespace
}  // namespace tl::test
