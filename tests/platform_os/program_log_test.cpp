#include "platform/os/program_log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

using namespace tl::os;

namespace {

Q_LOGGING_CATEGORY(testLog, "tl.test")

// The test programs' application object has installed the log, as the programs' has.
TEST(ProgramLog, WarningsAreAddedBesideTheProgramForItsOwnerOnly) {
    QTemporaryDir dir;
    qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
    install_program_log();  // again: still one line per message
    qDebug() << "debug text";
    qInfo() << "info text";
    qWarning() << "first warning";
    qCCritical(testLog) << "货品 lost";
    qunsetenv("TL_PROGRAM_DIR");

    const QString path = dir.path() + "/log/" + QCoreApplication::applicationName() + ".log";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].endsWith(" warning first warning")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" critical tl.test: 货品 lost")) << lines[1].toStdString();
    // Qt adds the running user's own bits; the owner's, group's and others' are the file's.
    const auto mode = [](const QString& p) {
        return QFile::permissions(p) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    EXPECT_EQ(mode(path), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(mode(dir.path() + "/log"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
