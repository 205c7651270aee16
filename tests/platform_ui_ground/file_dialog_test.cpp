// The file dialog as the operator sees it: its list says every kind, size and date in
// Chinese, whatever the workstation's locale.
#include "platform/ui/file_dialogs.h"
#include "support/modal_dialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace {

TEST(FileDialogs, TheFileListSpeaksChinese) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("单据");
    QFile file(dir.filePath("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("xx");
    // Closing flushes the two bytes to disk, so the list can show a size of 2; data still buffered
    // would show as 0.
    file.close();

    // Both containers outlive the dialog: the second callback copies plain strings into them, and
    // the checks run after it is gone.
    QMap<QString, QStringList> rows;  // by name: size, kind, date
    QStringList header;
    tl::test::with_modal<QFileDialog>(
        [&] { tl::ui::choose_save_file("保存", dir.filePath("a.txt"), "文本文件 (*.txt)"); },
        [&](QFileDialog& dialog) {
            auto* list = dialog.findChild<QTreeView*>("treeView");
            ASSERT_NE(list, nullptr);
            QAbstractItemModel& model = *list->model();
            // The file model fills its rows in the background, so reading at once could find none.
            // Two are expected, the folder and a.txt.
            ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(list->rootIndex()) == 2; }));
            for (int row = 0; row < 2; ++row) {
                const auto text = [&](int column) {
                    return model.index(row, column, list->rootIndex()).data().toString();
                };
                // The name becomes the key, so each list index is one less than its column:
                // value(1) is column 2, the kind.
                rows[text(0)] = QStringList{text(1), text(2), text(3)};
            }
            for (int column = 0; column < 4; ++column) header << model.headerData(column, Qt::Horizontal).toString();
        });
    // A failed ASSERT inside the callback leaves only the callback; this one stops the test when
    // no rows were collected.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows["单据"].value(1), "文件夹");
    EXPECT_EQ(rows["a.txt"].value(0), "2 字节");
    const QRegularExpression minute("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$");
    EXPECT_TRUE(minute.match(rows["单据"].value(2)).hasMatch()) << rows["单据"].value(2).toStdString();
    EXPECT_TRUE(minute.match(rows["a.txt"].value(2)).hasMatch()) << rows["a.txt"].value(2).toStdString();
    const QRegularExpression latin("[A-Za-z]");
    // The map keys are left out, since the name a.txt itself has Latin letters.
    for (const QString& text : header + rows["a.txt"] + rows["单据"])
        EXPECT_FALSE(latin.match(text).hasMatch()) << text.toStdString();
}

}  // namespace
