// Text the operator types is data, never part of a statement: in every registered window,
// a text full of quotes and wildcards typed into each field, followed by Enter in each and
// by 查询, is never read by the engine as SQL.
#include "window_walk.h"

#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kHostile = QStringLiteral("a'b\"%_;--\\");

// What an engine says when a typed text became part of a statement, and what a report
// window says of a statement that failed (its details go to the log).
const QRegularExpression kStatementBroken(
    QStringLiteral("syntax error|unrecognized token|unterminated quoted|near \"|incomplete input|查询无法执行"),
    QRegularExpression::CaseInsensitiveOption);

void type_hostile_text(const QString& cls, QWidget* window) {
    tl::ui::MessageScript said;
    said.unexpected = [](const tl::ui::Shown&) {};
    tl::test::work_with_keys(window, [&] {
        const QList<QPointer<QWidget>> fields = tl::test::typed_fields(window);
        for (const QPointer<QWidget>& field : fields) {
            if (!field || qobject_cast<QAbstractSpinBox*>(field.data())) continue;
            // A combo that starts with a choice (a report's type) keeps it, so that 查询 runs.
            auto* combo = qobject_cast<QComboBox*>(field.data());
            if (combo && !combo->currentText().isEmpty()) continue;
            QWidget* target = combo ? combo->lineEdit() : field.data();
            if (!target) continue;
            field->setFocus();
            QTest::keyClicks(target, kHostile);
        }
        for (const QPointer<QWidget>& field : fields) {
            if (!field || !window->isVisible() || !field->isVisible() || !field->isEnabled()) continue;
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (window->isVisible() && button->isVisible() && button->isEnabled() && button->text().startsWith("查询"))
                button->click();
    });
    for (const tl::ui::Shown& shown : said.shown())
        EXPECT_FALSE(kStatementBroken.match(shown.text).hasMatch())
            << cls.toStdString() << ": " << shown.text.toStdString();
}

}  // namespace

class HostileText : public tl::test::RegisteredWindowsTest {};

TEST_P(HostileText, ATypedTextIsNeverReadAsSql) {
    walkWindows(type_hostile_text);
}

INSTANTIATE_TEST_SUITE_P(Engines, HostileText, ::testing::Values(tl::db::Engine::Sqlite, tl::db::Engine::Postgres),
                         tl::test::engine_name);
