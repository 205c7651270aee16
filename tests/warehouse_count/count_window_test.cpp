// The stock count driven as the operator drives it, on both engines: the current stock of
// the warehouse imported as lines, the count typed, the difference and its amount derived,
// saved, approved (the stock becomes what was counted) and reversed; the import adds lines
// beside those entered; a count whose stock moved after it was taken is refused, naming the
// lines, and imported again takes the stock as it stands.
#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/ui/data_grid.h"
#include "purchasing_receipt/receipt_fixture.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse/register_warehouse.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tl::test {
namespace {

class CountWindow : public ReceiptTest {
protected:
    void SetUp() override {
        ReceiptTest::SetUp();
        if (IsSkipped()) return;
        new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        tl::warehouse::register_warehouse();
        for (const char* file : {"rep/JXC_KC_PD.frf", "set/jxc_kc_pd.ini"}) copy_beside_program(file);
        exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
        receiveOpening("A1", "一号仓库", 10);
        receiveOpening("A2", "二号仓库", 4);
        openWindow("Tfrm_jxc_kc_pd_zhu");
    }

    // Opening stock of `code` in `warehouse` at 2.5 a piece (the row of that item and
    // warehouse changed when there is one).
    void receiveOpening(const char* code, const char* warehouse, double quantity) {
        const QVariant dh = scalar(
            "select coalesce(max(S.dh), '') from jxc_kucun_csh S join zl_hp H on H.autoid=S.hid "
            "join zl_ck C on C.autoid=S.ckid where H.h_code=? and C.name=?",
            {code, warehouse});
        tl::db::call(*tl::shell::DM->adoc_main, "jxc_kucun_csh_save",
                     {dh, "2024-03-01 08:00:00", scalar("select autoid from zl_hp where h_code=?", {code}),
                      scalar("select autoid from zl_ck where name=?", {warehouse}),
                      scalar("select autoid from zl_hk where name='无'"),
                      scalar("select h_Jid from zl_hp where h_code=?", {code}), quantity, 2.5, quantity * 2.5, "", "",
                      "", tl::shell::cur_wid, tl::shell::cur_uid, "", 1, 2.5, quantity, ""});
    }

    void chooseHeader(const QString& warehouse) {
        choose("combox_kid", "G01-华东五金");
        choose("combox_ckid", warehouse);
    }

    double number(int row, const char* field) const { return line(row, field).toDouble(); }
    int lineCount() const { return w->grid()->dataset()->recordCount(); }
};

TEST_P(CountWindow, ImportsTheStockCountsItPostsTheDifferenceAndReversesIt) {
    const struct {
        const char* counted;
        const char* price;
        double difference;
        double amount;
    } cases[] = {{"7", "5", -3, -15}, {"112.5", "4", 102.5, 410}};
    for (const auto& c : cases) {
        run("Action_add");
        chooseHeader("一号仓库");
        run("N9");
        ASSERT_EQ(lineCount(), 1) << c.counted;
        EXPECT_EQ(line(0, "h_code"), "A1");
        EXPECT_EQ(line(0, "ck_name"), "一号仓库");
        EXPECT_EQ(number(0, "kc_sl"), 10);
        EXPECT_EQ(number(0, "pd_sl"), 10);
        EXPECT_EQ(number(0, "h_sl"), 0);

        // typed into the cells as the operator does
        typeAndEnter("pd_sl", c.counted);
        typeAndEnter("h_dj", c.price);
        EXPECT_EQ(number(0, "h_sl"), c.difference) << c.counted;
        EXPECT_EQ(number(0, "h_je"), c.amount) << c.counted;

        ASSERT_EQ(save(), "保存成功");
        EXPECT_TRUE(text("edit_dh").startsWith("PD"));
        approve();
        ASSERT_EQ(w->statusText(), "审核成功") << c.counted;
        EXPECT_EQ(stock("A1"), QString(c.counted).toDouble());
        EXPECT_EQ(scalar("select yw_kind from jxc_kc_pd_zhu where dh=?", {text("edit_dh")}).toString(), "盘点");
        reverse();
        EXPECT_EQ(w->statusText(), "反审核成功") << c.counted;
        EXPECT_EQ(stock("A1"), 10);
    }
}

TEST_P(CountWindow, ImportAddsTheWarehousesStockBesideTheLinesEntered) {
    chooseHeader("");
    run("N9");
    EXPECT_EQ(w->statusText(), "请首先选择仓库后在引入");

    chooseHeader("一号仓库");
    run("Action_rowadd");
    typeAndEnter("h_code", "B1");  // goods without stock, counted by hand
    ASSERT_EQ(line(0, "h_code"), "B1");
    run("N9");
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(line(0, "h_code"), "B1");
    EXPECT_EQ(line(1, "h_code"), "A1");
    EXPECT_EQ(number(1, "kc_sl"), 10);

    // the other warehouse's stock stays out of it
    chooseHeader("二号仓库");
    run("N9");
    ASSERT_EQ(lineCount(), 3);
    EXPECT_EQ(line(2, "h_code"), "A2");
    EXPECT_EQ(line(2, "ck_name"), "二号仓库");
    EXPECT_EQ(number(2, "pd_sl"), 4);
}

TEST_P(CountWindow, RefusesACountWhoseStockMovedAfterItWasTaken) {
    chooseHeader("一号仓库");
    run("N9");
    setLine("pd_sl", 7);
    enterIn("pd_sl");
    ASSERT_EQ(save(), "保存成功");
    receiveOpening("A1", "一号仓库", 12);  // more goods were found in the books after the count was taken

    approve();
    EXPECT_EQ(w->statusText(),
              "审核失败,请重新操作：盘点后库存已变动，请重新引入当前库存后再审核："
              "第1行“A1六角螺栓”账面数量10，现有库存12；");
    EXPECT_EQ(scalar("select bit_en from jxc_kc_pd_zhu where dh=?", {text("edit_dh")}).toInt(), 0);
    EXPECT_EQ(stock("A1"), 12);

    // as the refusal says: the stock imported again brings the line's book up to it, the
    // count typed stays, and no second line counts the same goods
    run("N9");
    ASSERT_EQ(lineCount(), 1);
    EXPECT_EQ(number(0, "kc_sl"), 12);
    EXPECT_EQ(number(0, "pd_sl"), 7);
    EXPECT_EQ(number(0, "h_sl"), -5);
    ASSERT_EQ(save(), "保存成功");
    approve();
    EXPECT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 7);
}

