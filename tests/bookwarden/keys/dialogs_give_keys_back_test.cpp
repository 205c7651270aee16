// The administration program's keys on a window system as the operator has it: whichever of
// its dialogs the operator opened by the keys and closed again, the window it was opened over
// is the active one again, and the main window's menus answer their Alt letters, without a click.
#include "bookwarden/about_box.h"
#include "bookwarden/backup_dialogs.h"
#include "bookwarden/main_window.h"
#include "bookwarden/setup_window.h"
#include "bookwarden/windows_fixture.h"
#include "platform/ui/file_dialogs.h"
#include "program_windows/operator_input.h"
#include "shell/readme_viewer.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tl::bookwarden;

namespace tl::test {
namespace {

std::string window_name(const QWidget* w) { return w ? w->objectName().toStdString() : "none"; }

class BookwardenKeys : public BookwardenWindows {
protected:
    void SetUp() override {
        BookwardenWindows::SetUp();
        if (IsSkipped()) return;
        new_set("当前帐套");
        main_.showMaximized();
        main_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    }

    // Opens the menu of Alt+`letter` and its item `down` presses below the first, as the
    // operator does; `steps` run on the dialog of class D the item opens, once it has the keys.
    template <class D>
    void openByKeys(Qt::Key letter, int down, const std::function<void(D&)>& steps) {
        press_key(letter, Qt::AltModifier);
        for (int i = 0; i < down; ++i) press_key(Qt::Key_Down);
        whenUp<D>([] { press_key(Qt::Key_Return); }, steps);
    }
    // Runs `act`, and `steps` on the modal dialog of class D it shows once that dialog has the
    // keys (a button pressed by its letter runs a moment later); closes it if the steps did not.
    template <class D>
    static void whenUp(const std::function<void()>& act, const std::function<void(D&)>& steps) {
        bool seen = false;
        QTimer waiting;
        QObject::connect(&waiting, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isActiveWindow()) return;
            waiting.stop();
            seen = true;
            steps(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        waiting.start(10);
        act();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; })) << "no " << D::staticMetaObject.className() << " came up";
    }
    // A click on the button `name` of `dialog` where the operator sees it.
    static void clickButton(QWidget& dialog, const char* name) {
        auto* button = dialog.findChild<QPushButton*>(name);
        ASSERT_TRUE(button) << name;
        click_at(button, button->rect().center());
    }
    // `window` is the active one again once the dialog over it closed.
    static void expectActive(QWidget* window, const char* after) {
        settle();
        EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            << "after " << after << " the active window is " << window_name(QApplication::activeWindow());
    }
    // The main window has the keys back: it is the active one and Alt+A opens 系统(&A).
    void expectKeysBack(const char* after) {
        expectActive(&main_, after);
        press_key(Qt::Key_A, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu && menu->objectName() == "N1") << "Alt+A after " << after << " opened no menu 系统";
        while (QApplication::activePopupWidget()) press_key(Qt::Key_Escape);
        press_key(Qt::Key_Escape);  // the bar lets the keys go
    }

    TFrm_bookwarden main_;
};

// The backup's progress window goes and the dialog closes at once, both while the window
// manager still hands the focus on.
TEST_P(BookwardenKeys, TheWindowBelowTakesTheKeysBackWhenADialogCloses) {
    ScriptedMessages script;
    tl::ui::FileDialogScript files;
    files.answer(programDir.filePath("bk"));
    openByKeys<TFrm_Data_BeiFen>(Qt::Key_C, 0, [](TFrm_Data_BeiFen& backup) {
        clickButton(backup, "SpeedButton1");
        press_key(Qt::Key_K, Qt::AltModifier);  // 开始备份(&K)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !backup.isVisible(); }));
    });
    EXPECT_EQ(script.texts(), QStringList{"备份成功,请保存好您的备份文件."});
    EXPECT_TRUE(QFile::exists(programDir.filePath("bk.DAT")));
    expectKeysBack("数据备份");

    QFile readme(programDir.filePath("readme.txt"));
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.write("许可协议");
    readme.close();
    openByKeys<TFrm_system_About>(Qt::Key_H, 2, [](TFrm_system_About& about) {
        whenUp<tl::shell::Tfrm_readme>([&] { clickButton(about, "SpeedButton2"); },
                                       [](tl::shell::Tfrm_readme&) { press_key(Qt::Key_Escape); });
        expectActive(&about, "the licence");
        clickButton(about, "SpeedButton1");
    });
    expectKeysBack("关于");
}

// In 配置帐套 Tab leaves the list of sets for its buttons, through 数据恢复, whose dialog the
// space bar then opens, and Shift+Tab leaves it backwards for 退出.
TEST_P(BookwardenKeys, TabLeavesTheListOfSetsForItsButtons) {
    openByKeys<TFrm_setup_data>(Qt::Key_B, 0, [](TFrm_setup_data& setup) {
        QWidget* list = setup.findChild<QWidget*>("DBGrid_zhtao");
        ASSERT_EQ(QApplication::focusWidget(), list);
        QStringList tabbed;
        for (int i = 0; i < 8 && tabbed.size() == i; ++i) {
            press_key(Qt::Key_Tab);
            if (QApplication::focusWidget() == list) break;
            tabbed << window_name(QApplication::focusWidget()).c_str();
        }
        EXPECT_EQ(tabbed.join(u' ').toStdString(), "Button_new Button_del BitBtn_yes Button1 Button2 BitBtn_close");
        press_key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(window_name(QApplication::focusWidget()), "BitBtn_close") << "Shift+Tab from the list";
        for (int i = 0; i < 4 && QApplication::focusWidget() != setup.findChild<QWidget*>("Button2"); ++i)
            press_key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(window_name(QApplication::focusWidget()), "Button2");
        whenUp<TFrm_Data_HuiFu>([] { press_key(Qt::Key_Space); }, [](TFrm_Data_HuiFu&) {});
    });
}

TL_ENGINES(BookwardenKeys);

}  // namespace
}  // namespace tl::test
