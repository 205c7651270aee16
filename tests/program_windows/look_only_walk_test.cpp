// A role that may only look (查询) changes nothing, whichever way it reaches a command. In
// every registered window a changed value is typed into each cell of each grid's first row
// and into each field, with Enter after each (so Enter runs through every chain of fields to
// its end); then each command is run as its button, its letter, a pop-up item, a double click
// or another window runs it, the first row of each grid is double clicked, and every window
// or dialog those open is worked on in turn; each question is answered Yes. Every table then
// reads as before.
#include "platform/db/procedures.h"
#include "platform/report/preview_window.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/grid_typing.h"
#include "support/modal_dialog.h"
#include "window_walk.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

using namespace Qt::StringLiterals;

// The windows the system holds to their menu item alone, naming no action right: the
// administration of the set (settings, roles, operators, the own password, outlets, the
// log, the period close and its reversal) and the report definitions. A role given their
// menu items administers the set.
const QStringList kMenuItemIsTheRight = {"Tfrm_sys_set",      "Tfrm_csys_role",    "Tfrm_csys_user",
                                         "Tfrm_csys_up_pass", "Tfrm_csys_wd",      "Tfrm_csys_log",
                                         "Tfrm_jiezhang",     "Tfrm_jiezhang_fan", "Tfrm_rep_set"};

// How deep the walk follows what a command opens: the window, what it opens, what that opens.
constexpr int kDepth = 2;

using tl::test::changed_tables;
using tl::test::every_row;
using tl::test::Tables;

// A double click on the first row's second cell (the first may be a tick box), as the
// operator's lands.
void double_click_first_row(QAbstractItemView* grid) {
    const QModelIndex first = grid->model()->index(0, qMin(1, grid->model()->columnCount() - 1));
    grid->setCurrentIndex(first);
    emit grid->doubleClicked(first);
}

// A command or button that only closes what it is on.
bool closes(const QString& name, QString caption) {
    caption.remove(u'&');
    return name == QLatin1String("Action_close") || caption.startsWith(QStringLiteral("退出")) ||
           caption.startsWith(QStringLiteral("取消")) || caption.startsWith(QStringLiteral("关闭"));
}

QList<QWidget*> visible_windows() {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w)) windows << w;
    return windows;
}

// Gives `field` a value other than the one it holds, as the operator would: another item of
// a list (none where the list offers no other), a step of a spin or date box, a digit typed
// at the end of a text.
void change(QWidget* field) {
    field->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->count() > 0) {
        for (int i = 0; i < combo->count(); ++i)
            if (!combo->itemText(i).isEmpty() && combo->itemText(i) != combo->currentText())
                return combo->setCurrentIndex(i);
    } else if (qobject_cast<QAbstractSpinBox*>(field)) {
        QTest::keyClick(field, Qt::Key_Up);
    } else if (QWidget* typed = combo ? combo->lineEdit() : field) {
        QTest::keyClick(typed, Qt::Key_End);
        QTest::keyClicks(typed, QStringLiteral("7"));
    }
}

// The columns of a grid whose first row's cell the operator may type into.
QList<int> editable_columns(const tl::ui::DataGrid* grid) {
    QList<int> columns;
    if (!grid->isVisible() || grid->editTriggers() == QAbstractItemView::NoEditTriggers || !grid->model() ||
        grid->model()->rowCount() == 0)
        return columns;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && grid->model()->index(0, c).flags().testFlag(Qt::ItemIsEditable)) columns << c;
    return columns;
}

