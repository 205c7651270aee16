// The member windows driven offscreen by objectName, as their menu items open them: the
// points rules, the top-up list and its entry dialog, the birthday list, and the guard on
// the base queries an installation keeps in its settings files.
#include "members/birthday_list.h"
#include "members/members_fixture.h"
#include "members/points_rules_window.h"
#include "members/top_up_dialog.h"
#include "platform/db/dataset.h"
#include "platform/db/read_only_query.h"
#include "platform/ui/data_grid.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tl::test {
namespace {

class MemberWindows : public MembersTest {
protected:
    static tl::db::Dataset& rows(QWidget* w) { return *w->findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset(); }
    static QStringList column(QWidget* w, const char* field) {
        QStringList values;
        for (int r = 0; r < rows(w).recordCount(); ++r) values << rows(w).value(r, field).toString();
        return values;
    }
    // An approved top-up of 5 points and an open one of 7, dated today; their numbers.
    std::pair<QString, QString> twoTopUpsToday() {
        const QString approved = topUp(5, 5, cash);
        call("h_chong_en", approved);
        const QString open = topUp(7, 7, cash);
        exec("update h_chong set rq=?", {QDate::currentDate().toString("yyyy-MM-dd") + " 10:00:00"});
        return {approved, open};
    }
    // Finds the member by mobile in the entry dialog and takes it, as Enter twice does.
    static void pickMemberByMobile(tl::members::Tfrm_h_chong_mx& entry) {
        QTest::keyClicks(control(&entry, "Edit_lr"), "0001111");
        QTest::keyClick(control(&entry, "Edit_lr"), Qt::Key_Return);
        QTest::keyClick(entry.findChild<tl::ui::DataGrid*>("dbgrid_tishi"), Qt::Key_Return);
    }
    // The entry opened by the list's 增加, the member taken; `steps` run while it is shown.
    void withNewTopUp(QWidget* list, const std::function<void(tl::members::Tfrm_h_chong_mx&)>& steps) {
        with_modal<tl::members::Tfrm_h_chong_mx>([&] { trigger(list, "Action_add"); },
                                                 [&](tl::members::Tfrm_h_chong_mx& entry) {
                                                     pickMemberByMobile(entry);
                                                     steps(entry);
                                                 });
    }
};

// The table has no name column: the question names a rule by its amount and points.
TEST_P(MemberWindows, PointsRulesAskAboutARuleByItsAmountAndPoints) {
    exec("insert into h_jifen_set (je, fen, memo, bit_en) values (100, 10, '会员日', 1)");
    QWidget* w = open("Tfrm_h_jifen_set");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frm_h_jifen_set");
    ASSERT_EQ(rows(w).recordCount(), 2) << "the set's system row and the rule";
    ASSERT_TRUE(rows(w).locate("memo", "会员日"));
    EXPECT_EQ(rows(w).field("bit_name").asString(), "使用");
    ScriptedMessages script;
    script.answer(true);
    trigger(w, "Action_bit_en");
    EXPECT_EQ(script.texts(), (QStringList{"确定要停用:每100元积10分吗?", "设置成功！"}));
    EXPECT_EQ(scalar("select bit_en from h_jifen_set where memo='会员日'").toInt(), 0);

    script.clear();
    ASSERT_TRUE(rows(w).locate("autoid", 1));
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList{"本数据是系统数据，不能删除！"});
    EXPECT_EQ(scalar("select count(*) from h_jifen_set").toInt(), 2);
}

// A rule typed with the keyboard alone, each value ended by one Enter, is saved as typed and,
// not being the system's row, can be deleted.
TEST_P(MemberWindows, ARuleTypedWithEnterIsSavedAndCanBeDeleted) {
    QWidget* w = open("Tfrm_h_jifen_set");
    ASSERT_NE(w, nullptr);
    ScriptedMessages script;
    trigger(w, "Action_add");
    auto* grid = w->findChild<tl::ui::DataGrid*>("DBGridEh1");
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(rows(w).recNo(), 0));
    for (const char* typed : {"100", "5", "vip"}) {
        for (const char* c = typed; *c; ++c) {
            QWidget* editor = grid->indexWidget(grid->currentIndex());
            QTest::keyClick(editor ? editor : grid, *c);
        }
        QWidget* editor = grid->indexWidget(grid->currentIndex());
        QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
    }
    trigger(w, "Action_save");
    EXPECT_EQ(script.texts(), QStringList{"保存成功！"});
    EXPECT_EQ(scalar("select count(*) from h_jifen_set where je=100 and fen=5 and memo='vip'").toInt(), 1);
    ASSERT_TRUE(rows(w).locate("memo", "vip"));
    script.clear();
    script.answer(true);
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), (QStringList{"真的要执行此操作吗？", "执行成功！"}));
}

