/*
 * Seeds an account set with warehouses, attributes, units and goods, and drives the opening-stock
 * list and its entry dialog for the tests. SetUp reads back the autoid of the rows by name or code
 * into members, which saveRow and the tests then bind. A test opens the list with openList and
 * passes it to inEntry, whose callback works the dialog's controls while the list's action is
 * still waiting for it. Rows that need no dialog go in through saveRow, which calls the save
 * procedure directly.
 */
#include "opening_stock_fixture.h"

#include "masterdata/openings/opening_stock_entry.h"
#include "masterdata/openings/opening_stock_list.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "shell/dm.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using tl::masterdata::Tfrm_csh_kucun_mx;
using tl::masterdata::Tfrm_csh_kucun_zhu;

namespace tl::test {

void OpeningStockWindows::SetUp() {
    MasterDataTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the seeding
    // would go on in a test already marked as skipped.
    if (IsSkipped()) return;
    QDir(programDir.path()).mkpath("set");  // part of the installation: the list's layout file
    tl::masterdata::register_opening_stock_windows();
    const auto id = [this](const QString& sql) { return scalar(sql).toLongLong(); };
    exec("insert into zl_ck (name, wid) values ('主仓', 1), ('边仓', 1), ('外仓', 2)");
    mainStore = id("select autoid from zl_ck where name = '主仓'");
    sideStore = id("select autoid from zl_ck where name = '边仓'");
    exec("insert into zl_hk (name, bit_en) values ('特价', 1)");
    plain = id("select autoid from zl_hk where name = '无'");
    other = id("select autoid from zl_hk where name = '特价'");
    exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1), ('包', 1)");
    piece = id("select autoid from zl_h_jldw where name = '个'");
    box = id("select autoid from zl_h_jldw where name = '箱'");
    pack = id("select autoid from zl_h_jldw where name = '包'");
    exec("insert into zl_h_pinpai (name, bit_en) values ('龙井牌', 1)");
    exec("insert into zl_h_kind (pid, code, name, pym, bit_en) values (0, '1002', '茶具', 'cj', 1)");
    // T01 takes the brand with the highest autoid, which is the 龙井牌 just inserted; the other two
    // goods keep brand 1, so a search for 龙井 finds T01 alone.
    exec(
        "insert into zl_hp (h_code, h_name, h_xh, h_tm, h_pym, h_kindid, h_Pid, h_Jid, h_kmid, bit_ph, bit_xlh) values "
        "('T01', '红茶', '一级', '690001', 'hc', 1, (select max(autoid) from zl_h_pinpai), ?, 1, 0, 0), "
        "('C01', '茶杯', '白瓷', '690002', 'cb', (select autoid from zl_h_kind where code = '1002'), 1, ?, 1, 1, 0), "
        "('P01', '茶壶', '紫砂', '690003', 'ch', (select autoid from zl_h_kind where code = '1002'), 1, ?, 1, 0, 1)",
        {piece, piece, piece});
    tea = id("select autoid from zl_hp where h_code = 'T01'");
    cup = id("select autoid from zl_hp where h_code = 'C01'");
    pot = id("select autoid from zl_hp where h_code = 'P01'");
    // Only T01 gets unit rows. The pack carries 3 although its kind says 无比例关系, so a ratio applied
    // by mistake would change the figures.
    exec(
        "insert into zl_hp_hj (hid, hjid, bv, kind) values (?, ?, 1, '固定比例'), (?, ?, 12, '固定比例'), "
        "(?, ?, 3, '无比例关系')",
        {tea, piece, tea, box, tea, pack});
}

Tfrm_csh_kucun_zhu* OpeningStockWindows::openList() {
    auto* list = qobject_cast<Tfrm_csh_kucun_zhu*>(tl::shell::open_registered_window("Tfrm_csh_kucun_zhu", nullptr));
    EXPECT_NE(list, nullptr);
    return list;
}

void OpeningStockWindows::inEntry(Tfrm_csh_kucun_zhu* list, const char* action,
                                  const std::function<void(Tfrm_csh_kucun_mx*)>& drive) {
    bool driven = false;
    // Set before the action is triggered, because trigger returns only after the dialog has
    // closed; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        Tfrm_csh_kucun_mx* entry = tl::masterdata::frm_csh_kucun_mx;
        if (!entry) return;
        drive(entry);
        driven = true;
        // A failed ASSERT in drive leaves only drive, so the dialog is still closed here and the
        // action can return.
        entry->reject();
    });
    trigger(list, action);
    EXPECT_TRUE(driven) << action;
}

QString OpeningStockWindows::saveRow(qint64 hid, qint64 ckid, double quantity, double cost, qint64 hkid) {
    // The unit is the piece at ratio 1, so base and traded figures are the same: 5 at 2 gives
    // amount 10. An hkid of 0 means the plain attribute, and the batch-tracked cup gets batch B1.
    const tl::db::ProcResult r =
        tl::db::call(*tl::shell::DM->adoc_main, "jxc_kucun_csh_save",
                     {"", "2024-03-01 08:00:00", hid, ckid, hkid ? hkid : plain, piece, quantity, cost, quantity * cost,
                      hid == cup ? "B1" : "", "", "", 1, 0, "CS", 1, cost, quantity, ""});
    // value(0) falls back to an empty value at each level, so a call that returns no row gives an
    // empty string.
    return r.results.value(0).rows.value(0).value(0).toString();
}

QStringList OpeningStockWindows::listedCodes(Tfrm_csh_kucun_zhu* list) {
    QStringList codes;
    tl::db::Dataset& rows = list->query();
    for (int r = 0; r < rows.recordCount(); ++r) codes << rows.value(r, "h_code").toString();
    return codes;
}

QLineEdit* OpeningStockWindows::edit(QWidget* w, const char* name) {
    // ASSERT_NE needs a void function, so a missing box is recorded under its name and null goes
    // back to the caller.
    auto* e = w->findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
}

QComboBox* OpeningStockWindows::combo(QWidget* w, const char* name) {
    auto* c = w->findChild<QComboBox*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The label also shows 保存成功 after a save, so text in it does not by itself mean a refusal.
QString OpeningStockWindows::errorText(Tfrm_csh_kucun_mx* entry) { return entry->findChild<QLabel*>("lb_err")->text(); }

}  // namespace tl::test
