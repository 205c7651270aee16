/*
 * Puts the master-data module on top of a signed-in program for each test and takes it down again
 * before the sign-in is undone. The helpers find controls by objectName and drive them through Qt,
 * so that a window's own handlers run as they would for an operator. A fixture built on this one
 * calls its SetUp first and stops if the test was skipped.
 */
#include "masterdata_kit/masterdata_fixture.h"

#include "masterdata/dm_zl.h"
#include "masterdata/kit/record_editor.h"
#include "platform/db/connection.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {

void MasterDataTest::SetUp() {
    SignedInTest::SetUp();
    if (IsSkipped()) return;
    // The pointer is not kept here; TearDown reaches the module through DM_ZL and deletes it.
    new tl::masterdata::TDM_ZL(tl::shell::DM);
}

void MasterDataTest::TearDown() {
    // Windows go first, and the events their closing queued are run while the module still exists.
    close_left_windows();
    QApplication::processEvents();
    delete tl::masterdata::DM_ZL;
    SignedInTest::TearDown();
}

void MasterDataTest::addStock(const QString& table, const QVariantMap& values) {
    // The counter runs on across tests in the same process, giving each row its own number: T1, T2
    // and so on.
    static int row = 0;
    ++row;
    QVariantMap all{{"hid", 1}, {"ckid", 1}, {"hkid", 1}, {"doc_kind", "test"}, {"dh", "T" + QString::number(row)}};
    if (table == "jxc_kucun") {
        all.insert({{"picino", "T" + QString::number(row)}, {"h_sl", 1}, {"orderid", row}});
    } else {
        all.insert({{"sl", 1}, {"mxid", row}});
        if (table == "jxc_kucun_xlh") all.insert("xlh", "SN" + QString::number(row));
        else all.insert({{"colorid", 1}, {"chimaid", 1}});
    }
    // Inserted last because a key present in both maps takes the later value: a caller's hid of 5
    // replaces the default 1.
    all.insert(values);
    insertRow(table, all);
}

void MasterDataTest::trigger(QWidget* window, const char* action) {
    auto* a = window->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

void MasterDataTest::click(QWidget* window, const char* button) {
    // A disabled button ignores click(), so a test that expects an effect also shows that the
    // button was enabled.
    auto* b = window->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

void MasterDataTest::expectEmptyDateStartingToday(QWidget* window, const char* name) {
    auto* box = window->findChild<QDateEdit*>(QLatin1String(name));
    ASSERT_NE(box, nullptr) << name;
    // QDateEdit always holds some date, so emptiness can only be seen in the text of its inner
    // line edit.
    EXPECT_EQ(box->findChild<QLineEdit*>()->text().trimmed(), "") << name;
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->date(), QDate::currentDate()) << name;
}

void MasterDataTest::expectAskedBeforeTypingIsDropped(
    const std::function<tl::masterdata::RecordEditorWindow*(int row)>& editRow, const char* field) {
    // Records from the first move on, so the final list of exactly two questions also proves that
    // the untouched moves asked nothing.
    tl::ui::MessageScript script;
    tl::masterdata::RecordEditorWindow* editor = editRow(0);
    ASSERT_NE(editor, nullptr);
    const qint64 first = editor->recordId();
    auto* typed = editor->findChild<QLineEdit*>(QLatin1String(field));
    ASSERT_NE(typed, nullptr) << field;
    const QString stored = typed->text();
    const qint64 second = editRow(1)->recordId();
    EXPECT_NE(second, first);
    editRow(0);
    QTest::keyClick(typed, Qt::Key_End);  // the record starts with its first box's text selected
    QTest::keyClicks(typed, "x");
    script.answer(false);
    EXPECT_EQ(editRow(1)->recordId(), first);
    EXPECT_EQ(typed->text(), stored + "x");
    script.answer(true);
    EXPECT_EQ(editRow(1)->recordId(), second);
    EXPECT_NE(typed->text(), stored + "x");
    const QString asked = QStringLiteral("数据已修改，是否放弃修改？");
    EXPECT_EQ(script.texts(), QStringList({asked, asked}));
}

}  // namespace tl::test
