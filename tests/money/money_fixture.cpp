#include "money/money_fixture.h"

#include "money/dm_a.h"
#include "money/register_money.h"
#include "platform/db/connection.h"
#include "platform/db/named_call.h"
#include "platform/os/program_dir.h"
#include "purchasing/dm_jxc_cg.h"
#include "sales/dm_jxc_xs.h"
#include "shell/dm.h"
#include "shell/window_openers.h"

#include <QDir>

namespace tl::test {

void MoneyTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    QDir(tl::os::program_dir()).mkpath("set");  // part of the installation: the lists' layout files
    new tl::purchasing::TDM_JXC_CG(tl::shell::DM);
    new tl::sales::TDM_JXC_XS(tl::shell::DM);
    new tl::money::TDM_A(tl::shell::DM);
    tl::money::register_money();
    exec("insert into zl_qy_gys (K_code, K_name, qyid) values ('G01', '东方纸业', 1)");
    exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '华南商行', 2)");
    exec("insert into zl_zhanghu (name, wid, kind) values ('银行', 1, '银行存款类')");
    supplier = scalar("select autoid from zl_qy_gys where K_code='G01'").toLongLong();
    customer = scalar("select autoid from zl_qy_kehu where K_code='K01'").toLongLong();
    cash = scalar("select autoid from zl_zhanghu where name='现金'").toLongLong();
    bank = scalar("select autoid from zl_zhanghu where name='银行'").toLongLong();
    method = scalar("select autoid from zl_fangshi where name='转账'").toLongLong();
}

void MoneyTest::TearDown() {
    MasterDataTest::TearDown();
    tl::shell::clear_window_registry();
}

tl::db::ConnectionSettings MoneyTest::settings() const {
    tl::db::ConnectionSettings s = server;
    s.database = dbName;
    return s;
}

QVariant MoneyTest::callNamed(const QString& procedure, std::initializer_list<std::pair<QString, QVariant>> args) {
    return tl::db::call(*tl::shell::DM->adoc_main, procedure, tl::db::NamedArgs(args)).output("dh");
}

}  // namespace tl::test