// A refused top-up takes no number; a valid one is numbered when saved and, approved,
// counts for the member.
TEST_P(MemberWindows, ATopUpIsNumberedOnlyOnceItsChecksPass) {
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    ScriptedMessages script;
    withNewTopUp(list, [&](tl::members::Tfrm_h_chong_mx& entry) {
        EXPECT_EQ(control(&entry, "Edit_h_code")->text(), "VIP001");
        control(&entry, "Edit_fen")->setText("abc");
        control(&entry, "Edit_je")->setText("300");
        click(&entry, "btn_save");
        EXPECT_EQ(control<QLabel>(&entry, "lb_err")->text(), "积分不是数值格式");
        EXPECT_TRUE(control(&entry, "Edit_dh")->text().isEmpty());
        EXPECT_EQ(scalar("select count(*) from h_chong").toInt(), 0);

        control(&entry, "Edit_fen")->setText("50");
        control<QComboBox>(&entry, "combox_zhid")->setCurrentText("现金");
        click(&entry, "btn_save");
        const QString dh = control(&entry, "Edit_dh")->text();
        EXPECT_EQ(dh, "HC" + QDate::currentDate().toString("yyyyMMdd") + "0001") << "the refusal used no number";
        click(&entry, "btn_en");
        EXPECT_EQ(control<QLabel>(&entry, "lb_err")->text(), "审核成功");
        EXPECT_FALSE(entry.findChild<QPushButton*>("btn_save")->isEnabled());
        EXPECT_FALSE(entry.findChild<QPushButton*>("btn_en")->isEnabled());
    });
    EXPECT_EQ(script.texts(), (QStringList{"保存成功！", "审核成功！"}));
    EXPECT_EQ(points(), 50);
    EXPECT_EQ(balance(cash), 300);
    EXPECT_EQ(column(list, "bit_name"), QStringList{"是"}) << "the list shows the top-up as approved";
}

