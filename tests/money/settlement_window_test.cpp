// The settlement window driven offscreen by objectName: receiving from a customer against
// a delivery, the refusal of settling more than it owes, and a partner change.
#include "money/money_fixture.h"
#include "money/settlement_windows.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/admin/period_close.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tl::test {
namespace {

using tl::money::SettlementWindow;

class SettlementWindowTest : public MoneyTest {
protected:
    void SetUp() override {
        MoneyTest::SetUp();
        if (IsSkipped()) return;
        exec(
            "insert into jxc_xs_ck_zhu (dh, rq, kid, wid, uid, bit_en, ys_je, ws_je)"
            " values ('XC001', '2026-03-10 09:00:00', ?, 1, 1, 1, 1000, 1000)",
            {customer});
    }
    SettlementWindow* open() {
        auto* w = qobject_cast<SettlementWindow*>(tl::shell::open_registered_window("Tfrm_jxc_xs_ss_zhu", nullptr));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void setCell(SettlementWindow* w, int column, const QVariant& value) {
        QAbstractItemModel* m = w->grid()->model();
        ASSERT_TRUE(m->setData(m->index(w->grid()->dataset()->recNo(), column), value));
    }
    // A receipt into the bank of the customer, and a line with XC001 typed and Enter pressed.
    static void typeSource(SettlementWindow* w) {
        control<QComboBox>(w, "combox_kid")->setCurrentText("K01-华南商行");
        control<QComboBox>(w, "combox_bit_yf")->setCurrentText("应收冲款");
        control<QComboBox>(w, "combox_zhid")->setCurrentText("银行");
        control<QComboBox>(w, "combox_fsid")->setCurrentText("转账");
        trigger(w, "Action_rowadd");
        setCell(w, 0, "XC001");
        w->grid()->setCurrentIndex(w->grid()->model()->index(w->grid()->dataset()->recNo(), 0));
        QTest::keyClick(w->grid(), Qt::Key_Return);
    }
    // A receipt into the bank: the customer, the type, a line for XC001 taken by Enter in
    // its first cell (which proposes what XC001 still owes, `owed`), and the amount received.
    static void receive(SettlementWindow* w, double amount, double owed = 1000) {
        typeSource(w);
        EXPECT_EQ(w->grid()->dataset()->field("fk_je").asDouble(), owed) << "the outstanding amount is proposed";
        setCell(w, 8, amount);
    }
    double outstanding() { return scalar("select ws_je from jxc_xs_ck_zhu where dh='XC001'").toDouble(); }
};

TEST_P(SettlementWindowTest, ReceiveFromACustomerNoMoreThanTheDeliveryOwes) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    receive(w, 600);
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "保存成功");
    const QString first = control(w, "edit_dh")->text();
    EXPECT_TRUE(first.startsWith("SS"));
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核成功");
    EXPECT_EQ(control(w, "Edit_shid")->text(), tl::shell::cur_username) << "the approval shows at once";
    EXPECT_FALSE(control(w, "Edit_shrq")->text().isEmpty());
    EXPECT_EQ(outstanding(), 400);
    EXPECT_EQ(balance("银行"), 600);
    EXPECT_FALSE(w->actions()->action("Action_save")->isEnabled());

    trigger(w, "Action_add");
    receive(w, 500, 400);
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "保存成功");
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_TRUE(status(w).startsWith("审核失败,请重新操作：") && status(w).size() > 12)
        << "the server's reason follows: " << status(w).toStdString();
    EXPECT_EQ(outstanding(), 400);

    control(w, "edit_dh")->setText(first);
    w->Action_showExecute();
    script.answer(true);
    trigger(w, "tb_bit_shf");
    EXPECT_EQ(status(w), "反审核成功");
    EXPECT_EQ(outstanding(), 1000);
    EXPECT_EQ(balance("银行"), 0);
    EXPECT_EQ(script.texts(), (QStringList{"真的要审核吗？请确认数据是否正确", "真的要审核吗？请确认数据是否正确",
                                           "真的要反审核吗？请确认数据是否正确"}));
}

