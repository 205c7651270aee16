// The grids a clerk types into, by the keys: in a dialog, Enter hands the cell to its row and
// moves on to the next cell, as in the document lines; in every window and dialog, a command
// run while a cell is still in its editor (by a key, the cell keeping the focus) works on what
// the cell holds, or refuses it and runs nothing. The walk reaches the registered windows and
// dialogs and, from each window that has them, its 列设置 and 公式 dialogs.
#include "docservices/column_layout_dialog.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/action_button.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/messages.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace tl::test {
namespace {

bool inside_a_box(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p)) return true;
    return false;
}

// The grids of `window` whose cells take typing now.
QList<QAbstractItemView*> typed_grids(QWidget* window) {
    QList<QAbstractItemView*> grids;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || inside_a_box(view) || qobject_cast<QHeaderView*>(view) ||
            view->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        if (auto* grid = qobject_cast<tl::ui::DataGrid*>(view); grid && !grid->takesKeys()) continue;
        grids << view;
    }
    return grids;
}

// A row to type into: a grid without rows is given one by the window's 增加行, or in a dialog
// of rows by its 增加.
void give_a_row(QWidget* window, QAbstractItemView* view, bool dialog) {
    QStringList adds{"Action_rowadd"};
    if (dialog) adds << "Action_add";
    for (const QString& add : adds)
        for (tl::ui::ActionBar* bar : window->findChildren<tl::ui::ActionBar*>())
            if (view && view->model()->rowCount() == 0 && bar->findChild<QAction*>(add, Qt::FindDirectChildrenOnly) &&
                bar->allows(add))
                bar->run(add);
}

// The first row's cells typed into as text (no pick list, no check box), in their order.
QList<QModelIndex> typed_cells(QAbstractItemView* view) {
    QList<QModelIndex> cells;
    const auto* table = qobject_cast<QTableView*>(view);
    const auto* grid = qobject_cast<tl::ui::DataGrid*>(view);
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        const QModelIndex cell = view->model()->index(0, c);
        if (!cell.flags().testFlag(Qt::ItemIsEditable) || (table && table->isColumnHidden(c))) continue;
        if (grid && (!grid->pickList(cell).isEmpty() || grid->column(c).checkBox)) continue;
        cells << cell;
    }
    return cells;
}

QWidget* open_editor(QAbstractItemView* view) {
    QWidget* editor = view->indexWidget(view->currentIndex());
    return editor && editor->isVisible() ? editor : nullptr;
}

std::string at(const QString& where, const QAbstractItemView* view, const QModelIndex& cell) {
    return (where + " " + view->objectName() + " column " + QString::number(cell.column())).toStdString();
}

// A command of `window` that reads the cell it is told of as it runs, run by a key while the
// focus stays where it is: through the window's tool bar, else as a form's button.
class Probe {
public:
    explicit Probe(QWidget* window) {
        const QKeySequence key(Qt::CTRL | Qt::SHIFT | Qt::Key_F12);
        const auto read = [this] {
            ran_ = true;
            seen_ = cell_.data(Qt::EditRole).toString();
            open_ = view_ && open_editor(view_);
        };
        const QList<tl::ui::ActionBar*> bars = window->findChildren<tl::ui::ActionBar*>();
        if (!bars.isEmpty()) {
            QAction* a = bars.first()->addHidden("probe", "probe", read);
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            window->addAction(a);
        } else {
            QPushButton* b = tl::ui::action_button("probe", "probe", window, read);
            b->setShortcut(key);
            b->show();
        }
    }
    void aim(QAbstractItemView* view, const QModelIndex& cell) {
        view_ = view;
        cell_ = cell;
        ran_ = false;
    }
    bool ran() const { return ran_; }
    QString seen() const { return seen_; }
    bool editorOpen() const { return open_; }

private:
    QPointer<QAbstractItemView> view_;
    QPersistentModelIndex cell_;
    bool ran_ = false;
    bool open_ = false;
    QString seen_;
};

struct Tried {
    int enters = 0;
    int commands = 0;
    QStringList dialogs;
};

