// The expense window driven offscreen: kinds picked by code, amounts that move the
// account and amounts that do not, and the total the document keeps.
#include "money/other_money_window.h"
#include "money/money_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tl::test {
namespace {

using tl::money::OtherMoneyWindow;

class OtherMoneyWindowTest : public MoneyTest {
protected:
    static void setCell(OtherMoneyWindow* w, int column, const QVariant& value) {
        QAbstractItemModel* m = w->grid()->model();
        ASSERT_TRUE(m->setData(m->index(w->grid()->dataset()->recNo(), column), value));
    }
    // A new line of the kind typed in its code cell, taken by Enter.
    static void line(OtherMoneyWindow* w, const QString& code, double amount) {
        trigger(w, "Action_rowadd");
        setCell(w, 0, code);
        w->grid()->setCurrentIndex(w->grid()->model()->index(w->grid()->dataset()->recNo(), 0));
        QTest::keyClick(w->grid(), Qt::Key_Return);
        setCell(w, 2, amount);
    }
};

TEST_P(OtherMoneyWindowTest, AnExpenseOfALineThatMovesTheAccountAndOneThatDoesNot) {
    ScriptedMessages script;
    auto* w = qobject_cast<OtherMoneyWindow*>(tl::shell::open_registered_window("Tfrm_a_fykz_zhu", nullptr));
    ASSERT_NE(w, nullptr);
    control<QComboBox>(w, "combox_kid")->setCurrentText("K01-华南商行");
    control<QComboBox>(w, "combox_zhid")->setCurrentText("银行");
    control<QComboBox>(w, "combox_fsid")->setCurrentText("转账");
    line(w, "1002", 100);
    EXPECT_EQ(w->grid()->dataset()->field("kind_name").asString(), "费用开支");
    line(w, "费用", 50);
    tl::db::Dataset& lines = *w->grid()->dataset();  // 影响账户 unticked
    lines.edit();
    lines.setValue("bit_zh", 0);
    lines.post();
    line(w, "其他收入", 10);  // an income kind is no expense
    EXPECT_EQ(script.texts(), QStringList{"费用类别不存在，请重新录入！"});
    trigger(w, "Action_rowdel");

    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "保存成功");
    const QString dh = control(w, "edit_dh")->text();
    EXPECT_TRUE(dh.startsWith("FY"));
    EXPECT_EQ(scalar("select je from a_fykz_zhu where dh=?", {dh}).toDouble(), 150);
    EXPECT_EQ(scalar("select sum(je) from a_fykz_mx where dh=? and bit_zh=1", {dh}).toDouble(), 100);
    EXPECT_EQ(scalar("select kid from a_fykz_zhu where dh=?", {dh}).toLongLong(), customer);

    // Saving again replaces the lines, in one go.
    trigger(w, "Action_save");
    EXPECT_EQ(scalar("select count(*) from a_fykz_mx where dh=?", {dh}).toInt(), 2);
    EXPECT_EQ(scalar("select je from a_fykz_zhu where dh=?", {dh}).toDouble(), 150);

    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核成功");
    EXPECT_EQ(balance("银行"), -100) << "the line that does not move the account leaves it";
}

// An unknown customer is refused, never saved as none.
TEST_P(OtherMoneyWindowTest, AnUnknownCustomerIsRefused) {
    ScriptedMessages script;
    auto* w = qobject_cast<OtherMoneyWindow*>(tl::shell::open_registered_window("Tfrm_a_fykz_zhu", nullptr));
    ASSERT_NE(w, nullptr);
    control<QComboBox>(w, "combox_kid")->setCurrentText("K01-华南商行");
    control<QComboBox>(w, "combox_zhid")->setCurrentText("银行");
    control<QComboBox>(w, "combox_fsid")->setCurrentText("转账");
    line(w, "1002", 100);
    control<QComboBox>(w, "combox_kid")->setCurrentText("华南");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "客户为空或不正确,请重新选择");
    EXPECT_EQ(scalar("select count(*) from a_fykz_zhu").toInt(), 0);
    control<QComboBox>(w, "combox_kid")->setCurrentText(QString());
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "保存成功") << "an expense need not name a customer";
    EXPECT_EQ(scalar("select kid from a_fykz_zhu").toInt(), 0);
}

// The keyboard alone: the kind taken by Enter, then an amount and a memo typed at once,
// each ended by one Enter, lose nothing; the memo's Enter starts the next line.
TEST_P(OtherMoneyWindowTest, TypingRightAfterAPickLosesNothing) {
    ScriptedMessages script;
    auto* w = qobject_cast<OtherMoneyWindow*>(tl::shell::open_registered_window("Tfrm_a_qtkx_zhu", nullptr));
    ASSERT_NE(w, nullptr);
    exec("insert into zl_qtkx (code, name, bit_en) values ('T9', '测试押金', 1)");
    control<QComboBox>(w, "combox_zhid")->setCurrentText("银行");
    control<QComboBox>(w, "combox_fsid")->setCurrentText("转账");
    line(w, "测试押金", 0);
    tl::ui::DataGrid* grid = w->grid();
    ASSERT_EQ(grid->currentColumn(), 2);
    for (const char* typed : {"25", "memo1"}) {
        for (const QChar c : QString::fromLatin1(typed)) {
            QWidget* editor = grid->indexWidget(grid->currentIndex());
            QTest::keyClick(editor ? editor : grid, c.toLatin1());
        }
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
    }
    EXPECT_DOUBLE_EQ(grid->dataset()->value(0, "je").toDouble(), 25);
    EXPECT_EQ(grid->dataset()->value(0, "memo").toString(), "memo1");
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(' ').toStdString();
    script.answer(true);  // typed and not saved: closing asks before it drops the line
    w->close();
}

// Other funds: the people offered are the department's; the refusals name the member.
TEST_P(OtherMoneyWindowTest, OtherFundsOfferTheDepartmentsPeopleAndNameThemselves) {
    exec("insert into zl_bumen (name, bit_en) values ('仓储部', 1)");
    const qint64 store = scalar("select autoid from zl_bumen where name='仓储部'").toLongLong();
    exec("insert into zl_yg (y_code, y_name, y_wid, y_bid, bit_en) values ('Y09', '李仓', 1, ?, 1)", {store});
    ScriptedMessages script;
    auto* w = qobject_cast<OtherMoneyWindow*>(tl::shell::open_registered_window("Tfrm_a_qtkx_zhu", nullptr));
    ASSERT_NE(w, nullptr);
    auto* people = control<QComboBox>(w, "Combox_sellid");
    control<QComboBox>(w, "Combox_bmid")->setCurrentText("仓储部");
    ASSERT_EQ(people->count(), 1);
    EXPECT_EQ(people->itemText(0), "李仓");
    control<QComboBox>(w, "combox_zhid")->setCurrentText("银行");
    control<QComboBox>(w, "combox_fsid")->setCurrentText("转账");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "请录入其他款项信息后再保存");
}

TL_ENGINES(OtherMoneyWindowTest);

}  // namespace
}  // namespace tl::test