class Walker {
public:
    // Presses everything `window` offers; what that opens is pressed in turn, then closed.
    void press(QWidget* window, int depth) {
        QPointer<QWidget> alive(window);
        pressing_.insert(window);
        pressAll(window, depth, alive);
        pressing_.remove(window);
    }

private:
    void pressAll(QWidget* window, int depth, const QPointer<QWidget>& alive) {
        typeAndEnter(window, alive);
        if (!alive) return;
        for (tl::ui::ActionBar* bar : window->findChildren<tl::ui::ActionBar*>()) {
            for (QAction* a : bar->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (a->objectName().isEmpty() || closes(a->objectName(), a->text())) continue;
                followOpened(depth, [&] { bar->run(a->objectName()); });
                if (!alive) return;
            }
        }
        for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
            if (!grid->isVisible() || !grid->model() || grid->model()->rowCount() == 0) continue;
            followOpened(depth, [&] { double_click_first_row(grid); });
            if (!alive) return;
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || closes(button->objectName(), button->text())) continue;
            followOpened(depth, [&] { button->click(); });
            if (!alive) return;
        }
    }

    // A changed value into each field, Enter in each (through every chain of fields to its
    // end), a changed value into each cell with Enter after it, and Enter through the fields
    // once more, now over changed lines. What a key opens (a picker, a dialog) is closed.
    void typeAndEnter(QWidget* window, const QPointer<QWidget>& alive) {
        const QList<QPointer<QWidget>> fields = tl::test::typed_fields(window);
        const auto inEachField = [&](const std::function<void(QWidget*)>& key) {
            for (const QPointer<QWidget>& field : fields)
                if (alive && field && field->isVisible() && field->isEnabled())
                    followOpened(kDepth, [&] { key(field); });
        };
        const auto enter = [](QWidget* field) {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
        };
        inEachField(change);
        inEachField(enter);
        for (const QPointer<tl::ui::DataGrid> grid : window->findChildren<tl::ui::DataGrid*>()) {
            for (const int column : editable_columns(grid)) {
                if (!alive || !grid || !grid->isVisible() || grid->model()->rowCount() == 0) break;
                const QModelIndex cell = grid->model()->index(0, column);
                followOpened(kDepth, [&] {
                    const QString typed = cell.data(Qt::EditRole).toString() == u"7" ? u"8"_s : u"7"_s;
                    if (!tl::test::type_into_cell(*grid, cell, typed)) return;
                    if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
                        QTest::keyClick(editor, Qt::Key_Return);
                });
            }
        }
        inEachField(enter);
    }

    // Runs `act`; a modal dialog it shows, and a window it opens, are pressed (below kDepth)
    // and closed.
    void followOpened(int depth, const std::function<void()>& act) {
        // every question is answered Yes, however many the keys and commands ask
        if (tl::ui::MessageScript* script = tl::ui::MessageScript::active())
            while (script->pendingAnswers() < 20) script->answer(true);
        const QList<QWidget*> before = visible_windows();
        QTimer modal;
        QObject::connect(&modal, &QTimer::timeout, [&] {
            QPointer<QWidget> dialog = QApplication::activeModalWidget();
            if (!dialog || qobject_cast<QMenu*>(dialog) || pressing_.contains(dialog)) return;
            if (depth < kDepth) press(dialog, depth + 1);
            if (dialog) dialog->close();
        });
        modal.start(10);
        act();
        QApplication::processEvents();
        modal.stop();
        for (QWidget* opened : visible_windows()) {
            if (before.contains(opened) || pressing_.contains(opened)) continue;
            QPointer<QWidget> alive(opened);
            if (depth < kDepth) press(opened, depth + 1);
            if (alive) opened->close();
            QApplication::processEvents();
        }
    }

    QSet<QWidget*> pressing_;  // the windows being pressed, outermost first
};

// Presses everything `window` offers, each question answered Yes; what the walk opened and
// could not close at once (a document opened from a report's row, while a dialog was up) is
// closed afterwards, its edits given up. Gives what was shown.
QVector<tl::ui::Shown> press_everything(QWidget* window) {
    tl::ui::MessageScript yes;
    yes.unexpected = [](const tl::ui::Shown&) {};
    Walker().press(window, 0);
    for (QWidget* left : visible_windows()) {
        if (left == window) continue;
        for (int i = 0; i < 3; ++i) yes.answer(true);
        left->close();
    }
    return yes.shown();
}

}  // namespace

