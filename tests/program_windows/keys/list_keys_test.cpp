// Lists on the keys, as a clerk works all day without the mouse: a cell with a pick list opens
// its list by F4 or Alt+Down from the cell and starts it at the cell's item; Down in a line's
// unit goes on to the next line's goods code; a list box with nothing chosen gives its first
// entry on Down. The keys go to whatever has the focus, as the window system hands them over.
#include "docengine/registered_document_kinds.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/admin/outlet_warehouses.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace tl::test {
namespace {

// The open editor of a pick-list cell, the keys in it or in its list; nullptr when none is open.
QComboBox* open_list_cell(const tl::ui::DataGrid* grid) {
    // the list's window is the editor's child, though no window's ancestor
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
        if (auto* editor = qobject_cast<QComboBox*>(at); editor && grid->viewport()->isAncestorOf(editor))
            return editor;
    return nullptr;
}

// The entry of an open drop-down the keys are on.
QString highlighted(const QComboBox* combo) { return combo->view()->currentIndex().data().toString(); }

class ListKeys : public HostedDocumentsTest {
protected:
    void SetUp() override {
        HostedDocumentsTest::SetUp();
        if (IsSkipped()) return;
        exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1), ('盒', 1)");
        exec(
            "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg) select H.autoid, J.autoid, "
            "case J.name when '箱' then 12 when '盒' then 6 else 1 end, '固定比例', 1, case J.name when '个' then 1 "
            "else 0 end from zl_hp H, zl_h_jldw J where H.h_code='A001' order by J.autoid");
    }

    // The document window of `windowClass` with what its goods need above the lines, and a
    // first line of `code` typed in from the header by the keys: the unit cell selected.
    void openWithLine(const QString& windowClass, const QString& code) {
        openWindow(windowClass);
        for (auto [combo, text] : {std::pair{"combox_kid", "P01-华东"}, {"combox_ckid", "一号仓"}})
            if (w->findChild<QComboBox*>(combo)) choose(combo, text);
        w->grid()->setFocus();
        settle();
        type_keys(code);
        press_key(Qt::Key_Return);
        ASSERT_EQ(line(0, "h_code").toStdString(), code.toStdString());
        ASSERT_EQ(currentField().toStdString(), "jy_h_jldw");
    }
    // Left to the unit cell of the current line, by the keys.
    void backToUnit() {
        for (int i = 0; i < 12 && currentField() != QLatin1String("jy_h_jldw"); ++i) press_key(Qt::Key_Left);
        ASSERT_EQ(currentField().toStdString(), "jy_h_jldw");
    }
};

// From the selected unit cell, F4 or Alt+Down opens its list at the line's unit; Down and Enter
// choose 箱, which Enter hands to the line with its ratio. Back on the cell, the list opens at
// 箱, and Up reaches 个, in the list and, after Esc, in the editor; F2's editor starts there too.
TEST_P(ListKeys, AUnitCellOpensItsListFromTheCellAtTheLinesUnit) {
    for (const auto& opens : {std::pair{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}}) {
        SCOPED_TRACE(opens.second == Qt::AltModifier ? "Alt+Down" : "F4");
        openWithLine("Tfrm_jxc_cg_rk_zhu", "A001");
        press_key(opens.first, opens.second);
        QPointer<QComboBox> editor = open_list_cell(w->grid());
        ASSERT_TRUE(editor) << control_name(QApplication::focusWidget());
        ASSERT_TRUE(editor->view()->isVisible()) << "the list is open";
        EXPECT_EQ(highlighted(editor).toStdString(), "个");
        press_key(Qt::Key_Down);
        press_key(Qt::Key_Return);
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->currentText().toStdString(), "箱");
        press_key(Qt::Key_Return);
        EXPECT_EQ(line(0, "jy_h_jldw").toStdString(), "箱");
        EXPECT_EQ(line(0, "jy_h_bv").toDouble(), 12);

        backToUnit();
        press_key(opens.first, opens.second);
        editor = open_list_cell(w->grid());
        ASSERT_TRUE(editor && editor->view()->isVisible());
        EXPECT_EQ(highlighted(editor).toStdString(), "箱");
        press_key(Qt::Key_Up);
        EXPECT_EQ(highlighted(editor).toStdString(), "个");
        press_key(Qt::Key_Escape);
        ASSERT_TRUE(editor && !editor->view()->isVisible());
        EXPECT_EQ(editor->currentText().toStdString(), "箱") << "Esc leaves the list, not the cell's text";
        press_key(Qt::Key_Up);
        EXPECT_EQ(editor->currentText().toStdString(), "个");
        press_key(Qt::Key_Escape);
        EXPECT_EQ(line(0, "jy_h_jldw").toStdString(), "箱") << "Esc gives up the change";

        press_key(Qt::Key_F2);
        editor = open_list_cell(w->grid());
        ASSERT_TRUE(editor);
        press_key(Qt::Key_Up);
        EXPECT_EQ(editor->currentText().toStdString(), "个");
        press_key(Qt::Key_Escape);
        closeWindow();
    }
}

