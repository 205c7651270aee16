/*
 * Exercises what the program's Application object sets up: exceptions caught at the event loop and
 * shown as messages, Chinese texts for the toolkit's dialogs, a font with Chinese glyphs and the
 * form of dates. The tests use the process-wide qApp, so whatever starts them must have created an
 * Application, not a plain QApplication. Message boxes are recorded by a script, which the first
 * test reads back in order.
 */
#include "platform/ui/application.h"
#include "platform/db/error.h"
#include "platform/ui/error_box.h"
#include "platform/ui/ini_file.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTimer>

using namespace tl::ui;

namespace {

// A refusal in the operator's words comes in the program's refusal box, never the bare error
// box, which is left to faults: an engine's words about a statement, anything else.
TEST(Application, ExceptionOfAnEventIsShownAndTheLoopGoesOn) {
    ASSERT_NE(qobject_cast<Application*>(qApp), nullptr);
    tl::test::ScriptedMessages script;
    QEventLoop loop;
    bool after = false;
    // Timers of zero fire in the order they were started, so the boxes come in the order of the
    // throws and the quitting timer runs last. Were the loop ended by an exception, after would
    // stay false.
    QTimer::singleShot(0, [] { throw tl::db::DbError("本数据已经结帐，如要操作请进行反结帐。"); });
    QTimer::singleShot(
        0, [] { throw tl::db::DbError("near \"selec\": syntax error", tl::db::DbErrorKind::Other, "1", "selec 1"); });
    // Not a std::exception, so it has no text of its own and gets the fixed one.
    QTimer::singleShot(0, [] { throw 42; });
    QTimer::singleShot(0, [&] {
        after = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(after);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].text, "本数据已经结帐，如要操作请进行反结帐。");
    EXPECT_EQ(script.shown()[0].title, kTitleTipInfo);
    EXPECT_EQ(script.shown()[0].icon, Icon::Information);
    EXPECT_EQ(script.shown()[1].title, QCoreApplication::applicationName());
    EXPECT_EQ(script.shown()[1].icon, Icon::Error);
    EXPECT_EQ(script.shown()[2].text, "发生未知错误。");
}

TEST(Application, ExceptionTexts) {
    const std::pair<std::exception_ptr, QString> cases[] = {
        {std::make_exception_ptr(tl::db::DbError("连接失败")), "连接失败"},
        {std::make_exception_ptr(IniWriteError("/opt/tl/set/a.ini")), "Unable to write to /opt/tl/set/a.ini"},
        {std::make_exception_ptr(std::runtime_error("'abc' is not a valid integer value")),
         "'abc' is not a valid integer value"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(exception_text(error), text);
}

// The file chooser of 导出 and the preview's 打开 and 保存 are the toolkit's own.
TEST(Application, TheToolkitsOwnDialogsSpeakChinese) {
    // translate() hands back the English source when it finds no translation, so a translation
    // that was not loaded shows up here.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), "另存为");
}

TEST(Application, ChineseTextHasAFont) {
    if (!QFontDatabase::families().contains("WenQuanYi Micro Hei")) GTEST_SKIP() << "fonts-wqy-microhei missing";
    const QFont font = QApplication::font();
    EXPECT_EQ(QFontInfo(font).family(), "WenQuanYi Micro Hei");
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'货'));
}

// Whatever the locale, a picker shows dates the Chinese way, unless its window chose a
// form of its own.
TEST(Application, DatePickersShowTheChineseFormWhateverTheLocale) {
    const QDateTime moment(QDate(2026, 12, 13), QTime(8, 30, 5));
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        // Taken before setDefault(), which changes the default for the whole process; widgets pick
        // it up when they are constructed, so they are created after the switch.
        const QLocale before;
        QLocale::setDefault(locale);
        QDateEdit date(moment.date());
        QDateTimeEdit date_time(moment);
        QTimeEdit time(moment.time());
        QDateEdit own_form(moment.date());
        // Set before show(), so the test also proves that showing the picker leaves a chosen form
        // alone.
        own_form.setDisplayFormat("yyyy年MM月");
        for (QWidget* w : std::initializer_list<QWidget*>{&date, &date_time, &time, &own_form}) w->show();
        const std::string name = locale.name().toStdString();
        EXPECT_EQ(date.text(), "2026-12-13") << name;
        EXPECT_EQ(date_time.text(), "2026-12-13 08:30:05") << name;
        EXPECT_EQ(time.text(), "08:30:05") << name;
        EXPECT_EQ(own_form.text(), "2026年12月") << name;
        QLocale::setDefault(before);
    }
}

}  // namespace
