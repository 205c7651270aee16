// The prepayment and advance lists and their editor, driven offscreen by objectName.
#include "money/prepayment_windows.h"
#include "money/money_fixture.h"
#include "money/prepayment_editor.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tl::test {
namespace {

using tl::money::PrepaymentEditor;
using tl::money::PrepaymentListWindow;

class PrepaymentWindows : public MoneyTest {
protected:
    // Opens a list by its registered class name. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value; a window of another type gives
    // null here and is reported by name.
    static PrepaymentListWindow* open(const QString& windowClass) {
        auto* w = qobject_cast<PrepaymentListWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(w, nullptr) << windowClass.toStdString();
        return w;
    }
    // Fills the editor as an operator types: partner, account, method, amount.
    static void fill(PrepaymentEditor& e, const QString& partner, const QString& amount) {
        control<QComboBox>(&e, "combox_kid")->setCurrentText(partner);
        control<QComboBox>(&e, "combox_zhid")->setCurrentText("银行");
        control<QComboBox>(&e, "combox_fsid")->setCurrentText("转账");
        control(&e, "Edit_je")->setText(amount);
        control(&e, "Edit_zhaiyao")->setText("订金");
    }
    // Fields read through this come from the list's current record, so the tests first make sure
    // how many rows there are.
    static tl::db::Dataset& rows(PrepaymentListWindow* list) { return *list->grid()->dataset(); }
};

// Paying a supplier: the editor numbers and saves the prepayment, approves it after
// asking, and the list shows it approved; the approved document's 确定 stays disabled.
TEST_P(PrepaymentWindows, PayASupplierInAdvance) {
    ScriptedMessages script;
    PrepaymentListWindow* list = open("Tfrm_jxc_cg_yf_zhu");
    // The first callable opens the modal editor and the second drives it while it is open; the
    // checks on the list come after it has closed.
    with_modal<PrepaymentEditor>([&] { trigger(list, "Action_add"); },
                                 [&](PrepaymentEditor& e) {
                                     fill(e, "G01-东方纸业", "800");
                                     click(&e, "btn_save");
                                     EXPECT_EQ(status(&e), "保存成功");
                                     EXPECT_TRUE(control(&e, "Edit_dh")->text().startsWith("CY"));
                                     // The answer has to be queued before the click, because the
                                     // approval asks its question while the click is still being
                                     // handled.
                                     script.answer(true);
                                     click(&e, "btn_en");
                                     EXPECT_EQ(status(&e), "审核成功");
                                     EXPECT_FALSE(control<QPushButton>(&e, "btn_save")->isEnabled());
                                 });
    // Exactly one message: the editor reports saving and approving in its status text, so only the
    // question goes through a message box.
    EXPECT_EQ(script.texts(), QStringList{"真的要审核吗？请确认数据是否正确"});
    // The new row is expected without triggering Action_select, so the list must pick it up once
    // the editor closes.
    ASSERT_EQ(rows(list).recordCount(), 1);
    EXPECT_EQ(rows(list).field("K_name").asString(), "G01-东方纸业");
    EXPECT_EQ(rows(list).field("je").asDouble(), 800);
    EXPECT_EQ(rows(list).field("bit_en").asInt(), 1);
    // Saving and then approving worked on one document; the approval did not number a second one.
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yf_zhu").toInt(), 1);

    // Drops the messages seen so far, so the next comparison holds only what the deletion says.
    script.clear();
    trigger(list, "Action_del");
    // The refusal comes in place of a confirmation, which is why no answer is queued for this
    // step.
    EXPECT_EQ(script.texts(), QStringList{"本单是审核过的数据，请反审核后才能删除。"});
    script.clear();
    script.answer(true);
    trigger(list, "tb_bit_shf");
    EXPECT_EQ(script.texts(), (QStringList{"真的反要审核吗？请确认数据是否正确", "反审核成功。"}));
    EXPECT_EQ(rows(list).field("bit_en").asInt(), 0);
}

// A partner text that names no partner is refused before anything is numbered or saved.
TEST_P(PrepaymentWindows, AnUnknownCustomerIsRefused) {
    ScriptedMessages script;
    PrepaymentListWindow* list = open("Tfrm_jxc_xs_ys_zhu");
    with_modal<PrepaymentEditor>([&] { trigger(list, "Action_add"); },
                                 [&](PrepaymentEditor& e) {
                                     // 华南 is only part of K01-华南商行; a fragment must not be taken
                                     // for the customer it occurs in.
                                     fill(e, "华南", "300");
                                     click(&e, "btn_save");
                                     EXPECT_EQ(status(&e), "客户为空或不正确,请重新选择");
                                     // Drawing a number stores a row at once, so an empty number
                                     // shows that the check ran before the procedure was called.
                                     EXPECT_TRUE(control(&e, "Edit_dh")->text().isEmpty());
                                     // With the partner now valid, the check gets as far as the
                                     // amount, and 三百 is not a number it accepts.
                                     fill(e, "K01-华南商行", "三百");
                                     click(&e, "btn_save");
                                     EXPECT_EQ(status(&e), "金额为空或不正确,请重新选择");
                                 });
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ys_zhu").toInt(), 0);
}

// In the prepayment editor Enter goes from the amount to the summary, where it saves.
TEST_P(PrepaymentWindows, EnterTakesThePrepaymentsAmountToItsSummaryAndSaves) {
    ScriptedMessages script;
    // Sends the key to whichever widget holds the focus, so the second press lands on the summary
    // only if the first one moved there.
    const auto pressEnter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    with_modal<PrepaymentEditor>([&] { trigger(open("Tfrm_jxc_cg_yf_zhu"), "Action_add"); },
                                 [&](PrepaymentEditor& e) {
                                     fill(e, "G01-东方纸业", "800");
                                     // QApplication::focusWidget() is null while no window of the
                                     // application is active, so the editor must be active before
                                     // a key is sent. A failed ASSERT here leaves only this
                                     // lambda, not the whole test.
                                     e.activateWindow();
                                     ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
                                     control(&e, "Edit_je")->setFocus();
                                     pressEnter();
                                     EXPECT_EQ(QApplication::focusWidget(), control(&e, "Edit_zhaiyao"));
                                     pressEnter();
                                     EXPECT_EQ(status(&e), "保存成功");
                                 });
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yf_zhu where je=800").toInt(), 1);
}

// In the advance editor Enter presses 确定, but never while the document is approved.
TEST_P(PrepaymentWindows, EnterSavesAnAdvanceOnlyWhileItMayBeSaved) {
    ScriptedMessages script;
    PrepaymentListWindow* list = open("Tfrm_jxc_xs_ys_zhu");
    with_modal<PrepaymentEditor>([&] { trigger(list, "Action_add"); },
                                 [&](PrepaymentEditor& e) {
                                     fill(e, "K01-华南商行", "300");
                                     // The key goes straight to the amount field, so this test
                                     // needs no active window or focus.
                                     QTest::keyClick(control(&e, "Edit_je"), Qt::Key_Return);
                                     EXPECT_EQ(status(&e), "保存成功");
                                 });
    const QString dh = scalar("select dh from jxc_xs_ys_zhu").toString();
    // Sets the flag directly in the table, without the approval procedure; the editor opened next
    // has to treat the document as approved.
    exec("update jxc_xs_ys_zhu set bit_en=1 where dh=?", {dh});
    with_modal<PrepaymentEditor>([&] { trigger(list, "Action_edit"); },
                                 [&](PrepaymentEditor& e) {
                                     EXPECT_EQ(control(&e, "Edit_dh")->text(), dh);
                                     control(&e, "Edit_je")->setText("999");
                                     QTest::keyClick(control(&e, "Edit_je"), Qt::Key_Return);
                                     EXPECT_NE(status(&e), "保存成功");
                                 });
    // Still the 300 saved first: neither the typed 999 nor the Enter reached the table.
    EXPECT_EQ(scalar("select je from jxc_xs_ys_zhu where dh=?", {dh}).toDouble(), 300);
}

// The advance list approves its current row with 审核 (the prepayment list has none); an
// approval the server refuses says why.
TEST_P(PrepaymentWindows, TheAdvanceListApprovesItsCurrentRow) {
    // The numbering call stores the row, and the update below gives it the account, method and
    // amount, so no editor is needed to prepare the document.
    const QString dh = callNamed("jxc_xs_ys_zhu_dh", {{"kid", customer},
                                                      {"rq", QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")},
                                                      {"wid", 1},
                                                      {"uid", tl::shell::cur_uid},
                                                      {"my_head", "XS"}})
                           .toString();
    exec("update jxc_xs_ys_zhu set zhid=?, fsid=?, je=80 where dh=?", {bank, method, dh});
    ScriptedMessages script;
    // Prepayments are approved inside their editor, so their list must not have this action at
    // all.
    EXPECT_EQ(open("Tfrm_jxc_cg_yf_zhu")->findChild<QAction*>("tb_bit_en"), nullptr);
    PrepaymentListWindow* list = open("Tfrm_jxc_xs_ys_zhu");
    ASSERT_EQ(rows(list).recordCount(), 1);
    script.answer(true);
    trigger(list, "tb_bit_en");
    EXPECT_EQ(scalar("select bit_en from jxc_xs_ys_zhu where dh=?", {dh}).toInt(), 1);
    // Unlike the editor, the list announces success in a message box, so two texts are expected:
    // the question and the result.
    EXPECT_EQ(script.texts(), (QStringList{"真的要审核吗？请确认数据是否正确", "审核成功"}));
}

// The class filter takes the chosen class alone: not the classes below it, nor a class whose
// code merely ends the same; 删除 on an empty list says there is nothing to delete.
TEST_P(PrepaymentWindows, TheClassFilterTakesTheClassAlone) {
    // The two codes are traps for the filter on 1001: 100101 starts with it, as a class below it
    // does, and 901001 ends with it. A prefix match would let G02 through, a suffix match G03.
    exec("insert into zl_qy (pid, code, name, bit_gys) values (1, '100101', '纸品', 1)");
    exec("insert into zl_qy (pid, code, name, bit_gys) values (0, '901001', '外地', 1)");
    const struct {
        const char* code;
        const char* name;
        const char* klass;
    } partners[] = {{"G02", "纸品一厂", "100101"}, {"G03", "外地一厂", "901001"}};
    for (const auto& p : partners) {
        // Looks up the class id by its code while inserting; a code matching no class would insert
        // no supplier.
        exec("insert into zl_qy_gys (K_code, K_name, qyid) select ?, ?, autoid from zl_qy where code=?",
             {p.code, p.name, p.klass});
        const qint64 kid = scalar("select autoid from zl_qy_gys where K_code=?", {p.code}).toLongLong();
        const QString dh =
            callNamed("jxc_cg_yf_zhu_dh", {{"kid", kid},
                                           {"rq", QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss")},
                                           {"wid", 1},
                                           {"uid", tl::shell::cur_uid},
                                           {"my_head", "CY"}})
                .toString();
        exec("update jxc_cg_yf_zhu set zhid=?, fsid=?, je=1 where dh=?", {bank, method, dh});
    }
    ScriptedMessages script;
    PrepaymentListWindow* list = open("Tfrm_jxc_cg_yf_zhu");
    // Both documents show before a class is chosen, so the smaller counts below are the filter's
    // doing.
    EXPECT_EQ(rows(list).recordCount(), 2);
    control<QComboBox>(list, "combox_qyid")->setCurrentText("100101-纸品");
    trigger(list, "Action_select");
    ASSERT_EQ(rows(list).recordCount(), 1);
    EXPECT_EQ(rows(list).field("K_name").asString(), "G02-纸品一厂");

    // Neither supplier belongs to 1001 itself, so the right answer is an empty list, which the
    // deletion check then uses.
    control<QComboBox>(list, "combox_qyid")->setCurrentText("1001-供应商");
    trigger(list, "Action_select");
    EXPECT_EQ(rows(list).recordCount(), 0);
    trigger(list, "Action_del");
    // The whole test produces this one message: with no rows, the deletion stops before asking for
    // confirmation.
    EXPECT_EQ(script.texts(), QStringList{"列表中没有单据，没有可删除的数据。"});
}

TL_ENGINES(PrepaymentWindows);

}  // namespace
}  // namespace tl::test