class LookOnlyWalk : public tl::test::RegisteredWindowsTest {
protected:
    // A row for the lists to show, and to double click: goods, a customer, a supplier, a
    // top-up and a purchase receipt of today with a line, neither approved.
    void addRowsToLookAt() {
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values ('W1', '垫圈', 1, 1, 1, 1)");
        exec(
            "insert into zl_qy_gys (K_code, K_name, caption, qyid) select 'G1', '华东五金', '华东五金', min(autoid)"
            " from zl_qy where bit_gys=1");
        exec(
            "insert into zl_qy_kehu (K_code, K_name, caption, qyid, h_code) select 'K1', '华南商行', '华南商行',"
            " min(autoid), 'HY1' from zl_qy where bit_gys=0");
        exec(
            "insert into h_chong (dh, rq, kid, wid, uid, je, fen) select 'HC1', ?, K.autoid, 1, 1, 100, 0"
            " from zl_qy_kehu K where K.K_code='K1'",
            {now});
        exec(
            "insert into jxc_cg_rk_zhu (dh, rq, uid, yw_kind, wid, kid, h_je, ys_je) select 'CR1', ?, 1, '采购入库',"
            " 1, K.autoid, 0, 0 from zl_qy_gys K where K.K_code='G1'",
            {now});
        exec("insert into zl_ck (name, wid, bit_en) values ('主仓', 1, 1)");
        exec("insert into zl_yg (Y_code, Y_name, y_wid, y_bid, bit_en) values ('Y1', '张三', 1, 1, 1)");
        exec(
            "insert into jxc_cg_rk_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_sl, h_sl, jy_h_dj)"
            " select 'CR1', 1, H.autoid, H.h_jid, (select min(autoid) from zl_hk), (select min(autoid) from zl_ck),"
            " Y.y_bid, Y.autoid, 2, 2, 10 from zl_hp H, zl_yg Y where H.h_code='W1'");
    }
};

TEST_P(LookOnlyWalk, ARoleThatMayOnlyLookChangesNothingOnAnyWayToACommand) {
    using namespace tl::shell;
    cur_bit_add = cur_bit_edit = cur_bit_del = cur_bit_excel = cur_bit_print = false;
    cur_bit_sh = cur_bit_shf = cur_bit_sheji = cur_bit_colset = false;
    cur_bit_select = true;
    addRowsToLookAt();
    Tables before = every_row();
    walkWindows([&](const QString& cls, QWidget* window) {
        if (kMenuItemIsTheRight.contains(cls)) return;
        press_everything(window);
        const Tables after = every_row();
        const QStringList changed = changed_tables(before, after);
        EXPECT_TRUE(changed.isEmpty()) << cls.toStdString() << " wrote " << changed.join(u',').toStdString();
        before = after;
    });
}

// In a closed period every command, however reached, is refused in the box its window words
// it in, or the program's refusal box: none in the bare error box, where faults go.
TEST_P(LookOnlyWalk, InAClosedPeriodNoCommandsRefusalComesInTheBareErrorBox) {
    addRowsToLookAt();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_jiezhang", {today + " 23:59:59"});
    walkWindows([&](const QString& cls, QWidget* window) {
        if (cls.startsWith(QLatin1String("Tfrm_jiezhang"))) return;  // the period stays closed
        // keys typed into the report definitions would name sums no report has, a fault the
        // report windows after it rightly show in the error box
        if (cls == QLatin1String("Tfrm_rep_set")) return;
        for (const tl::ui::Shown& s : press_everything(window))
            EXPECT_FALSE(s.title == QCoreApplication::applicationName() && s.icon == tl::ui::Icon::Error)
                << cls.toStdString() << ": " << s.text.toStdString();
    });
}

