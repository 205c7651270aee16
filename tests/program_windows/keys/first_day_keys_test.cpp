// The README's first day on the demo set, typed by keys as a new user types it: each window
// chosen from the main window's menu by the keys, the first one maximised by its title bar and
// so every one opened over it, each code typed where the window leaves the focus, Enter to
// move on, a click into the lines. Every code lands in the field it belongs to.
#include "docengine/goods_document_window.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/dm.h"
#include "shell/main_window.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

namespace tl::test {
namespace {

using tl::shell::frm_main;

class FirstDayKeys : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        signInToDemoRows();
        showMainWindow();
    }

    // Opens the window of a menu item by the keys; it becomes `w` where it is a goods document.
    QWidget* choose(const char* item) {
        choose_by_keys(frm_main->menuBar(), frm_main->menu_action(item));
        settle();
        QMdiSubWindow* frame = frm_main->findChild<tl::ui::MdiHost*>()->activeSubWindow();
        QWidget* window = frame ? frame->widget() : nullptr;
        w = qobject_cast<tl::docengine::GoodsDocumentWindow*>(window);
        return window;
    }
    // Types `text` where the focus is, which must be the control `field` of `window`, then Enter.
    static void typeInto(QWidget* window, const char* field, const QString& text) {
        QWidget* at = QApplication::focusWidget();
        EXPECT_TRUE(at && window->isAncestorOf(at) && at->objectName() == QLatin1String(field))
            << text.toStdString() << " typed into " << control_name(at) << ", not " << field;
        type_keys(text);
        press_key(Qt::Key_Return);
    }
    static QString boxText(QWidget* window, const char* combo) {
        return window->findChild<QComboBox*>(combo)->currentText();
    }
    // Enter until the focus reaches `field` (a few fields between), as the operator walks on.
    static void enterTo(QWidget* window, const char* field) {
        for (int i = 0; i < 6 && QApplication::focusWidget()->objectName() != QLatin1String(field); ++i)
            press_key(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), field) << window->objectName().toStdString();
    }
    // A click into the lines' empty space, then the goods code and Enter: the line it starts.
    void typeFirstCode(const QString& code) {
        click_at(w->grid()->viewport(), {30, 10});
        type_keys(code);
        press_key(Qt::Key_Return);
    }
    // Types into the current cell of the lines, which must show `field`, then Enter.
    void typeInLine(const char* field, const QString& text) {
        EXPECT_EQ(currentField().toStdString(), field) << text.toStdString() << " typed into the lines";
        type_keys(text);
        press_key(Qt::Key_Return);
    }
};

TEST_P(FirstDayKeys, EveryCodeTypedLandsWhereItBelongs) {
    ScriptedMessages script;
    script.unexpected = [](const tl::ui::Shown&) {};

    // 2. The receipt by the box, maximised as the operator keeps the windows from here on.
    QWidget* receipt = choose("m_910302");
    ASSERT_NE(w, nullptr);
    w->subWindow()->showMaximized();
    settle();
    typeInto(receipt, "combox_kid", "G01");
    EXPECT_EQ(boxText(receipt, "combox_kid").toStdString(), "G01-华东茶叶有限公司");
    enterTo(receipt, "combox_ckid");
    typeInto(receipt, "combox_ckid", "一号仓");
    EXPECT_EQ(boxText(receipt, "combox_ckid").toStdString(), "一号仓");
    typeFirstCode("A001");
    EXPECT_EQ(line(0, "h_name").toStdString(), "红茶");
    typeInLine("jy_h_jldw", "箱");
    EXPECT_EQ(line(0, "jy_h_jldw").toStdString(), "箱");
    EXPECT_EQ(line(0, "jy_h_bv").toDouble(), 12);
    typeInLine("jy_h_sl", "10");
    EXPECT_EQ(line(0, "h_sl").toDouble(), 120);
    press_key(Qt::Key_B, Qt::AltModifier);  // 保存[B]
    EXPECT_EQ(w->statusText().toStdString(), "保存成功");

    // 3. The sale, opened maximised among the maximised.
    QWidget* sale = choose("m_910403");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->subWindow()->isMaximized());
    typeInto(sale, "combox_kid", "K01");
    EXPECT_EQ(boxText(sale, "combox_kid").toStdString(), "K01-城西便利店");
    enterTo(sale, "combox_ckid");
    typeInto(sale, "combox_ckid", "一号仓");
    typeFirstCode("A001");
    typeInLine("jy_h_jldw", "个");
    typeInLine("jy_h_sl", "24");
    EXPECT_EQ(line(0, "h_sl").toDouble(), 24);
    EXPECT_EQ(line(0, "h_je").toDouble(), 432);

    // 4. The supplier paid: G01 and 应付冲款 where the window starts and where Enter goes.
    QWidget* pay = choose("m_910602");
    ASSERT_NE(pay, nullptr);
    typeInto(pay, "combox_kid", "G01");
    EXPECT_EQ(boxText(pay, "combox_kid").toStdString(), "G01-华东茶叶有限公司");
    typeInto(pay, "combox_bit_yf", "应付冲款");
    EXPECT_EQ(boxText(pay, "combox_bit_yf").toStdString(), "应付冲款");

    // 5. The count: its supplier first, then its warehouse.
    QWidget* count = choose("m_910502");
    ASSERT_NE(w, nullptr);
    typeInto(count, "combox_kid", "G01");
    EXPECT_EQ(boxText(count, "combox_kid").toStdString(), "G01-华东茶叶有限公司");
    enterTo(count, "combox_ckid");
    typeInto(count, "combox_ckid", "一号仓");
    EXPECT_EQ(boxText(count, "combox_ckid").toStdString(), "一号仓");
}

TL_ENGINES(FirstDayKeys);

}  // namespace
}  // namespace tl::test
