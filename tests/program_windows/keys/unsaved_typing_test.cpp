// 退出 on a document window asks "数据已修改，是否放弃修改？" exactly when lines typed would be
// lost: typed and not saved; never on a document as it was shown or saved, however its lines
// were clicked through since, nor for a line started and left empty. No keeps the window and
// what it holds.
#include "docengine/registered_document_kinds.h"
#include "money/money_document_window.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "shell/contexts.h"
#include "shell/window_openers.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

namespace tl::test {
namespace {

const QString kDropAsked = QStringLiteral("数据已修改，是否放弃修改？");

class UnsavedTyping : public HostedDocumentsTest {
protected:
    void SetUp() override {
        HostedDocumentsTest::SetUp();
        if (IsSkipped()) return;
        exec("update zl_hk set bit_cg=1, bit_xs=1 where name='无'");  // the attribute of new lines
        tl::shell::load_default_attributes_and_warehouses();
    }

    // 退出 clicked on `window`, the question answered `drop` if it is asked; whether it was.
    static bool exitAsked(QWidget* window, bool drop) {
        tl::ui::MessageScript said;
        said.unexpected = [](const tl::ui::Shown&) {};
        said.answer(drop);
        auto* bar = window->findChild<tl::ui::ActionBar*>();
        QWidget* button = bar->widgetForAction(bar->action("Action_close"));
        click_at(button, button->rect().center());
        const bool asked = said.texts().contains(kDropAsked);
        if (!asked) said.clear();
        return asked;
    }
};

// Every goods document: opened and left, saved, or saved and its line clicked through, it
// closes unasked; a line typed asks, and No keeps it.
TEST_P(UnsavedTyping, EveryGoodsDocumentAsksExactlyWhenATypedLineWouldBeLost) {
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    int typed = 0;
    int saved = 0;
    for (const tl::docengine::DocumentKind* kind : tl::docengine::registered_document_kinds()) {
        const QString cls = kind->windowClass;
        SCOPED_TRACE(cls.toStdString());
        openWindow(cls);
        EXPECT_FALSE(exitAsked(w, false)) << "nothing typed";
        EXPECT_FALSE(w) << "closed";

        openWindow(cls);
        for (auto [combo, text] : {std::pair{"combox_kid", "P01-华东"}, {"combox_ckid", "一号仓"}})
            if (w->findChild<QComboBox*>(combo)) choose(combo, text);
        // every other list its first entry, the memo written
        for (QComboBox* combo : w->findChildren<QComboBox*>())
            if (combo->isEditable() && combo->isEnabled() && combo->currentText().isEmpty() && combo->count() > 0)
                choose(combo->objectName().toLatin1().constData(), combo->itemText(0));
        if (auto* memo = w->findChild<QLineEdit*>("Edit_zhaiyao")) memo->setText("补货");
        w->grid()->setFocus();
        settle();
        type_keys("A001");
        press_key(Qt::Key_Return);
        if (line(0, "h_code") != "A001") {  // a kind asking more above its lines
            closeWindow();
            continue;
        }
        ++typed;
        EXPECT_TRUE(exitAsked(w, false)) << "a typed line";
        ASSERT_TRUE(w) << "No keeps the window";
        EXPECT_EQ(line(0, "h_code").toStdString(), "A001");

        save();
        if (!w->number().isEmpty()) {
            ++saved;
            // the line's cells clicked through, as a clerk looks it over (a click on a flag
            // would change it)
            tl::ui::DataGrid* grid = w->grid();
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (grid->isColumnHidden(c) || grid->column(c).checkBox) continue;
                const QModelIndex cell = grid->model()->index(0, c);
                grid->scrollTo(cell);
                click_at(grid->viewport(), grid->visualRect(cell).center());
            }
            press_key(Qt::Key_Escape);
            EXPECT_FALSE(exitAsked(w, false)) << "saved, then clicked through";
        }
        closeWindow();
    }
    EXPECT_GT(typed, 10);
    EXPECT_GE(saved, 5);  // a kind that asks a quantity before its save is left out here
}

// Every money document: opened and left it closes unasked; a line typed into its lines asks,
// and No keeps it.
TEST_P(UnsavedTyping, EveryMoneyDocumentAsksExactlyWhenSomethingTypedWouldBeLost) {
    tl::ui::MessageScript quiet;
    quiet.unexpected = [](const tl::ui::Shown&) {};
    QStringList documents;
    walkWindows([&](const QString& cls, QWidget* window) {
        if (qobject_cast<tl::money::MoneyDocumentWindow*>(window)) documents << cls;
    });
    int withLines = 0;
    for (const QString& cls : documents) {
        SCOPED_TRACE(cls.toStdString());
        QPointer<QWidget> window = tl::shell::open_registered_window(cls, nullptr);
        settle();
        EXPECT_FALSE(exitAsked(window, false)) << "nothing typed";
        EXPECT_FALSE(window) << "closed";

        window = tl::shell::open_registered_window(cls, nullptr);
        settle();
        auto* grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
        int memoColumn = -1;
        for (int c = 0; grid && c < grid->columnCount(); ++c)
            if (grid->column(c).fieldName.compare("memo", Qt::CaseInsensitive) == 0) memoColumn = c;
        if (memoColumn >= 0) {
            ++withLines;
            window->findChild<tl::ui::ActionBar*>()->run("Action_rowadd");
            EXPECT_FALSE(exitAsked(window, false)) << "a line started and left empty";
            ASSERT_FALSE(window);
            window = tl::shell::open_registered_window(cls, nullptr);
            settle();
            grid = window->findChild<tl::ui::DataGrid*>("DBGridEh1");
            window->findChild<tl::ui::ActionBar*>()->run("Action_rowadd");
            const QModelIndex cell = grid->model()->index(0, memoColumn);
            grid->scrollTo(cell);
            click_at(grid->viewport(), grid->visualRect(cell).center());
            type_keys("房租");
            press_key(Qt::Key_Return);  // the next line started, this one posted
            EXPECT_TRUE(exitAsked(window, false)) << "a typed line";
            ASSERT_TRUE(window);
            EXPECT_EQ(grid->dataset()->value(0, "memo").toString().toStdString(), "房租");
        }
        EXPECT_EQ(exitAsked(window, true), memoColumn >= 0);
        EXPECT_FALSE(window);
    }
    EXPECT_GT(documents.size(), 5);
    EXPECT_GE(withLines, 3);
}

TL_ENGINES(UnsavedTyping);

}  // namespace
}  // namespace tl::test
