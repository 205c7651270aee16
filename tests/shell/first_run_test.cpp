#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/first_run.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tl::shell;

// What the configuration program leaves behind is what the client's start-up needs.
TEST(FirstRun, EmbeddedDemoIsReadyForTheClient) {
    QTemporaryDir dir;
    qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
    qunsetenv("TL_CATALOG_DB");
    configure_embedded_demo();
    configure_embedded_demo();  // a second run keeps what is there
    EXPECT_TRUE(QFile::exists(dir.filePath("data/tlm_dataset.db")));
    EXPECT_TRUE(QFile::exists(dir.filePath("data/" + kDemoDbName + ".db")));

    tl::ui::MessageScript script;
    TDM dm;
    dm.create();
    EXPECT_TRUE(script.shown().isEmpty());
    ASSERT_TRUE(dm.db_connected);
    EXPECT_EQ(dm.default_db_name, kDemoDbName);
    EXPECT_EQ(dm.adoc_main->scalar("select count(*) from csys_user where usercode='admin'").toInt(), 1);
    EXPECT_EQ(dm.adoc_dataset->scalar("select count(*) from work_db_sys").toInt(), 1);
    qunsetenv("TL_PROGRAM_DIR");
}
