/*
 * Checks how program and file names are resolved against the program folder and then started or
 * opened. The fixture points that folder at a temporary one through TL_PROGRAM_DIR. One test lets
 * a LaunchRecorder collect the requests, and another really starts a shell script.
 */
#include "platform/os/desktop.h"
#include "platform/os/launch_recorder.h"
#include "platform/os/process.h"
#include "platform/os/program_dir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tl::os;

namespace {

// Points program_dir() at a folder of the test's own.
class BesideProgram : public ::testing::Test {
protected:
    void SetUp() override { qputenv("TL_PROGRAM_DIR", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("TL_PROGRAM_DIR"); }
    QTemporaryDir dir;
};

TEST_F(BesideProgram, ProgramDirFollowsTheEnvironmentElseTheExecutable) {
    EXPECT_EQ(program_dir(), dir.path());
    EXPECT_EQ(beside_program("pic/load.jpg"), dir.path() + "/pic/load.jpg");
    qunsetenv("TL_PROGRAM_DIR");
    EXPECT_EQ(program_dir(), QCoreApplication::applicationDirPath());
}

TEST_F(BesideProgram, RecorderTakesStartsAndOpensInsteadOfTheSystem) {
    LaunchRecorder recorder;
    // None of these exist in the folder, yet each start succeeds because the recorder takes it. An
    // .exe ending is dropped in either case of letters, while .bat stays.
    const std::pair<const char*, const char*> names[] = {
        {"Keelstone.exe", "Keelstone"}, {"Bookwarden.EXE", "Bookwarden"}, {"regscript.bat", "regscript.bat"}};
    for (const auto& [name, program] : names) EXPECT_TRUE(start_program(name));
    EXPECT_EQ(recorder.started, QStringList({dir.path() + "/Keelstone", dir.path() + "/Bookwarden",
                                             dir.path() + "/regscript.bat"}));
    // A relative name is opened from the program folder, an absolute path as it stands.
    open_file("readme.txt");
    open_file("/tmp/export.xlsx");
    open_url(QUrl("http://www.example.com/"));
    EXPECT_EQ(recorder.opened, QStringList({"file://" + dir.path() + "/readme.txt", "file:///tmp/export.xlsx",
                                            "http://www.example.com/"}));
}

TEST_F(BesideProgram, StartsTheProgramBesideTheClientDetached) {
    const QString marker = dir.filePath("started");
    QFile script(dir.filePath("Keelstone"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its argument count, so the marker proves both that it ran and that nothing
    // was passed to it.
    script.write(QString("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);

    EXPECT_FALSE(start_program("Bookwarden.exe"));  // not installed: nothing starts
    ASSERT_TRUE(start_program("Keelstone.exe"));
    // The shell creates the marker empty before echo writes to it, so the wait is for content and
    // not for existence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(marker).size() > 0; }, 5000));
    QFile result(marker);
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    EXPECT_EQ(result.readAll().trimmed(), "0");  // no arguments
}

}  // namespace
