// The BOM and task windows driven offscreen by objectName: a BOM made in its editor, a
// task filled from it and from a sales order, the deletes that ask once, the saves that
// number only what passes its checks, and the finished task an operator cannot change.
#include "docengine/document_model.h"
#include "planning/bom_editor.h"
#include "planning/bom_window.h"
#include "planning/plan_print.h"
#include "planning/register_planning.h"
#include "planning/task_editor.h"
#include "planning/task_line_picker.h"
#include "planning/task_window.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "production/production_fixture.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/grid_typing.h"
#include "support/message_script_guard.h"
#include "support/shipped_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::planning::PlanEditor;

class PlanningWindows : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        if (IsSkipped()) return;
        tl::planning::register_planning();
        for (const char* file :
             {"set/zl_bom.ini", "set/jxc_scrw_zhu.ini", "set/jxc_scrw_mx.ini", "set/jxc_scrw_tishi.ini"})
            copy_beside_program(file);
    }
    void TearDown() override {
        for (QWidget* window : {static_cast<QWidget*>(tl::planning::frm_jxc_scrw_mx.data()),
                                static_cast<QWidget*>(tl::planning::frm_zl_bom_mx.data()),
                                static_cast<QWidget*>(tl::planning::frm_zl_bom_zhu.data()),
                                static_cast<QWidget*>(tl::planning::frm_jxc_scrw_zhu.data()),
                                static_cast<QWidget*>(tl::planning::frm_jxc_scrw_tishi.data())})
            delete window;
        ProductionTest::TearDown();
    }

    template <class T = QLineEdit>
    static T* control(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void type(QWidget* window, const char* name, const QString& text) { control(window, name)->setText(text); }
    static QStringList lines(PlanEditor* editor, const char* quantity) {
        QStringList shown;
        auto* grid = control<tl::ui::DataGrid>(editor, "DBGridEh1");
        for (int row = 0; row < grid->dataset()->recordCount(); ++row)
            shown << grid->dataset()->value(row, "h_code").toString() + " " +
                         QString::number(grid->dataset()->value(row, quantity).toDouble());
        return shown;
    }

    // A BOM for B1 stated for `product` (one unless said), of A1 and A2 in these
    // quantities, saved in its editor.
    QString bom(double a1, double a2, double product = 1) {
        tl::shell::open_registered_window("Tfrm_zl_bom_zhu", nullptr);
        trigger(tl::planning::frm_zl_bom_zhu, "Action_add");
        PlanEditor* editor = tl::planning::frm_zl_bom_mx;
        type(editor, "DBEdit_h_code", "B1");
        editor->setProduct("B1");
        type(editor, "DBEdit_h_sl", QString::number(product));
        editor->addLine("A1", {{"h_sl", a1}});
        if (a2 != 0) editor->addLine("A2", {{"h_sl", a2}});
        trigger(editor, "Action_save");
        EXPECT_EQ(editor->statusText(), "保存成功");
        return editor->number();
    }
    tl::planning::Tfrm_jxc_scrw_mx* newTask() {
        tl::shell::open_registered_window("Tfrm_jxc_scrw_zhu", nullptr);
        trigger(tl::planning::frm_jxc_scrw_zhu, "Action_add");
        return tl::planning::frm_jxc_scrw_mx;
    }
    // A new BOM (its product box DBEdit_h_code) or task (Edit_h_code) in its editor, shown
    // active to take keys.
    PlanEditor* shownEditor(const QString& codeBox) {
        PlanEditor* editor = nullptr;
        if (codeBox == QLatin1String("DBEdit_h_code")) {
            tl::shell::open_registered_window("Tfrm_zl_bom_zhu", nullptr);
            trigger(tl::planning::frm_zl_bom_zhu, "Action_add");
            editor = tl::planning::frm_zl_bom_mx;
        } else {
            editor = newTask();
        }
        editor->show();
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        return editor;
    }
    void chooseCharge(QWidget* editor) {
        control<QComboBox>(editor, "Combox_bmid")->setCurrentText("综合部");
        control<QComboBox>(editor, "Combox_sellid")->setCurrentText("李四");
    }
    // A sales order of `quantity` B1 dated today; its number.
    QString salesOrder(double quantity) {
        exec("insert into zl_qy_kehu (K_code, K_name, caption, qyid) values ('K01', '华南商行', '华南商行', 1)");
        exec("insert into jxc_xs_yd_zhu (dh, rq, kid, wid, uid) select 'XD0001', ?, autoid, 1, ? from zl_qy_kehu",
             {QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"), tl::shell::cur_uid});
        exec(
            "insert into jxc_xs_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_sl, h_sl)"
            " select 'XD0001', 1, H.autoid, H.h_jid, (select min(autoid) from zl_hk), (select min(autoid) from zl_ck),"
            " Y.y_bid, Y.autoid, ?, ? from zl_hp H, zl_yg Y where H.h_code='B1' and Y.y_name='李四'",
            {quantity, quantity});
        return "XD0001";
    }
};

// The goods documents' look-up, in a line and for the product: one item found fills (a line
// with quantity 1, the product with 数量 1), several open the pop-up, none says so.
TEST_P(PlanningWindows, TypedGoodsAreLookedUpAsInTheGoodsDocuments) {
    for (const char* code : {"TQ1", "TQ2"})
        exec("insert into zl_hp (h_code, h_name, h_kindid, h_pid, h_jid, h_kmid) select ?, ?, h_kindid, h_pid, h_jid,"
             " h_kmid from zl_hp where h_code='A1'",
             {code, QStringLiteral("测试茶") + code});
    tl::shell::open_registered_window("Tfrm_zl_bom_zhu", nullptr);
    trigger(tl::planning::frm_zl_bom_zhu, "Action_add");
    PlanEditor* editor = tl::planning::frm_zl_bom_mx;
    auto* grid = control<tl::ui::DataGrid>(editor, "DBGridEh1");
    QWidget* popup = editor->findChild<QWidget*>("Panel_tishi");
    ASSERT_NE(popup, nullptr);
    const QString none = QStringLiteral("货品编码不存在，请重新录入！");
    struct Case {
        const char* typed;
        const char* filled;  // the line's goods; "" none
        bool popup;
        QStringList said;
    };
    const Case cases[] = {{"A2", "A2", false, {}}, {"TQ", "", true, {}}, {"zzz", "", false, {none}}};
    for (const Case& c : cases) {
        ScriptedMessages script;
        popup->hide();
        trigger(editor, "Action_rowadd");
        grid->edit(grid->currentIndex());
        QWidget* cell = grid->indexWidget(grid->currentIndex());
        ASSERT_NE(cell, nullptr);
        QTest::keyClicks(cell, QString::fromUtf8(c.typed));
        QTest::keyClick(cell, Qt::Key_Return);
        tl::db::Dataset& line = *grid->dataset();
        EXPECT_EQ(line.field("h_name").isNull() || line.field("h_name").asString().isEmpty(), *c.filled == 0) << c.typed;
        if (*c.filled) {
            EXPECT_EQ(line.field("h_code").asString(), c.filled);
            EXPECT_EQ(line.field("h_sl").asDouble(), 1);
            EXPECT_EQ(grid->currentColumn(), 3);
        }
        EXPECT_EQ(popup->isVisible(), c.popup) << c.typed;
        EXPECT_EQ(script.texts(), c.said) << c.typed;
    }

    ScriptedMessages script;
    popup->hide();
    auto* product = control(editor, "DBEdit_h_code");
    for (const char* typed : {"zzz", "B1"}) {
        product->setText(QString::fromLatin1(typed));
        QTest::keyClick(product, Qt::Key_Return);
    }
    EXPECT_EQ(script.texts(), QStringList{none});
    EXPECT_EQ(control(editor, "DBEdit_h_name")->text(), scalar("select h_name from zl_hp where h_code='B1'").toString());
    EXPECT_EQ(control(editor, "DBEdit_h_sl")->text(), "1");
}

// 打印 in either list prints the document of its current row over the shipped template.
TEST_P(PlanningWindows, TheListsPrintTheDocumentOfTheCurrentRow) {
    for (const char* file : {"rep/zl_bom.frf", "rep/jxc_scrw.frf"}) copy_beside_program(file);
    const auto printed = [](tl::ui::ListWindow* list, const QString& dh) {
        QMetaObject::invokeMethod(list, "Action_selectExecute");
        EXPECT_TRUE(list->grid()->dataset()->locate("dh", dh));
        tl::report::Report* report = list->findChild<tl::planning::PlanPrint*>()->loaded();
        QStringList texts;
        if (report)
            for (const auto& page : report->prepare().pages)
                for (const auto& item : page.items) texts << item.text;
        return texts.join('\n');
    };
    const QString bomText = printed(tl::planning::frm_zl_bom_zhu, bom(2, 3));
    for (const char* shown : {"产品编码：B1", "A1", "A2", "5"})
        EXPECT_TRUE(bomText.contains(shown)) << shown << " in " << bomText.toStdString();

    auto* task = newTask();
    trigger(task, "Action_tishi_bom");
    trigger(tl::planning::frm_zl_bom_zhu, "Action_ok");
    chooseCharge(task);
    trigger(task, "Action_save");
    ASSERT_EQ(task->statusText(), "保存成功");
    const QString taskText = printed(tl::planning::frm_jxc_scrw_zhu, task->number());
    for (const QString& shown : {"单号：" + task->number(), QStringLiteral("部门：综合部"), QStringLiteral("A2")})
        EXPECT_TRUE(taskText.contains(shown)) << shown.toStdString() << " in " << taskText.toStdString();
}

// A quantity typed with decimals into a line is stored as typed, in the BOM and in the task,
// by 保存 pressed while the cell is still open.
TEST_P(PlanningWindows, TypedQuantitiesKeepTheirDecimals) {
    const QString dh = bom(2, 3);
    PlanEditor* editor = tl::planning::frm_zl_bom_mx;
    type_into_column(*control<tl::ui::DataGrid>(editor, "DBGridEh1"), 0, "h_sl", "1.5");
    trigger(editor, "Action_save");
    ASSERT_EQ(editor->statusText(), "保存成功");
    EXPECT_EQ(scalar("select h_sl from zl_bom_mx where dh=? and hid=(select autoid from zl_hp where h_code='A1')", {dh})
                  .toDouble(),
              1.5);

    auto* task = newTask();
    type(task, "Edit_h_code", "B1");
    type(task, "Edit_jh_sl", "1");
    type(task, "Edit_sj_sl", "0");
    task->addLine("A1", {{"jh_sl", 4}, {"sj_sl", 0}});
    chooseCharge(task);
    type_into_column(*control<tl::ui::DataGrid>(task, "DBGridEh1"), 0, "jh_sl", "2.5");
    trigger(task, "Action_save");
    ASSERT_EQ(task->statusText(), "保存成功");
    EXPECT_EQ(scalar("select jh_sl from jxc_scrw_mx where dh=?", {task->number()}).toDouble(), 2.5);
}

// A task shows its quantities as stored, every digit, once its save has shown it again: a
// second 保存 without an edit stores them unchanged. PostgreSQL keeps digits a double would not.
TEST_P(PlanningWindows, ATaskShowsItsQuantitiesAsStoredAndAnUnchangedSaveKeepsThem) {
    QStringList quantities{"12.3456", "0.0001", "99999999999.9999"};
    if (GetParam() == tl::db::Engine::Postgres) quantities << "12345678901234.5678" << "99999999999999.9999";
    const auto stored = [&](const char* table, const QString& dh) {
        return tl::db::valueText(scalar(QString("select jh_sl from %1 where dh=?").arg(table), {dh}));
    };
    for (const QString& quantity : quantities) {
        auto* task = newTask();
        type(task, "Edit_h_code", "B1");
        type(task, "Edit_jh_sl", quantity);
        type(task, "Edit_sj_sl", "0");
        task->addLine("A1", {{"jh_sl", quantity}, {"sj_sl", 0}});
        chooseCharge(task);
        trigger(task, "Action_save");
        ASSERT_EQ(task->statusText(), "保存成功") << quantity.toStdString();
        const QString dh = task->number();
        EXPECT_EQ(control(task, "Edit_jh_sl")->text(), quantity);
        trigger(task, "Action_save");
        ASSERT_EQ(task->statusText(), "保存成功") << quantity.toStdString();
        EXPECT_EQ(stored("jxc_scrw_zhu", dh), quantity);
        EXPECT_EQ(stored("jxc_scrw_mx", dh), quantity);
        task->showDocument(dh);
        EXPECT_EQ(control(task, "Edit_jh_sl")->text(), quantity) << "shown again";
        trigger(task, "Action_save");
        EXPECT_EQ(stored("jxc_scrw_zhu", dh), quantity);
        EXPECT_EQ(stored("jxc_scrw_mx", dh), quantity);
        task->close();
        QApplication::processEvents();
    }
}

// Enter walks the product and the header fields after it into the lines, starting the first
// line of a document that has none, where a code typed is looked up; the quantity typed
// replaces the one proposed. The BOM walks its quantity, the task its three dates and its
// planned quantity. Enter in a line's last quantity starts the next line.
TEST_P(PlanningWindows, EnterWalksTheHeaderIntoTheLines) {
    const struct {
        const char* code;
        QStringList chain;         // the fields Enter goes through after the code, the quantity last
        const char* lastQuantity;  // of a line
    } editors[] = {{"DBEdit_h_code", {"DBEdit_h_sl"}, "h_sl"},
                   {"Edit_h_code", {"dtp_beg_rq", "dtp_jhend_rq", "dtp_sjend_rq", "Edit_jh_sl"}, "sj_sl"}};
    for (const auto& e : editors) {
        SCOPED_TRACE(e.code);
        PlanEditor* editor = shownEditor(e.code);
        auto* product = control(editor, e.code);
        product->setFocus();
        QTest::keyClicks(product, "B1");
        QTest::keyClick(product, Qt::Key_Return);
        for (const QString& next : e.chain) {
            ASSERT_EQ(QApplication::focusWidget(), editor->findChild<QWidget*>(next)) << next.toStdString();
            if (next == e.chain.last())
                QTest::keyClicks(QApplication::focusWidget(), "3");  // in place of the 1 proposed
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        auto* grid = control<tl::ui::DataGrid>(editor, "DBGridEh1");
        EXPECT_TRUE(QApplication::focusWidget() == grid || grid->isAncestorOf(QApplication::focusWidget()));
        ASSERT_EQ(grid->dataset()->recordCount(), 1);
        EXPECT_EQ(grid->currentColumn(), 0);
        EXPECT_EQ(control(editor, qPrintable(e.chain.last()))->text(), "3");
        type_and_enter(*grid, 0, "h_code", "A1");
        EXPECT_EQ(grid->dataset()->value(0, "h_code").toString(), "A1");
        type_and_enter(*grid, 0, e.lastQuantity, "2");
        EXPECT_EQ(grid->dataset()->recordCount(), 2);
        EXPECT_EQ(grid->currentColumn(), 0);
        editor->close();
    }
}

// Down in the product's code, or in a line's code cell as it is typed, lists the goods
// found for the text and takes the operator into the list, whose Enter fills the product (the
// cursor going on to the BOM's quantity or the task's start) or the line (to its quantity).
// A double click on the product's code lists them too, and a click there puts back the
// product picked over what was typed since.
TEST_P(PlanningWindows, DownListsTheGoodsFoundForTheCode) {
    for (const auto& [codeBox, afterProduct] :
         {std::pair{"DBEdit_h_code", "DBEdit_h_sl"}, std::pair{"Edit_h_code", "dtp_beg_rq"}}) {
        SCOPED_TRACE(codeBox);
        PlanEditor* editor = shownEditor(codeBox);
        auto* popup = control<QWidget>(editor, "Panel_tishi");
        auto* product = control(editor, codeBox);
        product->setFocus();
        QTest::keyClicks(product, "A");  // A1 and A2
        QTest::keyClick(product, Qt::Key_Down);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(editor, "DBGridEh_tishi"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(product->text(), "A1");
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(editor, afterProduct));
        product->setText("zz");
        QTest::mouseClick(product, Qt::LeftButton);
        EXPECT_EQ(product->text(), "A1");
        QTest::mouseDClick(product, Qt::LeftButton);
        EXPECT_TRUE(popup->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        trigger(editor, "Action_rowadd");
        auto* grid = control<tl::ui::DataGrid>(editor, "DBGridEh1");
        type_into_column(*grid, 0, "h_code", "A");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(popup->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(grid->dataset()->value(0, "h_code").toString(), "A1");
        EXPECT_EQ(grid->currentColumn(), 9);
        editor->close();
    }
}

// A BOM for two B1 of A1 2 and A2 3: a task taken from it plans one B1 with A1 2 and A2 3,
// the BOM's quantities as they stand, and is saved with a number of its own.
TEST_P(PlanningWindows, TaskTakesTheBomShown) {
    bom(2, 3, 2);
    auto* task = newTask();
    trigger(task, "Action_tishi_bom");
    ASSERT_NE(tl::planning::frm_zl_bom_zhu, nullptr);
    EXPECT_EQ(tl::planning::frm_zl_bom_zhu->caller_label, "生产任务单");
    trigger(tl::planning::frm_zl_bom_zhu, "Action_ok");
    EXPECT_EQ(control(task, "Edit_h_code")->text(), "B1");
    EXPECT_EQ(control(task, "Edit_jh_sl")->text(), "1");
    EXPECT_EQ(lines(task, "jh_sl"), (QStringList{"A1 2", "A2 3"}));
    chooseCharge(task);
    trigger(task, "Action_save");
    ASSERT_EQ(task->statusText(), "保存成功");
    EXPECT_TRUE(task->number().startsWith("SC"));
    EXPECT_EQ(scalar("select count(*) from jxc_scrw_mx where dh=?", {task->number()}).toInt(), 2);
}

// 删除 of the component clicked last asks, asks again before it runs, and says it is done;
// the list shows again whatever the answers.
TEST_P(PlanningWindows, DeletingAComponentAsksTwiceAndSaysItIsDone) {
    const QString dh = bom(2, 3);
    tl::planning::Tfrm_zl_bom_zhu* boms = tl::planning::frm_zl_bom_zhu;
    const QString question = "真的要删除吗？删除数据将不能恢复";
    const struct {
        QList<bool> answers;
        QStringList said;
        int left;
    } cases[] = {{{false}, {question}, 2},
                 {{true, false}, {question, "真的要执行此操作吗？"}, 2},
                 {{true, true}, {question, "真的要执行此操作吗？", "执行成功！"}, 1}};
    const auto click = [](tl::ui::DataGrid* grid) {
        const QModelIndex first = grid->model()->index(0, 0);
        grid->setCurrentIndex(first);
        emit grid->clicked(first);
    };
    for (const auto& c : cases) {
        trigger(boms, "Action_select");
        click(boms->grid());
        auto* components = control<tl::ui::DataGrid>(boms, "DBGridEh2");
        ASSERT_EQ(components->dataset()->recordCount(), 2);
        click(components);
        ScriptedMessages script;
        for (const bool yes : c.answers) script.answer(yes);
        trigger(boms, "Action_del");
        EXPECT_EQ(script.texts(), c.said);
        EXPECT_EQ(scalar("select count(*) from zl_bom_mx where dh=?", {dh}).toInt(), c.left);
        if (c.left == 2) continue;
        EXPECT_EQ(scalar("select count(*) from zl_bom_zhu where dh=?", {dh}).toInt(), 1) << "the BOM stays";
    }
}

// 生成任务单 from the menu's BOM list makes a new task of the chosen BOM, in front; asked
// for by a task editor, the BOM goes into that task, which comes to the front again.
TEST_P(PlanningWindows, MakingATaskFromABomShowsTheTaskInFront) {
    tl::ui::MdiHost host;
    host.show();
    bom(2, 3);
    tl::planning::Tfrm_zl_bom_zhu* boms = tl::planning::frm_zl_bom_zhu;
    boms->caller_label.clear();
    QMetaObject::invokeMethod(boms, "Action_selectExecute");
    ASSERT_EQ(boms->grid()->dataset()->recordCount(), 1);
    trigger(boms, "Action_ok");
    auto* task = tl::planning::frm_jxc_scrw_mx.data();
    ASSERT_NE(task, nullptr) << "the task made opens";
    EXPECT_EQ(host.activeSubWindow(), task->subWindow());
    EXPECT_EQ(control(task, "Edit_h_code")->text(), "B1");
    EXPECT_EQ(lines(task, "jh_sl"), (QStringList{"A1 2", "A2 3"}));
    EXPECT_TRUE(task->number().isEmpty()) << "a new task";

    tl::shell::open_registered_window("Tfrm_jxc_scrw_zhu", nullptr);  // the list, in front
    trigger(task, "Action_tishi_bom");
    trigger(tl::planning::frm_zl_bom_zhu, "Action_ok");
    EXPECT_EQ(host.activeSubWindow(), task->subWindow()) << "the task stays in front of its list";
    EXPECT_EQ(lines(task, "jh_sl"), (QStringList{"A1 2", "A2 3", "A1 2", "A2 3"}));
}

// Two BOMs for B1, of A1 7 and of A1 2 and A2 3: an order of 5 B1 plans one B1 with every
// component of both, each planned 1, after the line the task had; the task names the order.
TEST_P(PlanningWindows, SalesOrderPlansOneWithTheComponentsOfEveryBom) {
    bom(7, 0);
    bom(2, 3);
    const QString order = salesOrder(5);
    auto* task = newTask();
    task->addLine("A2", {{"jh_sl", 4}, {"sj_sl", 0}});
    trigger(task, "N1");
    QWidget* import = tl::shell::open_registered_window("Tfrm_jxc_scrw_dddh", nullptr);
    ASSERT_NE(import, nullptr);
    auto* orders = control<tl::ui::DataGrid>(import, "DBGridEh1");
    ASSERT_EQ(orders->dataset()->recordCount(), 1);
    EXPECT_EQ(orders->footerText(0), "合计");
    for (int amount = 7; amount <= 10; ++amount)  // h_je, t_je, zk_je, ys_je
        EXPECT_EQ(orders->column(amount).footer.kind, tl::ui::FooterKind::Sum) << amount;
    trigger(import, "Action_ok");  // no order opened yet: nothing happens
    EXPECT_TRUE(control(task, "Edit_h_code")->text().isEmpty());
    trigger(import, "Action_mx_select");  // a double click on the order
    trigger(import, "Action_ok");
    EXPECT_EQ(control(task, "Edit_dd_dh")->text(), order);
    EXPECT_EQ(control(task, "Edit_h_code")->text(), "B1");
    EXPECT_EQ(control(task, "Edit_jh_sl")->text(), "1");
    EXPECT_EQ(control(task, "Edit_sj_sl")->text(), "0");
    EXPECT_EQ(lines(task, "jh_sl"), (QStringList{"A2 4", "A1 1", "A1 1", "A2 1"}));
    EXPECT_EQ(lines(task, "sj_sl"), (QStringList{"A2 0", "A1 0", "A1 0", "A2 0"}));
}

// A save that fails its checks takes no number; a delete asks once, and 否 keeps the
// editor with what was typed.
TEST_P(PlanningWindows, NumbersOnlyWhatPassesAndDeleteAsksOnce) {
    auto* task = newTask();
    type(task, "Edit_h_code", "B1");
    type(task, "Edit_jh_sl", "1");
    type(task, "Edit_sj_sl", "0");
    task->addLine("A1", {{"jh_sl", 4}, {"sj_sl", 0}});
    trigger(task, "Action_save");
    EXPECT_EQ(task->statusText(), "部门为空或不正确,请重新选择");
    EXPECT_TRUE(task->number().isEmpty());
    EXPECT_EQ(scalar("select count(*) from jxc_scrw_zhu").toInt(), 0);

    chooseCharge(task);
    trigger(task, "Action_save");
    ASSERT_EQ(task->statusText(), "保存成功");
    const QString dh = task->number();
    type(task, "Edit_zhaiyao", "改过的摘要");
    {
        ScriptedMessages script;
        script.answer(false);
        trigger(task, "Action_del");
        EXPECT_EQ(script.texts(), QStringList{"真的要删除吗？删除数据将不能恢复"});
    }
    EXPECT_EQ(task->number(), dh);
    EXPECT_EQ(control(task, "Edit_zhaiyao")->text(), "改过的摘要");
    {
        ScriptedMessages script;
        script.answer(true);
        trigger(task, "Action_del");
        EXPECT_EQ(script.texts().size(), 1);
    }
    EXPECT_EQ(scalar("select count(*) from jxc_scrw_zhu").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_scrw_mx").toInt(), 0);
}

// A quantity its column cannot keep, typed into the header, is refused naming the box it was
// typed into, not the save's parameter, and the task is not stored.
TEST_P(PlanningWindows, AQuantityBeyondItsColumnIsRefusedNamingItsBox) {
    auto* task = newTask();
    type(task, "Edit_h_code", "B1");
    task->addLine("A1", {{"jh_sl", 4}, {"sj_sl", 0}});
    chooseCharge(task);
    for (const auto& [box, other, caption] :
         {std::tuple{"Edit_jh_sl", "Edit_sj_sl", "计划数量"}, std::tuple{"Edit_sj_sl", "Edit_jh_sl", "实际数量"}}) {
        type(task, other, "1");
        type(task, box, "1e308");
        ScriptedMessages script;
        trigger(task, "Action_save");
        ASSERT_EQ(script.texts().size(), 1) << box;
        EXPECT_TRUE(script.texts()[0].startsWith(QString("“%1”的值“1e308”").arg(caption)))
            << script.texts()[0].toStdString();
        EXPECT_EQ(scalar("select count(*) from jxc_scrw_zhu where jh_sl <> 0 or sj_sl <> 0").toInt(), 0) << box;
        EXPECT_EQ(scalar("select count(*) from jxc_scrw_mx").toInt(), 0) << box;
    }
}

// The BOM's quantity left empty is missing; letters there are no number, said in the box's
// caption. Neither stores a BOM.
TEST_P(PlanningWindows, TheBomsQuantityIsRefusedAsMissingOrAsNoNumber) {
    tl::shell::open_registered_window("Tfrm_zl_bom_zhu", nullptr);
    trigger(tl::planning::frm_zl_bom_zhu, "Action_add");
    PlanEditor* editor = tl::planning::frm_zl_bom_mx;
    type(editor, "DBEdit_h_code", "B1");
    editor->setProduct("B1");
    editor->addLine("A1", {{"h_sl", 2}});
    for (const auto& [typed, said] :
         {std::pair{"", "主产品数量不能为空。"}, std::pair{"abc", "“数量”的值“abc”不是数字，请录入数字。"}}) {
        type(editor, "DBEdit_h_sl", typed);
        ScriptedMessages script;
        trigger(editor, "Action_save");
        EXPECT_EQ(script.texts(), QStringList{said}) << typed;
    }
    EXPECT_EQ(scalar("select count(*) from zl_bom_zhu").toInt(), 0);
    editor->close();
}

// The variance ratio is a percentage typed on its up-down box, where a letter goes nowhere:
// "2x0" keys in 20, and of tasks 50% and 10% over their plan only the first is listed.
TEST_P(PlanningWindows, TheVarianceRatioTakesOnlyANumber) {
    const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    for (const auto& [dh, actual] : {std::pair{"SC1", 15}, {"SC2", 11}})
        exec(
            "insert into jxc_scrw_zhu (dh, rq, hid, jh_sl, sj_sl, bit_end) select ?, ?, autoid, 10, ?, 0 from zl_hp "
            "where h_code='B1'",
            {dh, now, actual});
    tl::shell::open_registered_window("Tfrm_jxc_scrw_zhu", nullptr);
    tl::planning::Tfrm_jxc_scrw_zhu* list = tl::planning::frm_jxc_scrw_zhu;
    QWidget* ratio = control<QWidget>(list, "Edit_cy_bv");
    ratio->setFocus();
    QTest::keyClick(ratio, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ratio, "2x0");
    trigger(list, "Action_select");
    QStringList listed;
    for (int row = 0; row < list->grid()->dataset()->recordCount(); ++row)
        listed << list->grid()->dataset()->value(row, "dh").toString();
    EXPECT_EQ(listed, QStringList{"SC1"});
}

// Saved finished, the task opens for an operator without the reverse-approval right
// with no 保存 or 删除 and its product fixed; 增加 gives them back for a new task.
TEST_P(PlanningWindows, FinishedTaskIsClosedToAnOperatorWithoutTheRight) {
    auto* task = newTask();
    type(task, "Edit_h_code", "B1");
    type(task, "Edit_jh_sl", "1");
    type(task, "Edit_sj_sl", "1");
    chooseCharge(task);
    task->addLine("A1", {{"jh_sl", 1}, {"sj_sl", 1}});
    control<QCheckBox>(task, "CheckBox1")->setChecked(true);
    trigger(task, "Action_save");
    ASSERT_EQ(task->statusText(), "保存成功");
    const bool had = tl::shell::cur_bit_shf;
    tl::shell::cur_bit_shf = false;
    task->showDocument(task->number());
    EXPECT_FALSE(task->actions()->action("Action_save")->isVisible());
    EXPECT_FALSE(task->actions()->action("Action_del")->isVisible());
    EXPECT_FALSE(control(task, "Edit_h_code")->isEnabled());
    trigger(task, "Action_add");
    EXPECT_TRUE(task->actions()->action("Action_save")->isVisible());
    tl::shell::cur_bit_shf = had;
}

// Lines of a task ticked in the picker the issue opened reach the issue at quantity 0 with
// the task's number, and the issue comes to the front of the main window's area.
TEST_P(PlanningWindows, TickedTaskLinesReachTheIssue) {
    bom(2, 3);
    auto* task = newTask();
    trigger(task, "Action_tishi_bom");
    trigger(tl::planning::frm_zl_bom_zhu, "Action_ok");
    chooseCharge(task);
    trigger(task, "Action_save");
    ASSERT_EQ(task->statusText(), "保存成功");
    const QString dh = task->number();

    tl::ui::MdiHost host;
    host.show();
    (new tl::ui::MdiChildWindow)->show();  // opened before the issue, as the navigator is
    openFilled("Tfrm_jxc_ling_zhu");
    trigger(w, "N_scrw");
    auto* picker = tl::planning::frm_jxc_scrw_tishi.data();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->caller_label, "领用管理");
    auto* tasks = control<tl::ui::DataGrid>(picker, "DBGridEh_zhu");
    ASSERT_EQ(tasks->dataset()->recordCount(), 1);
    tl::db::Dataset& lines = *control<tl::ui::DataGrid>(picker, "DBGridEh_mx")->dataset();
    ASSERT_EQ(lines.recordCount(), 2);
    for (int row = 0; row < 2; ++row) {
        lines.moveTo(row);
        lines.edit();
        lines.setValue("bit_check", 1);
        lines.post();
    }
    trigger(picker, "Action_xuan");
    trigger(picker, "Action_tishi_ok");
    EXPECT_TRUE(!tl::planning::frm_jxc_scrw_tishi || !tl::planning::frm_jxc_scrw_tishi->isVisible())
        << "the picker closes once it handed the lines";
    ASSERT_NE(w->subWindow(), nullptr);
    EXPECT_EQ(host.activeSubWindow(), w->subWindow());
    tl::db::Dataset& issued = w->model().lines();
    ASSERT_EQ(issued.recordCount(), 2);
    // the task's quantities are not copied: the operator enters what is issued
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(issued.value(row, "scrw_dh").toString(), dh);
        EXPECT_EQ(issued.value(row, "jy_h_sl").toDouble(), 0);
        EXPECT_EQ(issued.value(row, "h_sl").toDouble(), 0);
    }
    EXPECT_EQ(issued.value(0, "h_code").toString(), "A1");
    EXPECT_EQ(issued.value(1, "h_code").toString(), "A2");
}

TL_ENGINES(PlanningWindows);

}  // namespace
}  // namespace tl::test