// Down on a line's unit leaves the line for the goods code of the next one, started where
// there is none, with no goods list open; on a line above another it goes to that one.
TEST_P(ListKeys, DownInTheUnitGoesToTheNextLinesCode) {
    ScriptedMessages silent;
    silent.strict = true;
    for (const char* windowClass : {"Tfrm_jxc_cg_rk_zhu", "Tfrm_jxc_xs_ck_zhu", "Tfrm_jxc_ling_zhu"}) {
        SCOPED_TRACE(windowClass);
        openWithLine(windowClass, "A001");
        press_key(Qt::Key_Down);
        EXPECT_EQ(w->grid()->dataset()->recordCount(), 2) << "a next line started";
        EXPECT_EQ(w->grid()->currentIndex().row(), 1);
        EXPECT_EQ(currentField().toStdString(), "h_code");
        EXPECT_FALSE(w->findChild<QWidget*>("Panel_tishi")->isVisible()) << "no goods list";
        type_keys("B001");
        press_key(Qt::Key_Return);
        EXPECT_EQ(line(1, "h_code").toStdString(), "B001");
        press_key(Qt::Key_Up);
        ASSERT_EQ(currentField().toStdString(), "jy_h_jldw");
        ASSERT_EQ(w->grid()->currentIndex().row(), 0);
        press_key(Qt::Key_Down);
        EXPECT_EQ(w->grid()->dataset()->recordCount(), 2);
        EXPECT_EQ(w->grid()->currentIndex().row(), 1);
        EXPECT_EQ(currentField().toStdString(), "h_code");
        closeWindow();
    }
}

