/*
 * Prepares the goods browser for tests: a host for its windows, an opener registered under every
 * picker label, and helpers that write categories and goods, open the browser and tick rows. A
 * pick made in the browser comes back to TestOpener, which reads the codes from the datasets
 * shared through DM_ZL. SetUp must have registered the labels before openBrowser uses one, and
 * TearDown takes them back before the host goes.
 */
#include "masterdata_browser/browser_fixture.h"

#include "masterdata/browser/goods_browser.h"
#include "masterdata/browser/goods_picker.h"
#include "masterdata/dm_zl.h"
#include "masterdata/register_masterdata.h"
#include "platform/os/program_dir.h"
#include "platform/ui/forms.h"

#include <QDir>

namespace tl::test {

using tl::masterdata::DM_ZL;

QPointer<TestOpener> frm_test_opener;

void TestOpener::Action_zl_hp_fill_xuanzeExecute() {
    ++singlePicks;
    lines << DM_ZL->adoq_zl_hp_return->field("h_code").asString();
}

void TestOpener::Action_zl_hp_fill_xuanze_duoExecute() {
    ++multiPicks;
    // Advances the shared dataset itself, so the chosen list is left standing at its end.
    for (tl::db::Dataset& chosen = *DM_ZL->adoq_zl_hp_return_ok; !chosen.eof(); chosen.next())
        lines << chosen.field("h_code").asString();
}

void BrowserTest::SetUp() {
    MasterDataTest::SetUp();
    if (IsSkipped()) return;
    QDir(tl::os::program_dir()).mkpath("set");
    host_ = std::make_unique<tl::ui::MdiHost>();
    host_->show();
    tl::masterdata::register_goods_browser();
    for (const QString& label : tl::masterdata::goods_picker_labels()) {
        const bool single = tl::masterdata::label_has_single_pick(label);
        tl::masterdata::register_goods_picker_opener(
            label, frm_test_opener, single ? &TestOpener::Action_zl_hp_fill_xuanzeExecute : nullptr,
            &TestOpener::Action_zl_hp_fill_xuanze_duoExecute);
    }
}

void BrowserTest::TearDown() {
    for (const QString& label : tl::masterdata::goods_picker_labels())
        tl::masterdata::unregister_goods_picker_opener(label);
    // GoogleTest runs TearDown after a skipped SetUp too; host_ is then still null, which reset()
    // accepts.
    host_.reset();
    MasterDataTest::TearDown();
}

qint64 BrowserTest::addKind(const QString& code, const QString& name, const QString& parentCode) {
    // A category points to its parent by the parent's id column, with 0 at the top, while goods
    // point to their category by autoid.
    const QVariant pid = parentCode.isEmpty() ? QVariant(0) : scalar("select id from zl_h_kind where code=?", {parentCode});
    exec("insert into zl_h_kind (pid, code, name, bit_en) values (?, ?, ?, 1)", {pid, code, name});
    return scalar("select autoid from zl_h_kind where code=?", {code}).toLongLong();
}

qint64 BrowserTest::addGoods(const QString& code, const QString& name, const QString& kindCode,
                             const QVariantMap& more) {
    QVariantMap row{{"h_code", code},
                    {"h_name", name},
                    {"h_kindid", scalar("select autoid from zl_h_kind where code=?", {kindCode})},
                    {"h_Pid", 1},
                    {"h_Jid", 1},
                    {"h_kmid", 1}};
    // Values in more replace the defaults above when they name the same column.
    row.insert(more);
    const QStringList columns = row.keys();
    // keys() and values() of a QVariantMap both run in key order, so the placeholders and the
    // values line up.
    exec("insert into zl_hp (" + columns.join(',') + ") values (" + QStringList(columns.size(), "?").join(',') + ")",
         row.values());
    return scalar("select autoid from zl_hp where h_code=?", {code}).toLongLong();
}

void BrowserTest::addSampleGoods() {
    addKind("1002", "食品");
    addKind("1002001", "饮料", "1002");
    addKind("1003", "五金");
    addGoods("A1", "绿茶", "1002", {{"h_xh", "500ml"}, {"h_color", "绿"}, {"h_chima", "大"}});
    addGoods("A2", "红茶", "1002", {{"h_xh", "250g"}});
    addGoods("A3", "果汁", "1002001", {{"h_xh", "1L"}});
    addGoods("B1", "扳手", "1003", {{"h_xh", "M8"}, {"bit_en", 0}, {"bit_sell", 1}});
}

tl::masterdata::Tfrm_zl_hp_return* BrowserTest::openBrowser(const QString& label) {
    auto* opener = tl::ui::show_form_once(frm_test_opener, nullptr);
    return tl::masterdata::open_goods_browser(opener, label);
}

namespace {

QStringList codes(tl::db::Dataset& list) {
    QStringList out;
    // Reads by row number, so the dataset's current row stays where it was.
    for (int row = 0; row < list.recordCount(); ++row) out << list.value(row, "h_code").toString();
    return out;
}

}  // namespace

QStringList BrowserTest::resultCodes() { return codes(*DM_ZL->adoq_zl_hp_return); }

QStringList BrowserTest::chosenCodes() { return codes(*DM_ZL->adoq_zl_hp_return_ok); }

void BrowserTest::tickRow(tl::ui::DataGrid* grid, int row) {
    // Column 0 holds the tick, set through the check-state role.
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

void BrowserTest::tick(tl::ui::DataGrid* grid, const QString& code) {
    const int row = codes(*grid->dataset()).indexOf(code);
    ASSERT_GE(row, 0) << code.toStdString();
    tickRow(grid, row);
}

}  // namespace tl::test
