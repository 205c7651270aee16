// The exchange set-up driven by the names of its controls: a save checks every line before
// it writes, numbers a new plan and replaces its lines with the grid's, quantities as typed,
// all or nothing; approval freezes the plan until it is reversed. Many clients numbering
// plans and sales at once never share a number.
#include "exchange/exchange_fixture.h"
#include "exchange/exchange_plan_window.h"
#include "platform/db/connection.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/concurrent_clients.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"
#include "support/named_values.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMutex>
#include <QSet>
#include <QTest>

namespace tl::test {

using tl::exchange::frm_h_huan_set;

class ExchangePlans : public ExchangeTest {
protected:
    tl::exchange::Tfrm_h_huan_set* openPlans() {
        tl::shell::open_registered_window("Tfrm_h_huan_set", nullptr);
        return frm_h_huan_set.data();
    }
    void TearDown() override {
        if (frm_h_huan_set) delete frm_h_huan_set.data();
        ExchangeTest::TearDown();
    }
    void act(const char* action) { frm_h_huan_set->findChild<QAction*>(action)->trigger(); }
    // A new line with `code` typed into its first cell and Enter pressed.
    void typeCode(const QString& code) {
        act("Action_rowadd");
        tl::ui::DataGrid* grid = frm_h_huan_set->grid();
        const QModelIndex cell = grid->model()->index(grid->dataset()->recNo(), 0);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->findChildren<QLineEdit*>())
            if (e->isVisibleTo(grid)) editor = e;
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, code);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void setCurrent(const QString& field, const QVariant& value) {
        tl::db::Dataset& lines = *frm_h_huan_set->grid()->dataset();
        lines.edit();
        lines.setValue(field, value);
        lines.post();
    }
    void nameIt(const QString& name) { frm_h_huan_set->findChild<QLineEdit*>("Edit_name")->setText(name); }
    double stored(const QString& sql) { return scalar(sql, {frm_h_huan_set->number()}).toDouble(); }
};

TEST_P(ExchangePlans, ASaveReplacesTheLinesWithTheGridsOrChangesNothing) {
    openPlans();
    nameIt("会员节");
    typeCode("A1");
    EXPECT_EQ(frm_h_huan_set->grid()->dataset()->field("h_name").asString(), "六角螺栓");
    setCurrent("h_dj", 50);
    setCurrent("h_sl", 3);
    setCurrent("fen", 10);
    typeCode("A2");
    act("Action_save");
    ASSERT_EQ(frm_h_huan_set->statusText(), "保存成功");
    const QString dh = frm_h_huan_set->number();
    EXPECT_TRUE(dh.startsWith("HS")) << dh.toStdString();
    EXPECT_EQ(stored("select count(*) from h_huan_set_mx where dh=?"), 2);
    EXPECT_EQ(stored("select sum(h_sl) from h_huan_set_mx where dh=?"), 4) << "each line keeps its quantity";
    const QString entered = scalar("select rq from h_huan_set_zhu where dh=?", {dh}).toString();

    // an appended empty line refuses the whole save before anything is written
    act("Action_rowadd");
    act("Action_save");
    EXPECT_EQ(frm_h_huan_set->statusText(), "货品编码为空或不正确,请重新选择");
    EXPECT_EQ(stored("select count(*) from h_huan_set_mx where dh=?"), 2);

    act("Action_rowdel");
    frm_h_huan_set->grid()->dataset()->moveTo(1);
    act("Action_rowdel");
    act("Action_save");
    EXPECT_EQ(frm_h_huan_set->statusText(), "保存成功");
    EXPECT_EQ(stored("select count(*) from h_huan_set_mx where dh=?"), 1);
    EXPECT_EQ(scalar("select rq from h_huan_set_zhu where dh=?", {dh}).toString(), entered);
    EXPECT_EQ(scalar("select count(*) from h_huan_set_zhu").toInt(), 1);
}

// A price and points typed with decimals are stored as typed.
TEST_P(ExchangePlans, TypedPriceAndPointsKeepTheirDecimals) {
    openPlans();
    nameIt("会员节");
    typeCode("A1");
    setCurrent("h_dj", 5);
    setCurrent("fen", 2);
    type_and_enter(*frm_h_huan_set->grid(), 0, "h_dj", "5.5");
    type_and_enter(*frm_h_huan_set->grid(), 0, "fen", "2.5");
    act("Action_save");
    ASSERT_EQ(frm_h_huan_set->statusText(), "保存成功");
    EXPECT_EQ(stored("select h_dj from h_huan_set_mx where dh=?"), 5.5);
    EXPECT_EQ(stored("select fen from h_huan_set_mx where dh=?"), 2.5);
}

