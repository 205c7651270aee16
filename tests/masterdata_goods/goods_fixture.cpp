/*
 * Prepares the program folder and fills the test database with goods, groups and stock rows by
 * direct inserts, going round the editors and their checks. The helpers for goods, groups and
 * named rows return the new autoid, which then serves as the foreign key of later rows, such as a
 * group's members or a goods' stock. The base fixture's setup has to run before any of them.
 */
#include "masterdata_goods/goods_fixture.h"

#include "platform/os/program_dir.h"
#include "shell/dm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace tl::test {

void GoodsTest::SetUp() {
    MasterDataTest::SetUp();
    // A skip in the base setup leaves only that function, so it has to be asked for here before
    // going on.
    if (IsSkipped()) return;
    const QDir shipped(QCoreApplication::applicationDirPath() + "/rep");
    QDir(tl::os::program_dir()).mkpath("rep");
    QDir(tl::os::program_dir()).mkpath("set");  // part of the installation: the lists' layout files
    // QFile::copy does not overwrite, so a template already in the folder stays as it is.
    for (const QString& file : shipped.entryList({"*.frf"}))
        QFile::copy(shipped.filePath(file), tl::os::beside_program("rep/" + file));
}

qint64 GoodsTest::addGoods(const QString& code, const QVariantMap& columns) {
    QVariantMap row{
        {"h_code", code}, {"h_name", "货品" + code}, {"h_xh", "X1"}, {"h_kindid", 1}, {"h_Pid", 1}, {"h_Jid", 1},
        {"h_kmid", 1}};
    // Values given by the caller replace the defaults under the same key. Keys are case-sensitive,
    // so an override must be spelled as above: "h_pid" would be added beside "h_Pid" and name the
    // column twice.
    row.insert(columns);
    // keys() and values() both follow key order, which keeps the column names in step with the
    // bound values.
    const QStringList names = row.keys();
    return scalar("insert into zl_hp (" + names.join(',') + ") values (" + QStringList(names.size(), "?").join(',') +
                      ") returning autoid",
                  row.values())
        .toLongLong();
}

qint64 GoodsTest::addNamed(const QString& table, const QString& name) {
    return scalar("insert into " + table + " (name) values (?) returning autoid", {name}).toLongLong();
}

// Table and column names are built from `kind`: "color" gives zl_zuco, zl_color, zl_colorzu and
// colorid. Anything else takes the size group table, so "chima" is the one other value that fits.
// An empty `codes` leaves a group without members.
qint64 GoodsTest::addGroup(const QString& kind, const QString& name, const QStringList& codes, const QString& suffix) {
    const QString group = kind == "color" ? "zl_zuco" : "zl_zucm";
    const qint64 groupId = addNamed(group, name);
    for (const QString& code : codes) {
        const qint64 member =
            scalar("insert into zl_" + kind + " (code, name) values (?, ?) returning autoid", {code, code + suffix})
                .toLongLong();
        exec("insert into zl_" + kind + "zu (zuid, " + kind + "id) values (?, ?)", {groupId, member});
    }
    return groupId;
}

qint64 GoodsTest::addColourGroup(const QString& name, const QStringList& codes) {
    return addGroup("color", name, codes, "色");
}

qint64 GoodsTest::addSizeGroup(const QString& name, const QStringList& codes) {
    return addGroup("chima", name, codes, "码");
}

void GoodsTest::addStockRow(const QString& table, qint64 goodsId) {
    addStock(table, {{"hid", goodsId}});
}

}  // namespace tl::test
