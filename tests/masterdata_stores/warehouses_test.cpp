// The warehouses: the editor's new and changed warehouse, the filters, and the delete
// refused while stock, a document or an outlet names the warehouse.
#include "masterdata/stores/warehouses.h"
#include "masterdata/stores/warehouse_editor.h"
#include "platform/ui/messages.h"
#include "stores_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

using tl::masterdata::frm_zl_ck;
using tl::masterdata::frm_zl_ck_edit;

// Puts warehouses in directly, with outlet 0 as the editor stores it. The three numbers are
// bit_en, bit_cg and bit_xs, in that order.
class Warehouses : public StoresTest {
protected:
    void addWarehouse(const QString& name, int en, int cg, int xs) {
        exec("insert into zl_ck (name, wid, bit_en, bit_cg, bit_xs) values (?, 0, ?, ?, ?)", {name, en, cg, xs});
    }
    QVariant idOf(const QString& name) { return scalar("select autoid from zl_ck where name=?", {name}); }
};

TEST_P(Warehouses, AddStartsUntickedAndStoresTheWarehouseOfNoOutlet) {
    auto* list = open(frm_zl_ck);
    trigger(list, "Action_add");
    auto* editor = frm_zl_ck_edit.data();
    for (const char* box : {"chk_bit_en", "chk_bit_cg", "chk_bit_xs"})
        EXPECT_FALSE(child<QCheckBox>(editor, box)->isChecked()) << box;
    child<QLineEdit>(editor, "edit_name")->setText("二号仓");
    child<QCheckBox>(editor, "chk_bit_xs")->setChecked(true);
    tl::ui::MessageScript script;
    click(editor, "btn_ok");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    EXPECT_TRUE(editor->isClosing());
    const QVariant id = idOf("二号仓");
    // Reads as outlet 0, then bit_en 0, bit_cg 0 and bit_xs 1: only the ticked box is stored as 1.
    EXPECT_EQ(scalar("select wid || '/' || bit_en || bit_cg || bit_xs from zl_ck where autoid=?", {id}).toString(),
              "0/001");
    EXPECT_EQ(shown(list, "name"), QStringList({"总仓", "二号仓"}));
    // 总仓 has all three flags set. The new warehouse matches it in bit_xs but not in bit_en, so the
    // two columns must differ in their second row.
    EXPECT_EQ(shown(list, "bit_xsname"), QStringList({"使用", "使用"}));
    EXPECT_EQ(shown(list, "bit_name"), QStringList({"使用", "停用"}));
}

TEST_P(Warehouses, AChangeKeepsTheRowAndADuplicateNameSaysWhy) {
    addWarehouse("二号仓", 1, 0, 0);
    auto* list = open(frm_zl_ck);
    pick_row(list, "name", "二号仓");
    trigger(list, "Action_edit");
    auto* editor = frm_zl_ck_edit.data();
    EXPECT_TRUE(child<QCheckBox>(editor, "chk_bit_en")->isChecked());
    // 总仓 already exists from the fixture, so this change runs into a name held by another row.
    child<QLineEdit>(editor, "edit_name")->setText("总仓");
    tl::ui::MessageScript script;
    click(editor, "btn_ok");
    EXPECT_EQ(script.texts(), QStringList({"保存失败！仓库名称重复"}));
    EXPECT_FALSE(editor->isClosing());

    // The refused editor is still on the same warehouse, so a corrected name can be saved from it
    // without opening it again.
    child<QLineEdit>(editor, "edit_name")->setText("门市仓");
    child<QCheckBox>(editor, "chk_bit_cg")->setChecked(true);
    click(editor, "btn_ok");
    EXPECT_EQ(scalar("select name || bit_cg from zl_ck where autoid=?", {idOf("门市仓")}).toString(), "门市仓1");
    // 总仓 and the renamed warehouse: the change updated its row and added none.
    EXPECT_EQ(scalar("select count(*) from zl_ck").toInt(), 2);
}

TEST_P(Warehouses, FiltersByNameAndStateAndResetEmptiesOnlyTheState) {
    addWarehouse("东区仓", 1, 0, 0);
    addWarehouse("东区旧仓", 0, 0, 0);
    addWarehouse("西区仓", 0, 0, 0);
    auto* list = open(frm_zl_ck);
    // Typed once and left alone, so each state below is combined with this name filter.
    child<QLineEdit>(list, "edit_name")->setText("东区");
    auto* state = child<QComboBox>(list, "combox_bit_en");
    const struct {
        const char* state;
        QStringList names;
    } cases[] = {{"", {"东区仓", "东区旧仓"}}, {"是", {"东区仓"}}, {"否", {"东区旧仓"}}};
    for (const auto& c : cases) {
        state->setCurrentText(c.state);
        trigger(list, "Action_select");
        EXPECT_EQ(shown(list, "name"), c.names) << c.state;
    }
    trigger(list, "Action_chonglu");
    trigger(list, "Action_select");
    EXPECT_EQ(state->currentText(), "");
    // The state is cleared but 东区 still applies, otherwise 总仓 and 西区仓 would be back in the list.
    EXPECT_EQ(shown(list, "name"), QStringList({"东区仓", "东区旧仓"}));

    // A lone quote has to be searched for as text; if it ended the SQL string, the query would
    // fail instead of finding nothing.
    child<QLineEdit>(list, "edit_name")->setText("'");
    trigger(list, "Action_select");
    EXPECT_EQ(shown(list, "name"), QStringList());
}

TEST_P(Warehouses, DeleteIsRefusedWhileStockADocumentOrAnOutletNamesTheWarehouse) {
    for (const char* name : {"一号仓", "调入仓", "门店仓", "空仓"}) addWarehouse(name, 1, 0, 0);
    addStock("jxc_kucun", {{"ckid", idOf("一号仓")}});
    // Here the warehouse stands only in ckid_m, with ckid at 0, so the usage check has to look at
    // that column too.
    exec(
        "insert into jxc_kc_db_mx (dh, orderid, hid, jy_hjid, ckid, hkid, ckid_m, hkid_m, bmid, sellid) "
        "values ('DB1', 1, 0, 0, 0, 0, ?, 0, 0, 0)",
        {idOf("调入仓")});
    exec("insert into zl_wdck (wid, ckid) values (1, ?)", {idOf("门店仓")});
    auto* list = open(frm_zl_ck);
    tl::ui::MessageScript script;
    for (const char* name : {"一号仓", "调入仓", "门店仓"}) {
        pick_row(list, "name", name);
        trigger(list, "Action_del");
    }
    // The same refusal three times, once for each kind of reference, and no confirmation question
    // in between.
    EXPECT_EQ(script.texts(), QStringList(3, "本数据已经使用，不能删除！"));

    script.clear();
    // 空仓 is unused, so its delete does ask. Answering no must leave all five rows: 总仓 and the four
    // added here.
    script.answer(false);
    pick_row(list, "name", "空仓");
    trigger(list, "Action_del");
    EXPECT_EQ(scalar("select count(*) from zl_ck").toInt(), 5);
    script.answer(true);
    // The row is picked again, so the second try does not depend on where the first one left the
    // list.
    pick_row(list, "name", "空仓");
    trigger(list, "Action_del");
    EXPECT_EQ(shown(list, "name"), QStringList({"总仓", "一号仓", "调入仓", "门店仓"}));
}

TL_ENGINES(Warehouses);

}  // namespace tl::test
