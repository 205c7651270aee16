/*
 * Registers the tree windows and gives tests helpers to fill their tables and open them by class
 * name.
 */
#include "master_tree_fixture.h"

#include "masterdata/register_masterdata.h"
#include "shell/window_openers.h"

namespace tl::test {

void MasterTreeTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    tl::masterdata::register_master_trees();
}

void MasterTreeTest::add(const QString& table, const QString& code, const QString& name, int enabled) {
    // A code longer than four characters loses its last three to give the parent's: 1001001 goes
    // below 1001, while 1001 itself gets pid 0. Add parents before their children.
    const QVariant pid = code.size() > 4 ? scalar("select id from " + table + " where code=?", {code.chopped(3)}) : 0;
    exec("insert into " + table + " (pid, code, name, bit_en) values (?, ?, ?, ?)", {pid, code, name, enabled});
}

tl::shell::TreeListWindow& MasterTreeTest::open(const QString& windowClass) {
    QWidget* w = tl::shell::open_registered_window(windowClass, nullptr);
    auto* list = qobject_cast<tl::shell::TreeListWindow*>(w);
    if (!list) throw std::logic_error("no tree list window");
    return *list;
}

}  // namespace tl::test