// A plan approved meanwhile by another client refuses the save: its lines stay as they were.
TEST_P(ExchangePlans, ASaveRefusedByTheServerLeavesTheStoredLines) {
    openPlans();
    nameIt("会员节");
    typeCode("A1");
    act("Action_save");
    ASSERT_EQ(frm_h_huan_set->statusText(), "保存成功");
    exec("update h_huan_set_zhu set bit_en=1");
    typeCode("A2");
    ScriptedMessages script;
    act("Action_save");
    EXPECT_EQ(frm_h_huan_set->statusText(), "保存失败");
    EXPECT_EQ(script.texts(), QStringList{"单据已审核。"});
    EXPECT_EQ(stored("select count(*) from h_huan_set_mx where dh=?"), 1);
}

TEST_P(ExchangePlans, ApprovedItIsReadOnlyUntilReversed) {
    openPlans();
    nameIt("会员节");
    typeCode("A1");
    act("Action_save");
    {
        ScriptedMessages script;
        script.answer(true);
        act("Action_en");
    }
    EXPECT_EQ(frm_h_huan_set->statusText(), "审核成功");
    EXPECT_EQ(frm_h_huan_set->doc_bit_en, 1);
    for (const char* action : {"Action_save", "Action_del", "Action_rowadd", "Action_en"})
        EXPECT_FALSE(frm_h_huan_set->findChild<QAction*>(action)->isEnabled()) << action;
    {
        ScriptedMessages script;
        frm_h_huan_set->Action_delExecute();
        EXPECT_EQ(script.texts(), QStringList{"已审核单据,无法删除,请反审核后再删除！"});
    }
    {
        ScriptedMessages script;
        script.answer(true);
        act("Action_shf");
    }
    EXPECT_EQ(frm_h_huan_set->statusText(), "反审核成功");
    EXPECT_EQ(frm_h_huan_set->doc_bit_en, 0);
    ScriptedMessages script;
    script.answer(true);
    act("Action_del");
    EXPECT_EQ(scalar("select count(*) from h_huan_set_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from h_huan_set_mx").toInt(), 0);
}

// Goods go on a line only under a plan name, refused once and the window still usable: the
// same line takes its goods once named. A text that names no goods is refused.
TEST_P(ExchangePlans, TypedGoodsNeedANameAndAnItem) {
    openPlans();
    {
        ScriptedMessages script;
        typeCode("A1");
        EXPECT_EQ(script.texts(), QStringList{"换购名称不能为空！"});
    }
    nameIt("会员节");
    {
        ScriptedMessages script;
        tl::ui::DataGrid* grid = frm_h_huan_set->grid();
        grid->setCurrentIndex(grid->model()->index(grid->dataset()->recNo(), 0));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_TRUE(script.texts().isEmpty());
        EXPECT_FALSE(grid->dataset()->field("h_name").asString().isEmpty()) << "the line took A1";
        EXPECT_EQ(grid->currentColumn(), 4);
    }
    ScriptedMessages script;
    typeCode("ZZ9");
    EXPECT_EQ(script.texts(), QStringList{"货品编码不存在，请重新录入！"});
}

// Enter walks the name and both dates, one press each, and at 终止日期 takes the operator into
// a first line's code cell, ready for a code; with a line already there it adds none.
TEST_P(ExchangePlans, EnterWalksTheHeaderIntoTheLines) {
    ScriptedMessages script;
    openPlans();
    frm_h_huan_set->show();
    frm_h_huan_set->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm_h_huan_set));
    QWidget* name = frm_h_huan_set->findChild<QWidget*>("Edit_name");
    name->setFocus();
    QTest::keyClicks(name, "Spring");
    for (const char* next : {"dtp_begrq", "dtp_endrq"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), frm_h_huan_set->findChild<QWidget*>(next)) << next;
    }
    tl::ui::DataGrid* grid = frm_h_huan_set->grid();
    for (int press = 0; press < 2; ++press) {
        frm_h_huan_set->findChild<QWidget*>("dtp_endrq")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(QApplication::focusWidget() == grid || grid->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(grid->dataset()->recordCount(), 1);
        EXPECT_EQ(grid->currentColumn(), 0);
    }
    EXPECT_EQ(frm_h_huan_set->findChild<QLineEdit*>("Edit_name")->text(), "Spring");
    EXPECT_EQ(script.texts(), QStringList{});
}

TEST_P(ExchangePlans, ConcurrentClientsNeverShareANumber) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    const qint64 uid = scalar("select min(autoid) from csys_user").toLongLong();
    const qint64 customer = scalar("select min(autoid) from zl_qy_kehu").toLongLong();
    QMutex lock;
    QStringList numbers;
    const QStringList errors =
        run_concurrent_clients(tl::shell::DM->adoc_main->settings(), clients, [&](tl::db::Connection& c, int client) {
            NamedValues args{{"rq", "2024-03-10 09:30:00"}, {"wid", 1}, {"uid", uid}, {"my_head", ""}};
            if (client % 2) args.set("kid", customer);
            const QString dh = args.call(c, client % 2 ? "h_huan_zhu_dh" : "h_huan_set_zhu_dh").output("dh").toString();
            QMutexLocker hold(&lock);
            numbers << dh;
        });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), clients);
}

TL_ENGINES(ExchangePlans);

}  // namespace tl::test