// In every kind, a line's unit and attribute cells offer its own goods' units and attributes
// by F4 and Alt+Down, reached after its code and Enter, by a click or by the arrows from
// another line (of goods with other units).
TEST_P(ListKeys, EveryLinesOwnListsOpenHoweverTheCellWasReached) {
    exec(
        "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg) select H.autoid, J.autoid, "
        "case J.name when '盒' then 6 else 1 end, '固定比例', 1, case J.name when '个' then 1 else 0 end "
        "from zl_hp H, zl_h_jldw J where H.h_code='B001' and J.name in ('个', '盒') order by J.autoid");
    const QHash<QString, QStringList> units = {{"A001", {"个", "箱", "盒"}}, {"B001", {"个", "盒"}}};
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    int kinds = 0;
    for (const tl::docengine::DocumentKind* kind : tl::docengine::registered_document_kinds()) {
        const QString cls = kind->windowClass;
        SCOPED_TRACE(cls.toStdString());
        openWindow(cls);
        for (auto [combo, text] : {std::pair{"combox_kid", "P01-华东"}, {"combox_ckid", "一号仓"}})
            if (w->findChild<QComboBox*>(combo)) choose(combo, text);
        if (auto* way = w->findChild<QComboBox*>("combox_churuid"); way && way->count() > 0)
            choose("combox_churuid", way->itemText(way->count() - 1));
        w->grid()->setFocus();
        settle();
        type_keys("A001");
        press_key(Qt::Key_Return);
        if (line(0, "h_code") != "A001" || currentField() != "jy_h_jldw") {  // a kind asking more above its lines
            closeWindow();
            continue;
        }
        ++kinds;
        tl::ui::DataGrid* grid = w->grid();
        // the lines' cells that offer the goods' own lists
        QList<int> listed;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->column(c).rowPickList && !grid->isColumnHidden(c)) listed << c;
        ASSERT_TRUE(listed.contains(w->columnOf("jy_h_jldw")));
        const auto opensAt = [&](const char* how, int column, std::pair<Qt::Key, Qt::KeyboardModifiers> opens) {
            const QModelIndex cell = grid->currentIndex();
            const QString at = QString("%1 %2 line %3").arg(how, grid->column(column).fieldName).arg(cell.row());
            EXPECT_EQ(cell.column(), column) << at.toStdString();
            press_key(opens.first, opens.second);
            QComboBox* editor = open_list_cell(grid);
            EXPECT_TRUE(editor && editor->view()->isVisible()) << at.toStdString();
            if (!editor) return;
            QStringList items;
            for (int i = 0; i < editor->count(); ++i) items << editor->itemText(i);
            const QString code = line(cell.row(), "h_code");
            if (grid->column(column).fieldName == "jy_h_jldw") EXPECT_EQ(items, units.value(code)) << at.toStdString();
            EXPECT_EQ(editor->currentText(), line(cell.row(), grid->column(column).fieldName)) << at.toStdString();
            press_key(Qt::Key_Escape);
            press_key(Qt::Key_Escape);
        };
        opensAt("after Enter", w->columnOf("jy_h_jldw"), {Qt::Key_F4, Qt::NoModifier});
        press_key(Qt::Key_Down);
        type_keys("B001");
        press_key(Qt::Key_Return);
        ASSERT_EQ(line(1, "h_code").toStdString(), "B001");
        for (int column : listed) {
            for (const auto& opens : {std::pair{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}}) {
                // a click on the first line's cell
                const QModelIndex first = grid->model()->index(0, column);
                grid->scrollTo(first);
                click_at(grid->viewport(), grid->visualRect(first).center());
                opensAt("clicked", column, opens);
                // the arrows: Down from the cell above goes to the line's code, so up from the second line
                grid->setCurrentIndex(grid->model()->index(1, column));
                settle();
                press_key(Qt::Key_Up);
                opensAt("arrow up", column, opens);
            }
        }
        closeWindow();
    }
    EXPECT_GT(kinds, 10);
}

