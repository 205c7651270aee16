#include "platform/ui/messages.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace tl::ui;

namespace {

TEST(Messages, ScriptRecordsMessagesAndAnswersQuestionsInOrder) {
    tl::test::ScriptedMessages script;
    script.answer(true).answer(false);
    show_message("保存成功！");
    EXPECT_TRUE(ask_yes_no("确定要使用:现金吗?"));
    show_message("保存失败！", kTitleTip, Icon::Error);
    EXPECT_FALSE(ask_yes_no("确定要停用:现金吗?", kTitleTip));

    ASSERT_EQ(script.shown().size(), 4);
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "确定要使用:现金吗?", "保存失败！", "确定要停用:现金吗?"}));
    const Shown& error = script.shown()[2];
    EXPECT_EQ(error.title, kTitleTip);
    EXPECT_EQ(error.icon, Icon::Error);
    EXPECT_FALSE(error.question);
    const Shown& question = script.shown()[1];
    EXPECT_EQ(question.title, kTitleTipInfo);
    EXPECT_TRUE(question.question);
}

TEST(Messages, UnscriptedQuestionIsUnexpected) {
    MessageScript script;
    EXPECT_THROW(ask_yes_no("删除吗?"), UnexpectedMessage);
    show_message("提示");  // plain messages are only recorded

    QStringList unexpected;
    script.unexpected = [&](const Shown& s) { unexpected << s.text; };
    EXPECT_FALSE(ask_yes_no("再删除吗?"));
    script.strict = true;
    show_message("不该出现");
    EXPECT_EQ(unexpected, QStringList({"再删除吗?", "不该出现"}));
}

TEST(Messages, NewestScriptTakesTheMessages) {
    tl::test::ScriptedMessages outer;
    {
        tl::test::ScriptedMessages inner;
        show_message("inner");
        EXPECT_EQ(inner.texts(), QStringList{"inner"});
    }
    show_message("outer");
    EXPECT_EQ(outer.texts(), QStringList{"outer"});
}

TEST(Messages, RealBoxesHaveChineseButtons) {
    const ScriptPause realBoxes;
    QStringList labels;
    QString title;
    const auto readAndClick = [&](QMessageBox::StandardButton which) {
        QTimer::singleShot(0, [&, which] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            labels.clear();
            for (QAbstractButton* b : box->buttons()) labels << b->text();
            labels.sort();
            box->button(which)->click();
        });
    };
    readAndClick(QMessageBox::No);
    EXPECT_FALSE(ask_yes_no("确定要删除吗?"));
    EXPECT_EQ(title, "提示信息");
    EXPECT_EQ(labels, QStringList({"否(&N)", "是(&Y)"}));

    readAndClick(QMessageBox::Yes);
    EXPECT_TRUE(ask_yes_no("确定要删除吗?"));

    readAndClick(QMessageBox::Ok);
    show_message("保存成功！");
    EXPECT_EQ(title, "提示");
    EXPECT_EQ(labels, QStringList({"确定"}));
}

// A pop-up that hides when its list loses the keys.
// Shows `host` with `window` as its active sub-window, the host having the keys.
void show_in_host(QMdiArea& host, QWidget* window) {
    QMdiSubWindow* sub = host.addSubWindow(window);
    host.show();
    QApplication::setActiveWindow(&host);
    host.setActiveSubWindow(sub);
}

// Closes the next message box as soon as it shows, as the operator's Enter does.
void accept_the_next_box() {
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
}

class HideOnFocusOut : public QObject {
public:
    explicit HideOnFocusOut(QWidget* popup) : popup_(popup) {}
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusOut) popup_->hide();
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* popup_;
};

// A pop-up list that had the keys hides when a box takes them: once the box closes the
// window it was shown for has them again, and not another window of the host or none,
// where its Alt letters would open the main menu instead of running its commands.
TEST(Messages, TheWindowKeepsTheKeysWhenTheWidgetThatHadThemHidBehindTheBox) {
    const ScriptPause realBoxes;
    QMdiArea host;
    auto* other = new QLineEdit;
    host.addSubWindow(other);
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    auto* field = new QLineEdit;
    auto* popup = new QFrame;
    auto* list = new QLineEdit(popup);
    HideOnFocusOut hides(popup);
    list->installEventFilter(&hides);
    layout->addWidget(field);
    layout->addWidget(popup);
    show_in_host(host, window);
    list->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), list);
    accept_the_next_box();
    show_message("仓库不能为空！", kTitleTip, Icon::Information, window);
    QApplication::setActiveWindow(&host);  // as the window system gives the host back the keys
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == window || window->isAncestorOf(focus)) << focus->metaObject()->className();
}

// A box shown just after another dialog closed, before the window system gave the host the
// keys back (the export's "已导出到文件" after its save dialog): once it closes, the widget
// that had the keys before the dialog has them again, not the host's frame, where Alt
// letters would open the main menu instead of running the window's commands.
TEST(Messages, ABoxRightAfterADialogGivesTheKeysBackToTheWidgetThatHadThem) {
    const ScriptPause realBoxes;
    QMdiArea host;
    auto* window = new QWidget;
    auto* field = new QLineEdit(window);
    show_in_host(host, window);
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    {
        QWidget dialog;  // the save dialog, closed: no window has the keys for a moment
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    accept_the_next_box();
    show_message("已导出到文件：a.xlsx", kTitleTip, Icon::Information, &host);
    QApplication::setActiveWindow(&host);  // as the window system gives the host back the keys
    EXPECT_EQ(QApplication::focusWidget(), field);
}

}  // namespace
