// The bank transfer window driven offscreen: money moved between two accounts, never
// from an account into itself, on the window and on the server alike.
#include "money/bank_window.h"
#include "money/money_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tl::test {
namespace {

using tl::money::Tfrm_a_bank_zhu;

class BankWindow : public MoneyTest {
protected:
    static void transfer(QWidget* w, const QString& from, const QString& to, const QString& amount) {
        control<QComboBox>(w, "combox_zhid_c")->setCurrentText(from);
        control<QComboBox>(w, "combox_zhid_r")->setCurrentText(to);
        control(w, "edit_je")->setText(amount);
    }
};

TEST_P(BankWindow, MoveMoneyBetweenTwoAccounts) {
    ScriptedMessages script;
    auto* w = qobject_cast<Tfrm_a_bank_zhu*>(tl::shell::open_registered_window("Tfrm_a_bank_zhu", nullptr));
    ASSERT_NE(w, nullptr);
    transfer(w, "现金", "现金", "300");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "转出帐号和转入账户不能相同");
    transfer(w, "现金", "银行", "三百");
    trigger(w, "Action_save");
    EXPECT_EQ(status(w), "金额格式为0.00");
    EXPECT_EQ(scalar("select count(*) from a_bank_zhu").toInt(), 0);

    transfer(w, "现金", "银行", "300");
    QTest::keyClick(control<QComboBox>(w, "Combox_sellid"), Qt::Key_Return);  // Enter in 经办人员 saves
    EXPECT_EQ(status(w), "保存成功");
    const QString dh = control(w, "edit_dh")->text();
    EXPECT_TRUE(dh.startsWith("BK"));
    script.answer(true);
    trigger(w, "Action_en");
    EXPECT_EQ(status(w), "审核成功");
    EXPECT_EQ(scalar("select zhid_c from a_bank_zhu where dh=? and bit_en=1", {dh}).toLongLong(), cash);
    EXPECT_EQ(scalar("select zhid_r from a_bank_zhu where dh=?", {dh}).toLongLong(), bank);

    // Approved, the document is saved neither by 保存 nor by Enter.
    control(w, "edit_je")->setText("999");
    EXPECT_FALSE(w->actions()->action("Action_save")->isEnabled());
    QTest::keyClick(control<QComboBox>(w, "Combox_sellid"), Qt::Key_Return);
    EXPECT_EQ(scalar("select je from a_bank_zhu where dh=?", {dh}).toDouble(), 300);
}

// The account boxes show an account's usual name whole, whatever their items were when laid out.
TEST_P(BankWindow, TheAccountBoxesShowAWholeName) {
    ScriptedMessages script;
    QWidget* w = tl::shell::open_registered_window("Tfrm_a_bank_zhu", nullptr);
    ASSERT_NE(w, nullptr);
    w->show();
    QCoreApplication::processEvents();
    for (const char* name : {"combox_zhid_c", "combox_zhid_r"}) {
        auto* box = control<QComboBox>(w, name);
        EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("中国工商银行")) + 20) << name;
    }
}

// Money never moves from an account into itself: the server refuses it, whatever the window
// checked, and the document keeps the date it was saved with.
TEST_P(BankWindow, TheServerRefusesATransferIntoTheSameAccount) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QString dh =
        tl::db::call(c, "a_bank_zhu_dh",
                     tl::db::NamedArgs{
                         {"rq", "2026-03-10 23:59:59"}, {"wid", 1}, {"uid", tl::shell::cur_uid}, {"my_head", "BK"}})
            .output("dh")
            .toString();
    const auto save = [&](qint64 into) {
        tl::db::call(c, "a_bank_save",
                     tl::db::NamedArgs{{"dh", dh},
                                       {"rq", "2026-03-10 23:59:59"},
                                       {"fp_no", ""},
                                       {"zhaiyao", ""},
                                       {"je", 300},
                                       {"zhid_r", into},
                                       {"zhid_c", cash},
                                       {"bmid", department},
                                       {"sellid", employee}});
    };
    try {
        save(cash);
        ADD_FAILURE() << "saved into the account it came out of";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "转出帐号和转入账户不能相同");
    }
    save(bank);
    EXPECT_EQ(scalar("select rq from a_bank_zhu where dh=?", {dh}).toString().left(19).replace('T', ' '),
              "2026-03-10 23:59:59");
}

TL_ENGINES(BankWindow);

}  // namespace
}  // namespace tl::test
