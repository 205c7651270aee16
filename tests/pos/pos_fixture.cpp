#include "pos/pos_fixture.h"

#include "platform/os/program_dir.h"
#include "pos/dm_pos.h"
#include "pos/register_pos.h"
#include "shell/dm.h"
#include "shell/window_openers.h"

#include <QDir>

namespace tl::test {

void PosTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    QDir(tl::os::program_dir()).mkpath("set");  // part of the installation: the layout files
    new tl::pos::TDM_POS(tl::shell::DM);
    tl::pos::register_pos();
    exec(
        "insert into csys_wd (id, pid, code, name, caption, bit_en) values (2, 1, '100101', '分店', '100101-分店', 1)");
    exec("insert into csys_wd (id, pid, code, name, caption, bit_en) values (3, 0, '2001', '外地', '2001-外地', 1)");
    branch = scalar("select autoid from csys_wd where code='100101'").toLongLong();
    remote = scalar("select autoid from csys_wd where code='2001'").toLongLong();
    exec("insert into zl_zhanghu (name, wid, kind) values ('银行', 1, '银行存款类')");
    cash = scalar("select autoid from zl_zhanghu where name='现金'").toLongLong();
    bank = scalar("select autoid from zl_zhanghu where name='银行'").toLongLong();
    method = scalar("select autoid from zl_fangshi where name='转账'").toLongLong();
    department = scalar("select min(autoid) from zl_bumen").toLongLong();
    exec("insert into zl_yg (y_code, y_name, y_wid, y_bid, bit_en) values ('Y01', '王明', 1, ?, 1)", {department});
    employee = scalar("select autoid from zl_yg where y_code='Y01'").toLongLong();
}

void PosTest::TearDown() {
    MasterDataTest::TearDown();
    tl::shell::clear_window_registry();
}

tl::db::ConnectionSettings PosTest::settings() const {
    tl::db::ConnectionSettings s = server;
    s.database = dbName;
    return s;
}

}  // namespace tl::test