// A whole warehouse imported with goods kept by S/N and by size and colour among it,
// changed on two lines, approves as it stands: a line without a difference needs no S/N
// numbers and no cells. Goods typed by code take their stock as their book quantity, as
// the import gives it, and are counted against it.
TEST_P(CountWindow, AnImportedCountChangedOnTwoLinesApprovesAsItStands) {
    exec(
        "insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid) values ('C1', 'T恤', 'L', 1, 1, 1, "
        "1)");
    receiveOpening("A2", "一号仓库", 3);
    receiveOpening("B1", "一号仓库", 2);
    receiveOpening("C1", "一号仓库", 5);
    exec("update zl_hp set bit_xlh=1 where h_code='B1'");
    exec("update zl_hp set bit_cc=1 where h_code='C1'");
    chooseHeader("一号仓库");
    run("N9");
    ASSERT_EQ(lineCount(), 4);
    for (const auto& [row, counted] : {std::pair{0, "7"}, {1, "4"}}) {
        w->grid()->dataset()->moveTo(row);
        typeAndEnter("pd_sl", counted);
    }
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(approve(), QStringList{"真的要审核吗？请确认数据是否正确"});
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 7);
    EXPECT_EQ(stock("B1"), 2);

    run("Action_add");
    chooseHeader("一号仓库");
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    EXPECT_EQ(number(0, "kc_sl"), 4);
    EXPECT_EQ(number(0, "pd_sl"), 4);
    typeAndEnter("pd_sl", "1");
    EXPECT_EQ(number(0, "h_sl"), -3);
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 5) << "1 here, 4 in the other warehouse";
}

// The list finds the count by its supplier, the supplier's contact (the count keeps none of
// its own), its goods and its warehouse, and shows its amount.
TEST_P(CountWindow, ItsListFindsItByItsFilters) {
    chooseHeader("一号仓库");
    run("N9");
    setLine("pd_sl", 7);
    enterIn("pd_sl");
    setLine("h_dj", 5);
    enterIn("h_dj");
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    const struct {
        const char* control;
        const char* text;
        bool found;
    } cases[] = {{"Edit_dh", "", true},          {"combox_kid", "G01-华东五金", true},
                 {"Edit_lx_info", "张三", true}, {"Edit_lx_info", "王五", false},
                 {"Edit_hp_info", "六角", true}, {"Edit_ry_info", "一号仓库", true},
                 {"Edit_hp_info", "扳手", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.text);
        tl::shell::open_registered_window("Tfrm_jxc_kc_pd_select", nullptr);
        tl::doclist::DocumentListWindow* list = tl::doclist::document_list("Tfrm_jxc_kc_pd_select");
        ASSERT_NE(list, nullptr);
        trigger(list, "Action_chong");
        if (auto* box = list->findChild<QComboBox*>(c.control)) box->setEditText(c.text);
        else list->findChild<QLineEdit*>(c.control)->setText(c.text);
        trigger(list, "Action_select");
        const tl::db::Dataset& rows = *list->grid()->dataset();
        ASSERT_EQ(rows.recordCount(), c.found ? 1 : 0);
        if (!c.found) continue;
        EXPECT_EQ(rows.value(0, "dh").toString(), dh);
        EXPECT_EQ(rows.value(0, "h_je").toDouble(), -15);
    }
}

TL_ENGINES(CountWindow);

}  // namespace
}  // namespace tl::test
