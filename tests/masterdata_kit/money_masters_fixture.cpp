/*
 * Adds to the master-data setup the rows that money documents refer to and keeps their keys for
 * the tests. Rows expected in a new account set are only looked up; the bank account and the
 * employee are inserted first.
 */
#include "masterdata_kit/money_masters_fixture.h"

#include "platform/os/program_dir.h"
#include "shell/window_openers.h"

#include <QDir>

namespace tl::test {

void MoneyMastersTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    QDir(tl::os::program_dir()).mkpath("set");  // part of the installation: the layout files
    exec("insert into zl_zhanghu (name, wid, kind) values ('银行', 1, '银行存款类')");
    cash = scalar("select autoid from zl_zhanghu where name='现金'").toLongLong();
    bank = scalar("select autoid from zl_zhanghu where name='银行'").toLongLong();
    method = scalar("select autoid from zl_fangshi where name='转账'").toLongLong();
    department = scalar("select min(autoid) from zl_bumen").toLongLong();
    // The employee row stores the department's key, so the department has to be read before this
    // insert.
    exec("insert into zl_yg (y_code, y_name, y_wid, y_bid, bit_en) values ('Y01', '王明', 1, ?, 1)", {department});
    employee = scalar("select autoid from zl_yg where y_code='Y01'").toLongLong();
}

void MoneyMastersTest::TearDown() {
    MasterDataTest::TearDown();
    // Cleared last, so that openers registered by one test do not carry over into the next.
    tl::shell::clear_window_registry();
}

tl::db::ConnectionSettings MoneyMastersTest::settings() const {
    tl::db::ConnectionSettings s = server;
    s.database = dbName;
    return s;
}

}  // namespace tl::test