// Enter goes 充积分 → 充金额 → 日期 and saves there, as 保存 does and under its right; with
// the date kept by the server's clock 充金额 saves at once. A save leaves the focus in
// 录入卡信息 for the next member; a refused one where it was.
TEST_P(MemberWindows, EnterGoesFromTheMoneyToTheDateAndSavesThere) {
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    const struct {
        const char* name;
        bool serverClock, mayAdd;
        QStringList focus;  // after each Enter from 充积分
        QString said;
        int saved;
    } cases[] = {
        {"the local date", false, true, {"Edit_je", "dtp_rq", "Edit_lr"}, "保存成功！", 1},
        {"the server's clock", true, true, {"Edit_je", "Edit_lr"}, "保存成功！", 1},
        {"without 增加", false, false, {"Edit_je", "dtp_rq", "dtp_rq"}, "您没有“增加”的权限。", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tl::shell::sys_bit_server_dt = c.serverClock;
        const int before = scalar("select count(*) from h_chong").toInt();
        ScriptedMessages script;
        withNewTopUp(list, [&](tl::members::Tfrm_h_chong_mx& entry) {
            entry.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
            control(&entry, "Edit_fen")->setFocus();
            tl::shell::cur_bit_add = c.mayAdd;
            control(&entry, "Edit_je")->setText("80");
            QStringList focus;
            for (int i = 0; i < c.focus.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                focus << QApplication::focusWidget()->objectName();
            }
            EXPECT_EQ(focus, c.focus);
        });
        tl::shell::cur_bit_add = true;
        tl::shell::sys_bit_server_dt = false;
        EXPECT_EQ(script.texts(), QStringList{c.said});
        EXPECT_EQ(scalar("select count(*) from h_chong").toInt() - before, c.saved);
    }
}

// 帐号 may stay empty: the top-up then moves no account. The save says so as any save does,
// and the list shows the new row.
TEST_P(MemberWindows, ATopUpWithoutAnAccountIsSavedAndSaysSo) {
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    ScriptedMessages script;
    withNewTopUp(list, [&](tl::members::Tfrm_h_chong_mx& entry) {
        control(&entry, "Edit_je")->setText("80");
        ASSERT_TRUE(control<QComboBox>(&entry, "combox_zhid")->currentText().isEmpty());
        click(&entry, "btn_save");
        EXPECT_EQ(control<QLabel>(&entry, "lb_err")->text(), "保存成功");
        EXPECT_FALSE(control(&entry, "Edit_dh")->text().isEmpty());
    });
    EXPECT_EQ(script.texts(), QStringList{"保存成功！"});
    EXPECT_EQ(scalar("select count(*) from h_chong where zhid=0 and je=80").toInt(), 1);
    EXPECT_EQ(column(list, "je").size(), 1) << "the list shows the new top-up";
}

TEST_P(MemberWindows, TheTopUpListDeletesAndReversesOnlyWhatItMay) {
    const auto [approved, open_] = twoTopUpsToday();
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(column(list, "dh").size(), 2);
    control<QComboBox>(list, "combox_bit_en")->setEditText("是");
    trigger(list, "Action_select");
    EXPECT_EQ(column(list, "dh"), QStringList{approved});

    ScriptedMessages script;
    trigger(list, "Action_del");
    EXPECT_EQ(script.texts(), QStringList{"本单是审核过的数据，请反审核后才能删除。"});
    script.clear();
    script.answer(true);
    trigger(list, "Action_bit_shf");
    EXPECT_EQ(script.texts(), (QStringList{"真的反要审核吗？请确认数据是否正确", "反审核成功。"}));
    EXPECT_EQ(points(), 0);

    trigger(list, "Action_chonglu");
    trigger(list, "Action_select");
    control(list, "Edit_memo")->setText(open_.right(4));
    trigger(list, "Action_select");
    EXPECT_EQ(column(list, "dh"), QStringList{open_});
    script.clear();
    script.answer(true);
    trigger(list, "Action_del");
    EXPECT_EQ(scalar("select count(*) from h_chong where dh=?", {open_}).toInt(), 0);
}

// A top-up whose points were spent since is not reversed: the box gives the server's reason.
TEST_P(MemberWindows, TheTopUpListSaysWhyAReverseIsRefused) {
    const auto [approved, open_] = twoTopUpsToday();
    call("h_chong_en", topUp(-5, 0, 0));
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    control(list, "Edit_memo")->setText(approved.right(4));
    trigger(list, "Action_select");
    ASSERT_EQ(column(list, "dh"), QStringList{approved});
    ScriptedMessages script;
    script.answer(true);
    trigger(list, "Action_bit_shf");
    EXPECT_EQ(script.texts(),
              (QStringList{"真的反要审核吗？请确认数据是否正确",
                           "反审核失败。本单充值的积分已被使用，不能反审核：本单充值积分5，会员现有积分0。"}));
    EXPECT_EQ(scalar("select bit_en from h_chong where dh=?", {approved}).toInt(), 1);
}

// An open top-up is changed under 修改 and approved under 审核, however its entry opens: a
// double click on the list asks 修改 as the button does, and the entry's 保存 and 审核 ask
// theirs when the role lost them meanwhile.
TEST_P(MemberWindows, AnOpenTopUpIsChangedAndApprovedOnlyUnderTheirRights) {
    const auto [approved, open_] = twoTopUpsToday();
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    control(list, "Edit_memo")->setText(open_.right(4));
    trigger(list, "Action_select");
    ASSERT_EQ(column(list, "dh"), QStringList{open_});
    const QString before = scalar("select je || '/' || bit_en from h_chong where dh=?", {open_}).toString();
    tl::shell::cur_bit_edit = false;
    {
        ScriptedMessages script;
        auto* grid = list->findChild<tl::ui::DataGrid*>("DBGridEh1");
        EXPECT_FALSE(shows_modal([&] { emit grid->doubleClicked(grid->model()->index(0, 1)); }));
        EXPECT_EQ(script.texts(), QStringList{"您没有“修改”的权限。"});
    }
    tl::shell::cur_bit_edit = true;
    with_modal<tl::members::Tfrm_h_chong_mx>(
        [&] { trigger(list, "Action_edit"); },
        [](tl::members::Tfrm_h_chong_mx& entry) {
            tl::shell::cur_bit_edit = tl::shell::cur_bit_sh = false;
            control(&entry, "Edit_je")->setText("555");
            ScriptedMessages script;
            entry.findChild<QPushButton*>("btn_save")->click();
            entry.findChild<QPushButton*>("btn_en")->click();
            EXPECT_EQ(script.texts(), (QStringList{"您没有“修改”的权限。", "您没有“审核”的权限。"}));
        });
    EXPECT_EQ(scalar("select je || '/' || bit_en from h_chong where dh=?", {open_}).toString(), before);
}

// A closed period's top-ups are neither deleted nor reversed: the list says why before
// asking anything, and both stay as they were.
TEST_P(MemberWindows, TheTopUpListLeavesAClosedPeriodsTopUps) {
    const auto [approved, open_] = twoTopUpsToday();
    exec("update h_chong set bit_jz=1");
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    const std::pair<QString, const char*> tries[] = {
        {approved, "Action_bit_shf"}, {approved, "Action_del"}, {open_, "Action_del"}};
    for (const auto& [dh, action] : tries) {
        control(list, "Edit_memo")->setText(dh.right(4));
        trigger(list, "Action_select");
        ASSERT_EQ(column(list, "dh"), QStringList{dh});
        ScriptedMessages script;
        trigger(list, action);
        EXPECT_EQ(script.texts(), QStringList{"本数据已经结帐，如要操作请进行反结帐。"}) << action;
    }
    EXPECT_EQ(scalar("select count(*) from h_chong").toInt(), 2);
    EXPECT_EQ(points(), 5);
}

// Card holders whose birthday comes within the days are listed; a days text that is not
// a number looks 30 days ahead, and 重录 keeps the days.
TEST_P(MemberWindows, BirthdaysListCardHoldersWithinTheDays) {
    exec("insert into zl_qy_kehu (K_code, K_name, qyid, K_shouji, h_brith) values ('K02', '无卡', 2, '139', ?)",
         {birthday.toString("yyyy-MM-dd") + " 00:00:00"});
    exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code, h_brith) values ('K03', '远', 2, 'VIP003', ?)",
         {QDate::currentDate().addYears(-20).addDays(20).toString("yyyy-MM-dd") + " 00:00:00"});
    QWidget* w = open("Tfrm_h_brith");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(control(w, "Edit_ts")->text(), "5");
    EXPECT_EQ(column(w, "h_code"), QStringList{"VIP001"});

    control(w, "Edit_ts")->setText("abc");
    trigger(w, "Action_select");
    QStringList within30 = column(w, "h_code");
    within30.sort();
    EXPECT_EQ(within30, (QStringList{"VIP001", "VIP003"}));

    control(w, "Edit_h_code")->setText("VIP003");
    trigger(w, "Action_select");
    EXPECT_EQ(column(w, "h_code"), QStringList{"VIP003"});
    trigger(w, "Action_chonglu");
    EXPECT_EQ(control(w, "Edit_ts")->text(), "abc");
    EXPECT_TRUE(control(w, "Edit_h_code")->text().isEmpty());
}

