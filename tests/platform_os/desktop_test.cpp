// A file is handed to the desktop only when it says it has a program for the file's type:
// where it has none, the opener would start and fail unseen, and the caller could not
// offer anything else.
#include "platform/os/desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const char* const kWorkbookType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// An xdg-mime of the test's own, first on the PATH: it answers `program` when asked the
// default program of the workbook type, nothing for any other question.
class DesktopAnswers : public ::testing::Test {
protected:
    void SetUp() override { path_ = qgetenv("PATH"); }
    void TearDown() override { qputenv("PATH", path_); }

    void answer(const QString& program) {
        QFile script(dir.filePath("xdg-mime"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n[ \"$1 $2 $3\" = \"query default %1\" ] && echo '%2'\nexit 0\n")
                         .arg(kWorkbookType, program)
                         .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        qputenv("PATH", dir.path().toUtf8() + ":" + path_);
    }

    QTemporaryDir dir;
    QByteArray path_;
};

TEST_F(DesktopAnswers, TheProgramRegisteredForTheFilesTypeIsTheDesktopsAnswer) {
    answer("calc.desktop");
    EXPECT_EQ(tl::os::registered_program("/tmp/报表.xlsx"), "calc.desktop");
    EXPECT_EQ(tl::os::registered_program("/tmp/readme.txt"), "") << "asked of another type, it names none";
}

TEST_F(DesktopAnswers, WithNoProgramRegisteredOrNoWayToAskNothingIsOpened) {
    answer("");
    EXPECT_EQ(tl::os::registered_program("/tmp/报表.xlsx"), "");
    EXPECT_FALSE(tl::os::open_file("/tmp/报表.xlsx"));
    qputenv("PATH", dir.filePath("nowhere").toUtf8());
    EXPECT_FALSE(tl::os::open_file("/tmp/报表.xlsx")) << "a desktop that cannot be asked";
}

}  // namespace
