// A new file's name is taken by making the file: two programs printing one report into a
// folder they share at the same moment would otherwise both find "<name>.pdf" free and
// write it, the later print over the earlier.
#include "platform/os/file_names.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(FileNames, ANameIsTakenAsItIsGivenSoTwoAskingBeforeEitherWritesGetFilesOfTheirOwn) {
    QTemporaryDir dir;
    const QString first = tl::os::claim_unused_file_path(dir.path(), "报表:明细", "pdf");
    const QString second = tl::os::claim_unused_file_path(dir.path(), "报表:明细", "pdf");
    EXPECT_EQ(first, dir.filePath("报表_明细.pdf"));
    EXPECT_EQ(second, dir.filePath("报表_明细 (2).pdf"));
    for (const QString& claimed : {first, second}) {
        EXPECT_TRUE(QFileInfo::exists(claimed)) << claimed.toStdString();
        EXPECT_EQ(QFileInfo(claimed).size(), 0) << claimed.toStdString();
    }
}

TEST(FileNames, AFolderThatTakesNoNewFileStillGivesThePathWithNothingMade) {
    QTemporaryDir dir;
    const QString path = tl::os::claim_unused_file_path(dir.filePath("none"), "报表", "pdf");
    EXPECT_EQ(path, dir.filePath("none/报表.pdf"));
    EXPECT_FALSE(QFileInfo::exists(path));
}

}  // namespace