// 仓库归属到网点, reached from the outlets: a new row's 仓库名称 opens its list by F4, where
// Down and Enter choose the first warehouse, and Enter hands it to the row.
TEST_P(ListKeys, AWarehouseCellOfAnOutletOpensItsListByF4) {
    tl::shell::Tfrm_zl_wdck dialog(nullptr, 1, QStringLiteral("总部"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<tl::ui::ActionBar*>()->run(QStringLiteral("Action_add"));
    auto* grid = dialog.findChild<tl::ui::DataGrid*>("DBGridEh1");
    settle();
    press_key(Qt::Key_F4);
    QComboBox* editor = open_list_cell(grid);
    ASSERT_TRUE(editor && editor->view()->isVisible());
    press_key(Qt::Key_Down);
    press_key(Qt::Key_Return);
    press_key(Qt::Key_Return);
    const QString first = scalar("select name from zl_ck where bit_en=1 order by autoid limit 1").toString();
    EXPECT_EQ(grid->model()->index(0, 0).data().toString().toStdString(), first.toStdString());
    dialog.reject();
}

TL_ENGINES(ListKeys);

bool inside_grid(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

class ListWalk : public HostedDemoRowsTest {};

// In every registered window, Down in a list box that shows nothing chosen gives its first
// entry, at once or in its list opened by F4 or Alt+Down (Enter then choosing it).
TEST_P(ListWalk, DownInAListBoxWithNothingChosenGivesItsFirstEntry) {
    int tried = 0;
    walkWindows([&](const QString& cls, QWidget* window) {
        work_with_keys(window, [&] {
            for (const QPointer<QComboBox> box : window->findChildren<QComboBox*>()) {
                // nothing shown, whatever entry the box holds as current, but an empty one chosen
                const bool emptyChosen =
                    box && box->currentIndex() >= 0 && box->itemText(box->currentIndex()).isEmpty();
                if (!box || !box->isVisible() || !box->isEnabled() || inside_grid(box) || box->count() == 0 ||
                    !box->currentText().isEmpty() || emptyChosen || !(box->focusPolicy() & Qt::TabFocus))
                    continue;
                const int held = box->currentIndex();
                for (const auto& opens : {std::pair{Qt::Key_unknown, Qt::NoModifier},
                                          {Qt::Key_F4, Qt::NoModifier},
                                          {Qt::Key_Down, Qt::AltModifier}}) {
                    if (!box || !window->isVisible()) break;
                    // as it was: nothing shown over the entry it holds
                    box->setCurrentIndex(held);
                    if (box->isEditable()) box->setEditText(QString());
                    box->setFocus();
                    settle();
                    if (QApplication::focusWidget() != box && QApplication::focusWidget() != box->lineEdit()) break;
                    ++tried;
                    const std::string at = cls.toStdString() + " " + box->objectName().toStdString() +
                                           (opens.first == Qt::Key_F4     ? " F4"
                                            : opens.first == Qt::Key_Down ? " Alt+Down"
                                                                          : "");
                    if (opens.first != Qt::Key_unknown) {
                        press_key(opens.first, opens.second);
                        EXPECT_TRUE(box && box->view()->isVisible()) << at;
                    }
                    press_key(Qt::Key_Down);
                    if (box && box->view()->isVisible()) press_key(Qt::Key_Return);
                    if (box) EXPECT_EQ(box->currentText().toStdString(), box->itemText(0).toStdString()) << at;
                }
            }
        });
    });
    EXPECT_GT(tried, 60);
}

// In every registered window, a cell with a pick list of its grids' first row opens its list by
// F4 and by Alt+Down, at the item it holds (a grid without rows is given one by 增加行).
TEST_P(ListWalk, APickListCellOpensItsListFromTheCellAtItsItem) {
    QStringList tried;
    walkWindows([&](const QString& cls, QWidget* window) {
        work_with_keys(window, [&] {
            for (const QPointer<tl::ui::DataGrid> grid : window->findChildren<tl::ui::DataGrid*>()) {
                if (!grid || !grid->isVisible() || !grid->dataset()) continue;
                if (grid->model()->rowCount() == 0)
                    for (tl::ui::ActionBar* bar : window->findChildren<tl::ui::ActionBar*>())
                        if (bar->findChild<QAction*>("Action_rowadd") && bar->allows("Action_rowadd"))
                            bar->run("Action_rowadd");
                if (!grid || grid->model()->rowCount() == 0) continue;
                for (int c = 0; c < grid->columnCount(); ++c) {
                    const QModelIndex cell = grid->model()->index(0, c);
                    if (grid->pickList(cell).isEmpty() || grid->isColumnHidden(c) ||
                        !cell.flags().testFlag(Qt::ItemIsEditable))
                        continue;
                    tried << cls + " " + grid->column(c).fieldName;
                    for (const auto& opens : {std::pair{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}}) {
                        grid->setFocus();
                        grid->setCurrentIndex(cell);
                        settle();
                        press_key(opens.first, opens.second);
                        const QString at = cls + " " + grid->column(c).fieldName;
                        QComboBox* editor = open_list_cell(grid);
                        EXPECT_TRUE(editor && editor->view()->isVisible()) << at.toStdString();
                        if (!editor) continue;
                        EXPECT_EQ(editor->currentIndex(), editor->findText(cell.data(Qt::EditRole).toString()))
                            << at.toStdString();
                        press_key(Qt::Key_Escape);
                        press_key(Qt::Key_Escape);
                    }
                }
            }
        });
    });
    for (const char* expected : {"Tfrm_pos_jk_zhu zhname", "Tfrm_pos_jk_zhu fsname"})
        EXPECT_TRUE(tried.contains(expected)) << expected;
}

TL_ENGINES(ListWalk);

}  // namespace
}  // namespace tl::test