// An approved settlement's lines take nothing typed and Enter adds none; reversed, they
// take what is typed again.
TEST_P(SettlementWindowTest, AnApprovedSettlementsLinesAreReadOnly) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    receive(w, 600);
    trigger(w, "Action_save");
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    tl::ui::DataGrid* lines = w->grid();
    const auto typeIntoAmount = [lines] {
        lines->setFocus();
        lines->setCurrentIndex(lines->model()->index(0, 8));
        QTest::keyClick(lines, '5');
        return lines->indexWidget(lines->currentIndex()) != nullptr;
    };
    EXPECT_FALSE(typeIntoAmount());
    lines->setCurrentIndex(lines->model()->index(0, lines->model()->columnCount() - 1));
    QTest::keyClick(lines, Qt::Key_Return);
    EXPECT_EQ(lines->dataset()->recordCount(), 1);
    EXPECT_FALSE(lines->dataset()->hasPendingChanges());

    script.answer(true);
    trigger(w, "tb_bit_shf");
    ASSERT_EQ(status(w), "反审核成功");
    EXPECT_TRUE(typeIntoAmount());
}

// A double click anywhere in the lines grid opens the list of documents to settle, in an
// empty grid too, where it makes the first line; the document taken fills it.
TEST_P(SettlementWindowTest, ADoubleClickOnTheEmptyGridOffersTheDocumentsToSettle) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    control<QComboBox>(w, "combox_kid")->setCurrentText("K01-华南商行");
    control<QComboBox>(w, "combox_bit_yf")->setCurrentText("应收冲款");
    control<QComboBox>(w, "combox_zhid")->setCurrentText("银行");
    control<QComboBox>(w, "combox_fsid")->setCurrentText("转账");
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 0);
    QTest::mouseDClick(w->grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join('|').toStdString();
    auto* candidates = w->findChild<tl::ui::DataGrid*>("DBGridEh_tishi");
    ASSERT_TRUE(candidates);
    ASSERT_TRUE(candidates->isVisibleTo(w));
    ASSERT_EQ(candidates->dataset()->recordCount(), 1);
    QTest::keyClick(candidates, Qt::Key_Return);
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(w->grid()->dataset()->field("yw_dh").asString(), "XC001");
    EXPECT_EQ(w->grid()->dataset()->field("fk_je").asDouble(), 1000);
}

// A new customer after lines were picked clears them once the operator agrees; saving
// a line that another customer's document would need is refused before anything is written.
TEST_P(SettlementWindowTest, AnotherCustomerClearsThePickedLinesAfterAsking) {
    exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K02', '北方商行', 2)");
    ScriptedMessages script;
    SettlementWindow* w = open();
    receive(w, 100);
    auto* partner = control<QComboBox>(w, "combox_kid");
    script.answer(false);
    partner->setCurrentText("K02-北方商行");
    emit partner->lineEdit()->editingFinished();
    EXPECT_EQ(partner->currentText(), "K01-华南商行");
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 1);

    {
        // The question takes the focus from the box, which reports its text again meanwhile:
        // still one question.
        tl::ui::MessageScript asking;
        int asked = 0;
        asking.unexpected = [partner, &asked](const tl::ui::Shown&) {
            if (++asked == 1) emit partner->lineEdit()->editingFinished();
        };
        partner->setCurrentText("K02-北方商行");
        emit partner->activated(partner->currentIndex());
        EXPECT_EQ(asking.texts(), QStringList{"更换客户将清空已录入的引用单据，是否继续？"});
    }
    script.answer(true);
    partner->setCurrentText("K02-北方商行");
    emit partner->lineEdit()->editingFinished();
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 0);
    EXPECT_EQ(script.texts(), QStringList(2, "更换客户将清空已录入的引用单据，是否继续？"));

    script.clear();
    trigger(w, "Action_rowadd");
    setCell(w, 0, "XC001");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "引用单号为空或不正确,请重新选择");
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ss_zhu").toInt(), 0);
}