// A settings file's query runs only as one select that names no way out of the reading role
// (a second statement hidden behind an E'' text counts); anything else is refused, changes
// nothing, and the rows shown stay.
TEST_P(MemberWindows, ASettingsFileQueryRunsOnlyAsOneSelect) {
    QWidget* w = open("Tfrm_h_brith");
    ASSERT_NE(w, nullptr);
    const int customers = scalar("select count(*) from zl_qy_kehu").toInt();
    const QString refusal = "set\\h_brith.ini 中 [sql] 的查询必须是一条只读的 select 语句，已拒绝执行。";
    for (const char* sql :
         {"delete from zl_qy_kehu where 1=1 or 1 >", "select 1 from zl_qy_kehu; delete from zl_qy_kehu where 1 >",
          "update zl_qy_kehu set memo='x' where 1 >", "",
          "select 1 from zl_qy_kehu where E'\\'' = ''; delete from zl_qy_kehu where 1 >",
          "select set_config('role', session_user, true) from zl_qy_kehu where 1 >"}) {
        writeBaseQuery("h_brith.ini", QString::fromUtf8(sql));
        ScriptedMessages script;
        trigger(w, "Action_select");
        EXPECT_EQ(script.texts(), QStringList{refusal}) << sql;
    }
    EXPECT_EQ(scalar("select count(*) from zl_qy_kehu").toInt(), customers);
    EXPECT_EQ(column(w, "h_code"), QStringList{"VIP001"}) << "the rows shown stay";
}

// Even a select whose function writes is stopped by the read transaction.
TEST_P(MemberWindows, TheReadTransactionRefusesAnyWrite) {
    EXPECT_THROW(tl::db::run_read_only(conn(), [] { conn().exec("update zl_qy_kehu set memo='x'"); }), tl::db::DbError);
    EXPECT_TRUE(scalar("select memo from zl_qy_kehu where K_code='K01'").isNull());
}

TL_ENGINES(MemberWindows);

}  // namespace
}  // namespace tl::test
