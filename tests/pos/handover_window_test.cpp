// The POS hand-over window driven offscreen: two lines saved as one document of their
// total, approval into the journal, the refusals of its checks, the save that replaces
// its lines or changes nothing, and its list.
#include "pos/handover_window.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "pos/pos_fixture.h"
#include "shell/data_modules.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QTest>

namespace tl::test {
namespace {

using tl::pos::Tfrm_pos_jk_zhu;

class HandoverWindowTest : public PosTest {
protected:
    Tfrm_pos_jk_zhu* open() {
        auto* w = qobject_cast<Tfrm_pos_jk_zhu*>(tl::shell::open_registered_window("Tfrm_pos_jk_zhu", nullptr));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void setCell(Tfrm_pos_jk_zhu* w, int column, const QVariant& value) {
        QAbstractItemModel* m = w->grid()->model();
        ASSERT_TRUE(m->setData(m->index(w->grid()->dataset()->recNo(), column), value));
    }
    static void line(Tfrm_pos_jk_zhu* w, const QString& account, const QString& method, double amount) {
        trigger(w, "Action_rowadd");
        setCell(w, 0, account);
        setCell(w, 1, method);
        setCell(w, 2, amount);
    }
    // A hand-over of 分店 with lines of 300 and 200, saved.
    QString saveTwoLines(Tfrm_pos_jk_zhu* w) {
        control<QComboBox>(w, "combox_jwid")->setCurrentText("分店");
        line(w, "现金", "转账", 300);
        line(w, "银行", "转账", 200);
        trigger(w, "Action_save");
        EXPECT_EQ(status(w), "保存成功");
        return control(w, "edit_dh")->text();
    }
    double journal(qint64 account) {
        return scalar("select coalesce(sum(je_r - je_c), 0) from va_rijirep where yw_kind='POS交款' and zhid=?",
                      {account})
            .toDouble();
    }
};

// Enter in the outlet starts the lines: the first one, at its account.
TEST_P(HandoverWindowTest, EnterInTheOutletStartsTheLines) {
    Tfrm_pos_jk_zhu* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* outlet = control<QComboBox>(w, "combox_jwid");
    outlet->setCurrentText("分店");
    outlet->setFocus();
    QTest::keyClick(outlet, Qt::Key_Return);
    EXPECT_TRUE(w->grid()->hasFocus());
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), 0);
}

TEST_P(HandoverWindowTest, TwoLinesSaveAsOneDocumentOfTheirTotalAndApprovalBringsThemIntoTheJournal) {
    ScriptedMessages script;
    Tfrm_pos_jk_zhu* w = open();
    const QString dh = saveTwoLines(w);
    EXPECT_TRUE(dh.startsWith("PJ"));
    EXPECT_EQ(scalar("select count(*) from pos_jk_zhu").toInt(), 1);
    EXPECT_EQ(scalar("select je from pos_jk_zhu where dh=?", {dh}).toDouble(), 500);
    EXPECT_EQ(scalar("select jwid from pos_jk_zhu where dh=?", {dh}).toLongLong(), branch);
    EXPECT_EQ(
        scalar("select count(*) from pos_jk_mx where dh=? and bmid=? and sellid=?", {dh, department, employee}).toInt(),
        2);

    // Saving again replaces the lines; reopened, the document shows its outlet.
    trigger(w, "Action_save");
    EXPECT_EQ(scalar("select count(*) from pos_jk_mx where dh=?", {dh}).toInt(), 2);
    trigger(w, "Action_add");
    control(w, "edit_dh")->setText(dh);
    w->Action_showExecute();
    EXPECT_EQ(control<QComboBox>(w, "combox_jwid")->currentText(), "分店");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 2);

    EXPECT_EQ(journal(cash), 0) << "an open hand-over moves no money";
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核成功");
    EXPECT_EQ(control(w, "Edit_shid")->text(), tl::shell::cur_username) << "the approval shows at once";
    EXPECT_EQ(journal(cash), 300);
    EXPECT_EQ(journal(bank), 200);
    EXPECT_FALSE(w->findChild<QAction*>("Action_rowadd")->isEnabled());

    script.answer(true);
    trigger(w, "tb_bit_shf");
    EXPECT_EQ(status(w), "反审核成功");
    EXPECT_TRUE(control(w, "Edit_shid")->text().isEmpty()) << "the reverse approval shows at once";
    EXPECT_EQ(journal(cash), 0);
}