// The ways found open, each refused with the right its tool button asks, writing nothing:
// a double click on a list's row, a pop-up item, a command of another window.
TEST_P(LookOnlyWalk, EachWayFoundOpenIsRefusedWithItsRight) {
    using namespace tl::shell;
    addRowsToLookAt();
    const struct {
        const char* window;
        const char* command;
        bool* right;
        QString refusal;
    } ways[] = {
        {"Tfrm_zl_hp", "", &cur_bit_edit, "您没有“修改”的权限。"},
        {"Tfrm_zl_qy_kehu", "", &cur_bit_edit, "您没有“修改”的权限。"},
        {"Tfrm_h_chong", "", &cur_bit_edit, "您没有“修改”的权限。"},
        {"Tfrm_zl_hp", "N4", &cur_bit_sheji, "您没有“设计”的权限。"},
        {"Tfrm_jxc_cg_rk_select", "Action_sheji", &cur_bit_sheji, "您没有“设计”的权限。"},
        {"Tfrm_jxc_cg_rk_zhu", "Action_col_set", &cur_bit_colset, "您没有“列设置”的权限。"},
        {"Tfrm_zl_hp_return", "Action_add", &cur_bit_add, "您没有“增加”的权限。"},
        {"Tfrm_zl_hp_return", "Action_edit", &cur_bit_edit, "您没有“修改”的权限。"},
        {"Tfrm_zl_hp_return", "Action_del", &cur_bit_del, "您没有“删除”的权限。"},
    };
    const Tables before = every_row();
    for (const auto& way : ways) {
        const std::string at = std::string(way.window) + " " + way.command;
        *way.right = false;
        QWidget* window = open_registered_window(QString::fromLatin1(way.window), nullptr);
        ASSERT_NE(window, nullptr) << at;
        tl::ui::MessageScript said;
        auto* grid = window->findChild<QAbstractItemView*>(QStringLiteral("DBGridEh1"));
        ASSERT_TRUE(*way.command || grid->model()->rowCount() > 0) << at;
        EXPECT_FALSE(tl::test::shows_modal([&] {
            if (*way.command) window->findChild<tl::ui::ActionBar*>()->run(QString::fromLatin1(way.command));
            else double_click_first_row(grid);
        })) << at;
        EXPECT_EQ(said.texts(), QStringList{way.refusal}) << at;
        EXPECT_EQ(visible_windows(), QList<QWidget*>{window}) << at << ": nothing else opens";
        window->close();
        QApplication::processEvents();
        *way.right = true;
    }
    EXPECT_EQ(changed_tables(before, every_row()), QStringList());
}

// A preview is open to whoever may see the report; what it writes out is not: its 打印
// asks the 打印 right and its 保存 (the report as a file) the 导出 right, as the window's own.
TEST_P(LookOnlyWalk, APreviewPrintsAndSavesOnlyWithTheRightsOfPrintAndExport) {
    using namespace tl::shell;
    cur_bit_print = cur_bit_excel = false;
    QWidget* window = open_registered_window(QStringLiteral("Tfrm_jxc_kucunrep"), nullptr);
    ASSERT_NE(window, nullptr);
    tl::ui::MessageScript said;
    tl::test::with_modal<tl::report::PreviewWindow>(
        [&] { window->findChild<tl::ui::ActionBar*>()->run(QStringLiteral("Action_prieve")); },
        [&](tl::report::PreviewWindow& preview) {
            auto* bar = preview.findChild<tl::ui::ActionBar*>();
            for (const char* command : {"PrintB", "SaveB"}) {
                EXPECT_FALSE(bar->action(QString::fromLatin1(command))->isVisible()) << command;
                EXPECT_FALSE(tl::test::shows_modal([&] { bar->run(QString::fromLatin1(command)); })) << command;
            }
            preview.close();
        });
    EXPECT_EQ(said.texts(), (QStringList{"您没有“打印”的权限。", "您没有“导出”的权限。"}));
    window->close();
    cur_bit_print = cur_bit_excel = true;
}

INSTANTIATE_TEST_SUITE_P(Engines, LookOnlyWalk, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
