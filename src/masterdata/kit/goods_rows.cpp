/*
 * Deletes a goods item; the right and the in-use check come before the question, so a refused
 * delete never asks.
 */
#include "masterdata/kit/goods_rows.h"

#include "masterdata/kit/master_rows.h"
#include "platform/db/connection.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/references.h"
#include "shell/rights.h"

namespace tl::masterdata {

void delete_goods_item(qint64 autoid) {
    tl::shell::require(tl::shell::Right::Delete);
    if (tl::shell::row_in_use("zl_hp", autoid)) refuse_with(kRowInUseText);
    tl::shell::confirm_and_exec([autoid] {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        tl::db::Transaction t(c);
        // Rows pointing at the item through hid go before the item itself; an exception in between
        // skips the commit.
        c.exec("delete from zl_hp_hk where hid=?", {autoid});
        c.exec("delete from zl_hp_hj where hid=?", {autoid});
        c.exec("delete from zl_hp where autoid=?", {autoid});
        t.commit();
    });
}

}  // namespace tl::masterdata