// Settling against advances moves no money: the account and method go grey, still filled in.
TEST_P(SettlementWindowTest, SettlingAgainstAdvancesGreysTheAccountFields) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    auto* type = control<QComboBox>(w, "combox_bit_yf");
    for (const auto& [chosen, grey] : {std::pair{"预收冲应收", true}, {"应收冲款", false}}) {
        type->setCurrentText(chosen);
        for (const char* box : {"combox_zhid", "combox_fsid"}) {
            EXPECT_EQ(control<QComboBox>(w, box)->styleSheet().contains("background"), grey) << chosen << box;
            EXPECT_TRUE(control<QComboBox>(w, box)->isEnabled()) << chosen << box;
        }
    }
}

// The list shows a settlement of two lines once, with what its lines pay, and opens it.
TEST_P(SettlementWindowTest, TheListShowsASettlementOnceAndOpensIt) {
    exec(
        "insert into jxc_xs_ck_zhu (dh, rq, kid, wid, uid, bit_en, ys_je, ws_je)"
        " values ('XC002', '2026-03-10 09:00:00', ?, 1, 1, 1, 500, 500)",
        {customer});
    ScriptedMessages script;
    SettlementWindow* w = open();
    receive(w, 600);
    trigger(w, "Action_rowadd");
    setCell(w, 0, "XC002");
    w->grid()->setCurrentIndex(w->grid()->model()->index(w->grid()->dataset()->recNo(), 0));
    QTest::keyClick(w->grid(), Qt::Key_Return);
    trigger(w, "Action_save");
    const QString dh = control(w, "edit_dh")->text();
    trigger(w, "Action_add");

    QWidget* list = tl::shell::open_registered_window("Tfrm_jxc_xs_ss_select", nullptr);
    ASSERT_NE(list, nullptr);
    trigger(list, "Action_select");
    auto* rows = list->findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset();
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->field("je").asDouble(), 1100);
    trigger(list, "Action_ok");
    EXPECT_EQ(control(w, "edit_dh")->text(), dh);
    EXPECT_EQ(w->grid()->dataset()->recordCount(), 2);
    EXPECT_EQ(control<QComboBox>(w, "combox_kid")->currentText(), "K01-华南商行");
}

// A delivery settled in full is no longer offered while 不显示已结清引入单据 is ticked;
// unticked, it is, with nothing left to pay, and a payment typed over that is refused at
// approval.
TEST_P(SettlementWindowTest, AFullySettledDeliveryIsOfferedOnlyWhenAskedForAndTakesNoMore) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    receive(w, 1000);
    trigger(w, "Action_save");
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    ASSERT_EQ(outstanding(), 0);

    trigger(w, "Action_add");
    script.clear();
    typeSource(w);
    EXPECT_EQ(script.texts(), QStringList{"引用单号不存在，请重新录入！"});
    trigger(w, "Action_rowdel");
    control<QCheckBox>(w, "CheckBox1")->setChecked(false);
    script.clear();
    receive(w, 10, 0);
    EXPECT_EQ(script.texts(), QStringList{});
    EXPECT_EQ(w->grid()->dataset()->field("ss_je").asDouble(), 1000);
    trigger(w, "Action_save");
    ASSERT_EQ(status(w), "保存成功");
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_TRUE(status(w).contains("超过未结金额10")) << status(w).toStdString();
    EXPECT_EQ(outstanding(), 0);
    EXPECT_EQ(balance("银行"), 1000);
}

// Down in a line's first cell offers the documents of the last look-up read afresh: a
// delivery settled meanwhile shows what it still owes, and taking it proposes that.
TEST_P(SettlementWindowTest, DownOffersWhatTheDocumentsOweNow) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    typeSource(w);
    ASSERT_EQ(w->grid()->dataset()->field("fk_je").asDouble(), 1000);
    exec("update jxc_xs_ck_zhu set ss_je=600, ws_je=400 where dh='XC001'");
    tl::ui::DataGrid* lines = w->grid();
    lines->setFocus();
    lines->setCurrentIndex(lines->model()->index(0, 0));
    QTest::keyClick(lines, Qt::Key_Down);
    auto* candidates = w->findChild<tl::ui::DataGrid*>("DBGridEh_tishi");
    ASSERT_TRUE(candidates->isVisibleTo(w));
    ASSERT_EQ(candidates->dataset()->recordCount(), 1);
    EXPECT_EQ(candidates->dataset()->field("ws_je").asDouble(), 400);
    QTest::keyClick(candidates, Qt::Key_Return);
    EXPECT_EQ(lines->dataset()->field("ws_je").asDouble(), 400);
    EXPECT_EQ(lines->dataset()->field("fk_je").asDouble(), 400);
    EXPECT_EQ(script.texts(), QStringList{});
}