// An amount typed into a line's cell is stored as typed, decimals and all.
TEST_P(HandoverWindowTest, ATypedAmountIsStoredWithItsDecimals) {
    ScriptedMessages script;
    Tfrm_pos_jk_zhu* w = open();
    control<QComboBox>(w, "combox_jwid")->setCurrentText("分店");
    trigger(w, "Action_rowadd");  // a new line's amount starts as a whole 0
    setCell(w, 0, "现金");
    setCell(w, 1, "转账");
    type_and_enter(*w->grid(), 0, "je", "120.5");
    trigger(w, "Action_save");
    ASSERT_EQ(status(w), "保存成功");
    const QString dh = control(w, "edit_dh")->text();
    EXPECT_EQ(scalar("select je from pos_jk_mx where dh=?", {dh}).toDouble(), 120.5);
    EXPECT_EQ(scalar("select je from pos_jk_zhu where dh=?", {dh}).toDouble(), 120.5);
}

// Each refusal names what is wrong and stores nothing.
TEST_P(HandoverWindowTest, ARefusedSaveStoresNothing) {
    struct Case {
        const char* outlet;
        const char* account;
        const char* expected;
    };
    exec(
        "insert into csys_wd (id, pid, code, name, caption, bit_en) values (4, 1, '100102', '停用店', '100102-停用店', "
        "0)");
    const Case cases[] = {
        {"", "现金", "交款网点为空或不正确,请重新选择"},
        {"停用店", "现金", "交款网点为空或不正确,请重新选择"},
        {"分店", "现", "账户为空或不正确,请重新选择"},
    };
    ScriptedMessages script;
    for (const Case& c : cases) {
        Tfrm_pos_jk_zhu* w = open();
        trigger(w, "Action_add");
        control<QComboBox>(w, "combox_jwid")->setCurrentText(c.outlet);
        line(w, c.account, "转账", 100);
        trigger(w, "Action_save");
        EXPECT_EQ(status(w), c.expected) << c.outlet << c.account;
        script.answer(true);  // closing asks before it gives up the typed line, which goes
        w->close();
        EXPECT_EQ(script.texts().last(), "数据已修改，是否放弃修改？");
    }
    EXPECT_EQ(scalar("select count(*) from pos_jk_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from pos_jk_mx").toInt(), 0);
}

// A save the server refuses halfway (an amount beyond the column) keeps the lines stored
// before it: the delete and the inserts are one transaction.
TEST_P(HandoverWindowTest, ASaveRefusedHalfwayKeepsTheStoredLines) {
    ScriptedMessages script;
    Tfrm_pos_jk_zhu* w = open();
    const QString dh = saveTwoLines(w);
    setCell(w, 2, 1e20);
    trigger(w, "Action_save");
    EXPECT_TRUE(status(w).startsWith("保存失败：")) << "with the server's reason: " << status(w).toStdString();
    EXPECT_EQ(scalar("select count(*) from pos_jk_mx where dh=?", {dh}).toInt(), 2);
    EXPECT_EQ(scalar("select je from pos_jk_zhu where dh=?", {dh}).toDouble(), 500);
}

TEST_P(HandoverWindowTest, ApprovalWithAnEditNotSavedIsRefused) {
    ScriptedMessages script;
    Tfrm_pos_jk_zhu* w = open();
    const QString dh = saveTwoLines(w);
    setCell(w, 2, 250);
    trigger(w, "Action_en");
    EXPECT_EQ(script.texts(), QStringList{"数据已修改，请先保存后再审核! "});
    EXPECT_EQ(scalar("select bit_en from pos_jk_zhu where dh=?", {dh}).toInt(), 0);
}

// The list shows a hand-over once however many lines it has, and only those made in the
// operator's outlet or below it.
TEST_P(HandoverWindowTest, TheListShowsEachHandoverOnceWithinTheOperatorsOutlets) {
    ScriptedMessages script;
    const QString dh = saveTwoLines(open());
    exec("insert into pos_jk_zhu (dh, jwid, je, wid, uid) values ('PJX', ?, 10, ?, 1)", {remote, remote});
    exec("insert into pos_jk_mx (dh, zhid, fsid, je) values ('PJX', ?, ?, 10)", {cash, method});
    QWidget* list = tl::shell::open_registered_window("Tfrm_pos_jk_select", nullptr);
    ASSERT_NE(list, nullptr);
    tl::db::Dataset& rows = tl::shell::module_dataset("DM_POS", "adoq_pos_jk_select");
    ASSERT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.field("dh").asString(), dh);
    EXPECT_EQ(rows.field("jwd").asString(), "分店");
    control<QComboBox>(list, "combox_zhid")->setCurrentText("银行");
    trigger(list, "Action_select");
    EXPECT_EQ(rows.recordCount(), 1);
}

TL_ENGINES(HandoverWindowTest);

}  // namespace
}  // namespace tl::test