// Enter through the typed cells of each typed grid of a dialog, and a command by its key over
// an open cell, in any window.
void check_grids(const QString& where, QWidget* window, bool dialog, Tried& tried) {
    tl::ui::MessageScript said;
    said.unexpected = [](const tl::ui::Shown&) {};
    for (int answer = 0; answer < 4; ++answer) said.answer(false);
    Probe probe(window);
    // a window starts in its first field as it first shows
    (void)QTest::qWaitFor([window] { return window->isAncestorOf(QApplication::focusWidget()); }, 1000);
    settle();
    for (const QPointer<QAbstractItemView> view : typed_grids(window)) {
        give_a_row(window, view, dialog);
        if (!view || !window->isVisible()) return;
        const QList<QModelIndex> cells = typed_cells(view);
        if (cells.isEmpty()) continue;
        if (dialog) {
            tried.dialogs << where;
            for (int i = 0; i + 1 < cells.size() && view && window->isVisible(); ++i) {
                ++tried.enters;
                view->setFocus();
                view->setCurrentIndex(cells[i]);
                settle();
                press_key(Qt::Key_F2);
                EXPECT_TRUE(view && open_editor(view)) << at(where, view, cells[i]) << ": F2 opened no editor";
                press_key(Qt::Key_Return);
                if (!view) break;
                EXPECT_FALSE(open_editor(view)) << at(where, view, cells[i]);
                EXPECT_TRUE(view->currentIndex().row() == 0 && view->currentIndex().column() > cells[i].column())
                    << at(where, view, cells[i]) << ": Enter did not move on";
            }
        }
        for (const QModelIndex& cell : cells) {
            if (!view || !window->isVisible()) break;
            ++tried.commands;
            view->setFocus();
            view->setCurrentIndex(cell);
            settle();
            press_key(Qt::Key_F2);
            if (!open_editor(view)) continue;  // a cell its window keeps (a code looked up) opens elsewhere
            press_key(Qt::Key_A, Qt::ControlModifier);
            type_keys("7");
            probe.aim(view, cell);
            said.clear();
            press_key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
            if (probe.ran()) {
                EXPECT_FALSE(probe.editorOpen()) << at(where, view, cell) << ": the command ran over an open cell";
                EXPECT_EQ(probe.seen().toStdString(), "7") << at(where, view, cell);
            } else {
                EXPECT_FALSE(said.texts().isEmpty())
                    << at(where, view, cell) << ": the command neither ran nor refused";
            }
            if (view && open_editor(view)) press_key(Qt::Key_Escape);
        }
    }
}

class DialogGrids : public HostedDemoRowsTest {};

TEST_P(DialogGrids, EnterMovesOnInEveryDialogGridAndACommandTakesTheOpenCellFirst) {
    Tried tried;
    walkWindows([&](const QString& cls, QWidget* window) {
        const bool dialog = !qobject_cast<tl::ui::MdiChildWindow*>(window) || window->isModal();
        // its column layout and formula dialogs, opened by their commands
        for (const char* opens : {"Action_col_set", "tb_gs"}) {
            const QPointer<QAction> command = window->findChild<QAction*>(opens);
            if (!window->isVisible() || !command || !command->isEnabled() || !command->isVisible()) continue;
            look_at_opened(
                [&]() -> QWidget* {
                    command->trigger();
                    return nullptr;
                },
                [&](QWidget* opened) {
                    if (QTest::qWaitForWindowActive(opened))
                        check_grids(cls + " " + opened->objectName(), opened, true, tried);
                });
        }
        if (window->isVisible()) work_with_keys(window, [&] { check_grids(cls, window, dialog, tried); });
    });
    const auto reached = [&](const char* name) {
        return std::any_of(tried.dialogs.cbegin(), tried.dialogs.cend(),
                           [name](const QString& d) { return d.contains(name); });
    };
    EXPECT_TRUE(reached("frm_jxc_cg_rk_set"))
        << "列设置 of the purchase receipt: " << tried.dialogs.join(", ").toStdString();
    EXPECT_TRUE(reached("_gs")) << "a 公式 dialog: " << tried.dialogs.join(", ").toStdString();
    EXPECT_GT(tried.enters, 20);
    EXPECT_GT(tried.commands, 50);
}

TL_ENGINES(DialogGrids);

class ColumnLayoutKeys : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        show_with_host(main_);
    }
    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }
    QMainWindow main_;
};

// 列设置's 保存, by Alt+S or a click, while a width is still in its editor saves that width.
TEST_P(ColumnLayoutKeys, SaveWhileAWidthIsInItsEditorSavesIt) {
    openWindow("Tfrm_jxc_cg_rk_zhu");
    for (const bool byLetter : {true, false}) {
        SCOPED_TRACE(byLetter ? "Alt+S" : "a click");
        const QString typed = byLetter ? "123" : "124";
        ScriptedMessages said;
        QString file;
        with_modal<tl::docservices::ColumnLayoutDialog>(
            [this] { run("Action_col_set"); },
            [&](tl::docservices::ColumnLayoutDialog& dialog) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
                (void)QTest::qWaitFor([&dialog] { return dialog.isAncestorOf(QApplication::focusWidget()); }, 1000);
                file = dialog.layoutPath();
                QTableWidget* table = dialog.table();
                const QRect width = table->visualRect(table->model()->index(0, 2));
                click_at(table->viewport(), width.center());
                if (!table->indexWidget(table->currentIndex())) press_key(Qt::Key_F2);
                EXPECT_TRUE(table->indexWidget(table->currentIndex())) << "the width in its editor";
                press_key(Qt::Key_A, Qt::ControlModifier);
                type_keys(typed);
                if (byLetter) {
                    press_key(Qt::Key_S, Qt::AltModifier);
                } else {
                    auto* save = dialog.findChild<tl::ui::ActionBar*>()->widgetForAction(
                        dialog.findChild<QAction*>("ToolButton3"));
                    click_at(save, save->rect().center());
                }
            });
        EXPECT_EQ(said.texts(), QStringList{"设置成功。"});
        EXPECT_EQ(tl::ui::IniFile(file).readString(tl::ui::layout_section(0), "Width").toStdString(),
                  typed.toStdString());
    }
}

TL_ENGINES(ColumnLayoutKeys);

}  // namespace
}  // namespace tl::test
