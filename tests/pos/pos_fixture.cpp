/*
 * Extends the base set-up, stopping if that skipped the test: the module is created, its windows
 * registered, then two outlets inserted.
 */
#include "pos/pos_fixture.h"

#include "pos/dm_pos.h"
#include "pos/register_pos.h"
#include "shell/dm.h"

namespace tl::test {

void PosTest::SetUp() {
    MoneyMastersTest::SetUp();
    if (IsSkipped()) return;
    new tl::pos::TDM_POS(tl::shell::DM);
    tl::pos::register_pos();
    exec(
        "insert into csys_wd (id, pid, code, name, caption, bit_en) values (2, 1, '100101', '分店', '100101-分店', 1)");
    exec("insert into csys_wd (id, pid, code, name, caption, bit_en) values (3, 0, '2001', '外地', '2001-外地', 1)");
    // The inserts give no autoid, so the tests' outlet keys are read back by code.
    branch = scalar("select autoid from csys_wd where code='100101'").toLongLong();
    remote = scalar("select autoid from csys_wd where code='2001'").toLongLong();
}

}  // namespace tl::test
