/*
 * Sets up an account set with one warehouse, 总仓, and a program folder holding the list templates,
 * and gives the tests their list helpers. The base SetUp runs first, and the windows are
 * registered before a test opens one. pick_row moves the dataset's current row, on which the
 * list's actions then work, and shown reads that same dataset rather than painted cells.
 */
#include "stores_fixture.h"

#include "masterdata/register_masterdata.h"
#include "platform/db/dataset.h"
#include "platform/ui/list_window.h"
#include "server/table_names.h"
#include "shell/dm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tl::test {

void StoresTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    tl::masterdata::register_store_windows();
    exec("insert into zl_ck (name, wid, bit_en, bit_cg, bit_xs) values ('总仓', 0, 1, 1, 1)");
    const QDir program(programDir.path());
    // The folders come first because QFile::copy does not create them.
    program.mkpath("set");
    program.mkpath("rep");
    for (const QString& file : {QStringLiteral("仓库资料.frf"), QStringLiteral("zl_yg.frf")})
        QFile::copy(QCoreApplication::applicationDirPath() + "/rep/" + file, program.filePath("rep/" + file));
}

void StoresTest::pick_row(tl::ui::ListWindow* list, const QString& field, const QVariant& value) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(list->grid()->dataset()->locate(field, value)) << field.toStdString();
}

QStringList StoresTest::shown(tl::ui::ListWindow* list, const QString& field) {
    const tl::db::Dataset* rows = list->grid()->dataset();
    QStringList values;
    for (int r = 0; r < rows->recordCount(); ++r) values << rows->value(r, field).toString();
    return values;
}

void StoresTest::ensure_table(const QString& table, const QString& columns) {
    if (!tl::server::table_exists(*tl::shell::DM->adoc_main, table))
        exec("create table " + table + " (autoid integer primary key, " + columns + ")");
}

qint64 StoresTest::add_outlet(const QString& code, const QString& name) {
    exec("insert into csys_wd (pid, code, name, caption, bit_en) values (1, ?, ?, ?, 1)",
         {code, name, code + "-" + name});
    return scalar("select autoid from csys_wd where code=?", {code}).toLongLong();
}

}  // namespace tl::test
