/*
 * Extends the masters set-up with the data modules and registrations the money windows need, then
 * stores one supplier and one customer and keeps their ids for the tests. Both helpers go through
 * the account set's connection in tl::shell::DM, so they can be called only once the set-up has
 * run.
 */
#include "money/money_fixture.h"

#include "money/dm_a.h"
#include "money/journal_queries.h"
#include "money/register_money.h"
#include "platform/db/connection.h"
#include "platform/db/named_call.h"
#include "purchasing/dm_jxc_cg.h"
#include "sales/dm_jxc_xs.h"
#include "shell/dm.h"
#include "support/shipped_files.h"

namespace tl::test {

void MoneyTest::SetUp() {
    MoneyMastersTest::SetUp();
    // A skip in the base returns only from the base, so this function has to stop by itself.
    if (IsSkipped()) return;
    copy_beside_program("pic/load.jpg");  // the busy picture the balances show
    new tl::purchasing::TDM_JXC_CG(tl::shell::DM);
    new tl::sales::TDM_JXC_XS(tl::shell::DM);
    new tl::money::TDM_A(tl::shell::DM);
    tl::money::register_money();
    exec("insert into zl_qy_gys (K_code, K_name, qyid) values ('G01', '东方纸业', 1)");
    exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '华南商行', 2)");
    supplier = scalar("select autoid from zl_qy_gys where K_code='G01'").toLongLong();
    customer = scalar("select autoid from zl_qy_kehu where K_code='K01'").toLongLong();
}

double MoneyTest::balance(const QString& account, const QDate& day) {
    const tl::money::JournalQuery q = tl::money::account_balances({day, account, {}});
    // The name is in column 0 and the balance in column 1; no matching row falls through to 0.
    for (const QVariantList& row : tl::shell::DM->adoc_main->select(q.sql, q.params).rows)
        if (row.value(0).toString() == account) return row.value(1).toDouble();
    return 0;
}

QVariant MoneyTest::callNamed(const QString& procedure, std::initializer_list<std::pair<QString, QVariant>> args) {
    return tl::db::call(*tl::shell::DM->adoc_main, procedure, tl::db::NamedArgs(args)).output("dh");
}

}  // namespace tl::test