// A saved settlement whose amount is typed over, the cell still open, is not approved
// until it is saved again: the approval would settle what the screen no longer shows.
TEST_P(SettlementWindowTest, AnEditLeftUnsavedStopsTheApproval) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    receive(w, 600);
    trigger(w, "Action_save");
    ASSERT_EQ(status(w), "保存成功");
    tl::test::type_into_column(*w->grid(), 0, "fk_je", "700");
    trigger(w, "Action_en");
    EXPECT_EQ(script.texts(), QStringList{"数据已修改，请先保存后再审核! "});
    EXPECT_EQ(scalar("select bit_en from jxc_xs_ss_zhu").toInt(), 0);
    trigger(w, "Action_save");
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核成功");
    EXPECT_EQ(outstanding(), 300);
}

// A month closed from the menu's dialog freezes the settlement dated in it and what it
// settled: its reversal says why and the delivery still owes what it owed; reopened, the
// reversal goes through.
TEST_P(SettlementWindowTest, AClosedMonthKeepsItsSettlementApproved) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    control<QDateEdit>(w, "dtp_rq")->setDate(QDate(2026, 3, 10));
    receive(w, 600);
    trigger(w, "Action_save");
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    exec("insert into csys_qijian (nian, yue, bit_en) values ('2026', '03', 1)");
    const auto closeOrReopen = [&](auto dialog) {
        dialog.template findChild<QDateEdit*>("dtp_rq")->setDate(QDate(2026, 3, 31));
        script.answer(true);
        dialog.template findChild<QPushButton*>("btn_ok")->click();
        EXPECT_EQ(script.texts().last(), "执行成功！");
    };
    closeOrReopen(tl::shell::Tfrm_jiezhang(nullptr));
    script.answer(true);
    trigger(w, "tb_bit_shf");
    EXPECT_EQ(status(w), "反审核失败,请重新操作：本数据已经结帐，如要操作请进行反结帐。");
    EXPECT_EQ(outstanding(), 400);
    closeOrReopen(tl::shell::Tfrm_jiezhang_fan(nullptr));
    script.answer(true);
    trigger(w, "tb_bit_shf");
    EXPECT_EQ(status(w), "反审核成功");
    EXPECT_EQ(outstanding(), 1000);
}

// A settlement dated before the current accounting period is not taken back, whatever its
// month in an earlier year; one of the current period is.
TEST_P(SettlementWindowTest, ReverseApprovalBeforeTheCurrentPeriodIsRefused) {
    ScriptedMessages script;
    SettlementWindow* w = open();
    control<QDateEdit>(w, "dtp_rq")->setDate(QDate(2026, 3, 10));
    receive(w, 600);
    trigger(w, "Action_save");
    ASSERT_EQ(status(w), "保存成功");
    script.answer(true);
    trigger(w, "Action_en");
    ASSERT_EQ(status(w), "审核成功");
    exec("insert into csys_qijian (nian, yue, bit_en) values ('2026', '04', 1)");
    const struct {
        const char* year;
        const char* month;
        bool refused;
    } periods[] = {{"2026", "04", true}, {"2027", "01", true}, {"2026", "03", false}};
    for (const auto& p : periods) {
        SCOPED_TRACE(std::string(p.year) + p.month);
        exec("update csys_qijian set nian=?, yue=?", {p.year, p.month});
        script.clear();
        if (!p.refused) script.answer(true);
        trigger(w, "tb_bit_shf");
        EXPECT_EQ(script.texts().value(0),
                  p.refused ? "本数据小于当前会计期间，无法反审核。" : "真的要反审核吗？请确认数据是否正确");
        EXPECT_EQ(outstanding(), p.refused ? 400 : 1000);
    }
}

TL_ENGINES(SettlementWindowTest);

}  // namespace
}  // namespace tl::test
