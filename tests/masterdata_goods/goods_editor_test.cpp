// The goods editor: its checks in order, the codes it proposes and fills in, the
// controls that settings and stock rows take away, and its units and attributes pages.
#include "masterdata/goods/goods_editor.h"
#include "masterdata_goods/goods_fixture.h"
#include "platform/ui/messages.h"
#include "shell/contexts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace tl::test {

using tl::masterdata::Tfrm_zl_hp_edit;

// Opens the goods editor directly by goods id and works its widgets by object name, so no list
// window is involved. Test bodies read results from two places, the editor's widgets and the
// database, and so show both what the operator sees and what was stored.
class GoodsEditor : public GoodsTest {
protected:
    // An id of 0 opens the editor for a new goods, any other id opens that stored row, and the
    // category text is what a new goods starts with. The held pointer is simply replaced here, so
    // a test that opens a second editor closes the first one beforehand.
    Tfrm_zl_hp_edit* open(qint64 goodsId, const QString& category = {}) {
        editor = new Tfrm_zl_hp_edit(nullptr, goodsId, category);
        editor->show();
        return editor;
    }
    template <class T>
    T* control(const char* name) {
        // findChild matches both class and object name, so null means either that no such widget
        // exists or that it is of another class. The name goes into the failure text to tell which
        // control was asked for.
        T* w = editor->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox* list(const char* name) { return control<QComboBox>(name); }
    QLineEdit* field(const char* name) { return control<QLineEdit>(name); }
    // Ticks a row through the grid's model by setting the check state of column 1, so the row need
    // not be visible and no mouse position has to be worked out.
    void tick(const char* gridName, int row) {
        QAbstractItemModel* model = control<QAbstractItemView>(gridName)->model();
        model->setData(model->index(row, 1), Qt::Checked, Qt::CheckStateRole);
    }
    // A QPointer turns null when the window is destroyed, which lets a test ask whether the editor
    // is still there after a save.
    QPointer<Tfrm_zl_hp_edit> editor;
};

// Each check stops the save with its message; fixing it leads to the next, until the
// goods is stored — with the name's initials as its code and 助记码.
TEST_P(GoodsEditor, ChecksComeInOrderAndAnEmptyCodeTakesTheNamesInitials) {
    // Switched on before the editor opens, because the last three steps below go through the
    // size-colour controls.
    tl::shell::sys_bit_fz = true;
    const qint64 colours = addColourGroup("基本色", {"R", "G"});
    addSizeGroup("鞋码", {"38", "39"});
    open(0);
    // The code is emptied so that the save has to make one from the name. The account class is
    // emptied because a new goods can open with 库存核算 already chosen, and then its check would
    // never speak.
    field("DBEdit_h_code")->clear();
    list("combox_h_km")->setCurrentText("");
    control<QCheckBox>("DBCheckBox_bit_cc")->setChecked(true);
    // Pairs the message expected from a save with the edit that cures it. The edit runs after the
    // click, so at any step the earlier causes are gone and the first one left decides the
    // message; swapping two entries would fail the test.
    const std::pair<QString, std::function<void()>> steps[] = {
        {"类别不能为空,请选择！", [&] { list("combox_h_kind")->setCurrentText("1001-默认类别"); }},
        {"品牌不能为空,请选择！", [&] { list("combox_h_pinpai")->setCurrentText("无品牌"); }},
        {"核算方法不能为空,请选择！", [&] { list("combox_h_km")->setCurrentText("库存核算"); }},
        {"基本单位不能为空,请选择！", [&] { list("combox_h_jldw")->setCurrentText("个"); }},
        {"名称不能为空,请重新录入！", [&] { field("DBEdit_h_name")->setText("螺丝钉"); }},
        {"型号不能为空,请重新录入！", [&] { field("DBEdit_h_xh")->setText("M3"); }},
        {"颜色组不能为空，请录入！", [&] { list("DBLookupComboBox_zucoid")->setCurrentText("基本色"); }},
        {"尺码组不能为空，请录入！", [&] { list("DBLookupComboBox_zucmid")->setCurrentText("鞋码"); }},
        {"复合条码不能为空，请录入！", [&] { list("DBComboBox_cc_tm")->setCurrentIndex(1); }},
    };
    tl::ui::MessageScript script;
    QStringList expected;
    for (const auto& [text, fix] : steps) {
        click(editor, "BitBtn1");
        expected << text;
        // The count is taken after every refusal, so a save that complained but had already
        // written its row would be caught at the step where it happened.
        EXPECT_EQ(scalar("select count(*) from zl_hp").toInt(), 0) << text.toStdString();
        fix();
    }
    // The same button for the tenth time: nine refusals are cured, so this click stores the goods.
    click(editor, "BitBtn1");
    expected << "保存成功！";
    EXPECT_EQ(script.texts(), expected);
    const auto stored = tl::shell::DM->adoc_main->select(
        "select h_code,h_pym,h_cbname,h_kjid,h_jid,h_bv,bit_en,zucoid,cc_tm from zl_hp");
    // Stops the test here when the row is missing, since rows[0] below would then be out of range.
    ASSERT_EQ(stored.rows.size(), 1);
    const QVariantList& r = stored.rows[0];
    // The code box was left empty and the name is 螺丝钉 (luo si ding), which gives "lsd" for the
    // code and for h_pym alike.
    EXPECT_EQ(r[0].toString(), "lsd");
    EXPECT_EQ(r[1].toString(), "lsd");
    // No step above chose this value, nor the factor of 1 and the enabled flag checked below, so
    // they must be filled in without the operator. The two ids compared next must agree because a
    // single unit was picked.
    EXPECT_EQ(r[2].toString(), "先进先出法");
    EXPECT_EQ(r[3].toLongLong(), r[4].toLongLong());
    EXPECT_DOUBLE_EQ(r[5].toDouble(), 1);
    EXPECT_EQ(r[6].toInt(), 1);
    EXPECT_EQ(r[7].toLongLong(), colours);
    // The layout was picked by position, index 1, and this is the text stored for it: size before
    // colour.
    EXPECT_EQ(r[8].toString(), "货品编码+尺码编码+颜色编码");
}

TEST_P(GoodsEditor, ANewGoodsIsProposedTheCodeAfterTheLastOneEnteredAndAnExistingOneKeepsItsOwn) {
    open(0, "1001-默认类别");
    EXPECT_EQ(field("DBEdit_h_code")->text(), "");  // nothing entered yet: nothing to follow
    editor->close();
    // A second account class for the last goods. The new goods below must still open with 库存核算, so
    // the class is not carried over from the goods whose code is followed, while reopening that
    // goods must show 代销核算.
    const qint64 otherClass = addNamed("zl_h_km", "代销核算");
    addGoods("HP009");
    const qint64 last = addGoods("YG099", {{"h_kmid", otherClass}});
    QApplication::processEvents();

    open(0, "1001-默认类别");
    // YG099 was entered after HP009, so its code is the one followed. Adding one carries through
    // both nines and keeps the three digits: 099 becomes 100.
    EXPECT_EQ(field("DBEdit_h_code")->text(), "YG100");
    EXPECT_EQ(list("combox_h_km")->currentText(), "库存核算");
    EXPECT_EQ(list("combox_h_kind")->currentText(), "1001-默认类别");
    EXPECT_TRUE(control<QCheckBox>("CheckBox_bit_en")->isChecked());
    field("DBEdit_h_code")->clear();
    // Calls the click handler directly. On a new goods with an emptied code box it proposes the
    // code again.
    editor->DBEdit_h_codeClick();
    EXPECT_EQ(field("DBEdit_h_code")->text(), "YG100");
    editor->close();
    QApplication::processEvents();

    open(last);
    EXPECT_EQ(field("DBEdit_h_code")->text(), "YG099");
    EXPECT_EQ(list("combox_h_km")->currentText(), "代销核算");
}

// 保存新增 stores the goods and starts the next one; a duplicate code says so and writes nothing.
TEST_P(GoodsEditor, SaveAndAddStartsTheNextGoodsAndADuplicateCodeIsRefused) {
    addGoods("HP001");
    // The code is never typed in this test: with HP001 stored, the editor proposes HP002, and the
    // first save uses it.
    open(0, "1001-默认类别");
    list("combox_h_pinpai")->setCurrentText("无品牌");
    list("combox_h_jldw")->setCurrentText("个");
    field("DBEdit_h_name")->setText("垫片");
    field("DBEdit_h_xh")->setText("D8");
    tl::ui::MessageScript script;
    click(editor, "BitBtn3");
    EXPECT_EQ(scalar("select count(*) from zl_hp where h_code='HP002' and h_name='垫片'").toInt(), 1);
    // After the save the editor has moved on by itself: the next code is proposed from the HP002
    // just stored, and the name is blank again.
    EXPECT_EQ(field("DBEdit_h_code")->text(), "HP003");
    EXPECT_EQ(field("DBEdit_h_name")->text(), "");
    // Back to id 0, so the next save is an insert and cannot overwrite HP002.
    EXPECT_EQ(editor->recordId(), 0);

    // Overwrites the proposed HP003 with a code already taken. The other fields are filled in
    // again so that the earlier checks pass and the duplicate is what stops the save.
    field("DBEdit_h_code")->setText("HP001");
    field("DBEdit_h_name")->setText("垫圈");
    field("DBEdit_h_xh")->setText("D10");
    click(editor, "BitBtn1");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存失败，编码重复！"}));
    EXPECT_EQ(scalar("select count(*) from zl_hp").toInt(), 2);
    // The refusal leaves the window open, so the operator can correct the code without typing the
    // rest again.
    EXPECT_FALSE(editor.isNull());
}

// A price reopens as it was typed, in its digits: a double's own text of 0.0001 is "1e-04".
TEST_P(GoodsEditor, PricesReopenInTheDigitsTheyWereTypedIn) {
    const qint64 stored = addGoods("HP001");
    // Three ways a number's text can change on its way through a double: a small value that may
    // turn to an exponent, one with fifteen significant digits, which a shorter format would
    // round, and one with a zero inside its decimals.
    const struct {
        const char *box, *typed;
    } prices[] = {
        {"DBEdit_h_jia_ls_zd", "0.0001"}, {"DBEdit_h_jia_ls_can", "12345678901234.5"}, {"DBEdit_h_jia_hy", "0.0105"}};
    open(stored);
    for (const auto& p : prices) field(p.box)->setText(p.typed);
    tl::ui::MessageScript script;
    click(editor, "BitBtn1");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    // The save may already have closed and destroyed the editor, so the pointer is tested before
    // it is used.
    if (editor) editor->close();
    open(stored);
    for (const auto& p : prices) EXPECT_EQ(field(p.box)->text(), p.typed) << p.box;
}

// A refused 保存新增 leaves a stored goods as it was opened: the code box keeps its code
// (and a click into it, emptied, proposes none), so the 保存 after it stores the code the
// goods had.
TEST_P(GoodsEditor, ARefusedSaveAndAddLeavesAStoredGoodsItsCode) {
    addGoods("HP001");
    const qint64 stored = addGoods("HP005");
    open(stored);
    tl::ui::MessageScript script;
    // An empty name makes the save-and-add below fail its check, with the goods otherwise
    // complete.
    field("DBEdit_h_name")->clear();
    click(editor, "BitBtn3");
    EXPECT_EQ(field("DBEdit_h_code")->text(), "HP005");
    // The id must stay that of the stored goods. Had it become 0 before the check failed, the
    // later save would add a goods instead of changing this one.
    EXPECT_EQ(editor->recordId(), stored);
    field("DBEdit_h_code")->clear();
    // The click proposes a code for a new goods alone. If this one were taken for new, the box
    // would now show HP006, the code after the last one entered.
    editor->DBEdit_h_codeClick();
    EXPECT_EQ(field("DBEdit_h_code")->text(), "");
    field("DBEdit_h_code")->setText("HP005");
    field("DBEdit_h_name")->setText("垫圈");
    click(editor, "BitBtn1");
    EXPECT_EQ(script.texts(), QStringList({"名称不能为空,请重新录入！", "保存成功！"}));
    EXPECT_EQ(scalar("select h_code from zl_hp where autoid=?", {stored}).toString(), "HP005");
    EXPECT_EQ(scalar("select h_name from zl_hp where autoid=?", {stored}).toString(), "垫圈");
    // Still the two goods from the start, so the final save updated its row and inserted none.
    EXPECT_EQ(scalar("select count(*) from zl_hp").toInt(), 2);
}

// The two goods have stock in different tables. Each half therefore checks a lock and also that
// the other group of settings stays open: serial stock locks the serial box, size-colour stock
// locks the four controls named in the array.
TEST_P(GoodsEditor, StockRowsLockTheSerialAndSizeColourSettings) {
    const qint64 serial = addGoods("SN1");
    const qint64 sized = addGoods("CC1");
    addStockRow("jxc_kucun_xlh", serial);
    addStockRow("jxc_kucun_cc", sized);
    const char* sizeColourControls[] = {"DBCheckBox_bit_cc", "DBLookupComboBox_zucoid", "DBLookupComboBox_zucmid",
                                        "DBComboBox_cc_tm"};
    open(serial);
    EXPECT_FALSE(control<QWidget>("DBCheckBox_bit_xlh")->isEnabled());
    for (const char* name : sizeColourControls) EXPECT_TRUE(control<QWidget>(name)->isEnabled()) << name;
    editor->close();
    QApplication::processEvents();
    open(sized);
    EXPECT_TRUE(control<QWidget>("DBCheckBox_bit_xlh")->isEnabled());
    for (const char* name : sizeColourControls) EXPECT_FALSE(control<QWidget>(name)->isEnabled()) << name;
}

TEST_P(GoodsEditor, SettingsHideThePagesAndFlagsNotInUse) {
    // The settings are globals, and the editor is opened anew in each pass after they change.
    // Running off and then on shows that hiding does not outlast the window.
    for (bool on : {false, true}) {
        tl::shell::sys_bit_ddw = tl::shell::sys_bit_hk = on;
        tl::shell::sys_bit_fz = tl::shell::sys_bit_sn = tl::shell::sys_bit_pc = on;
        open(0);
        EXPECT_EQ(editor->pages()->isTabVisible(1), on);
        EXPECT_EQ(editor->pages()->isTabVisible(2), on);
        // isVisibleTo asks about visibility relative to the editor, so the answer does not depend
        // on the window itself being on screen.
        for (const char* name : {"DBCheckBox_bit_cc", "DBCheckBox_bit_xlh", "DBCheckBox_bit_ph"})
            EXPECT_EQ(control<QWidget>(name)->isVisibleTo(editor), on) << name;
        editor->close();
        QApplication::processEvents();
    }
}

TEST_P(GoodsEditor, UnitsAreKeptOnlyForASavedGoodsOncePerUnit) {
    // A goods with id 0 has no row yet that a unit could refer to, so starting a unit entry is
    // refused at once.
    open(0);
    tl::ui::MessageScript script;
    click(editor, "Button1");
    EXPECT_EQ(script.texts(), QStringList({"请先保存货品资料后在设置多计量单位！"}));
    editor->close();
    QApplication::processEvents();

    addNamed("zl_h_jldw", "箱");
    const qint64 goods = addGoods("U1");
    open(goods);
    // The script is emptied so that the list compared further down holds the messages of the
    // stored goods alone. Button1 adds none there, as the goods has a row.
    script.clear();
    click(editor, "Button1");
    // Here a cure may also plant the next fault: choosing the mode sets the factor to 1x, curing
    // that sets seven decimals, and the last edit returns to 12. The factor is thus seen empty,
    // not a number, too fine and finally good.
    const std::pair<QString, std::function<void()>> steps[] = {
        {"比率不能为空,请选择！", [&] { field("edit_bv")->setText("12"); }},
        {"计量单位不能为空,请选择！", [&] { list("combox_hjname")->setCurrentText("箱"); }},
        {"模式不能为空,请选择！",
         [&] {
             list("combox_kind")->setCurrentText("固定比例");
             field("edit_bv")->setText("1x");
         }},
        // a refusal of the value names its box, not the column
        {"“比率”的值“1x”不是数字。", [&] { field("edit_bv")->setText("0.1234567"); }},
        // typed finer than the column keeps: refused, never rounded to 0.123457
        {"“比率”的值“0.1234567”有7位小数，最多只能有6位。", [&] { field("edit_bv")->setText("12"); }},
    };
    // Emptied first so that the run starts at the missing factor, whatever the box held when the
    // entry began.
    field("edit_bv")->clear();
    QStringList expected;
    for (const auto& [text, fix] : steps) {
        click(editor, "Button3");
        expected << text;
        fix();
    }
    click(editor, "Button3");
    expected << "多计量单位保存成功！";
    EXPECT_EQ(script.texts(), expected);

    // The same unit again, from its row: the row changes, no second one is added.
    auto* grid = control<QAbstractItemView>("DBGridEh1");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Setting the current index does not emit clicked, so the signal is sent by hand to have the
    // row loaded into the entry boxes.
    emit grid->clicked(grid->model()->index(0, 0));
    EXPECT_EQ(list("combox_hjname")->currentText(), "箱");
    field("edit_bv")->setText("10");
    click(editor, "Button3");
    EXPECT_EQ(scalar("select count(*) from zl_hp_hj where hid=?", {goods}).toInt(), 1);
    EXPECT_DOUBLE_EQ(scalar("select bv from zl_hp_hj where hid=?", {goods}).toDouble(), 10);

    script.clear();
    // The answer to the confirmation is set before the click, because the question comes up inside
    // it.
    script.answer(true);
    click(editor, "Button2");
    EXPECT_EQ(script.texts().value(0), "真的要删除:箱 吗?");
    EXPECT_EQ(scalar("select count(*) from zl_hp_hj").toInt(), 0);
    // The grid loses the row as well, without the editor being opened again.
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_P(GoodsEditor, TickedAttributesAreAddedOncePerGoodsAndTickedOnesRemoved) {
    open(0);
    tl::ui::MessageScript script;
    click(editor, "SpeedButton2");
    EXPECT_EQ(script.texts(), QStringList({"货品资料没保存或请重新选择货品资料后操作！"}));
    editor->close();
    QApplication::processEvents();

    // The two flags differ, 1 and 0, so the checks below would notice if they reached the goods'
    // row swapped. The second attribute is disabled and must not be offered.
    exec("insert into zl_hk (name, bit_en, bit_cg, bit_xs) values ('红标', 1, 1, 0)");
    exec("insert into zl_hk (name, bit_en, bit_cg, bit_xs) values ('停用款', 0, 1, 1)");
    const qint64 goods = addGoods("K1");
    const qint64 other = addGoods("K2");
    // Another goods already holds an attribute; its row must survive the removal at the end.
    exec("insert into zl_hp_hk (hid, hkid) values (?, 1)", {other});
    open(goods);
    EXPECT_EQ(control<QAbstractItemView>("DBGridEh2")->model()->rowCount(), 2);  // the enabled ones
    tick("DBGridEh2", 1);
    click(editor, "SpeedButton2");
    // The tick is kept in zl_hk and outlives the first click, so the second click offers the same
    // attribute again. One row must still be the result.
    click(editor, "SpeedButton2");
    EXPECT_EQ(scalar("select bit_check from zl_hk where name='红标'").toInt(), 1);
    const auto held = tl::shell::DM->adoc_main->select(
        "select K.name,P.bit_cg,P.bit_xs from zl_hp_hk P,zl_hk K where P.hkid=K.autoid and P.hid=?", {goods});
    ASSERT_EQ(held.rows.size(), 1);
    EXPECT_EQ(held.rows[0][0].toString(), "红标");
    EXPECT_EQ(held.rows[0][1].toInt(), 1);
    EXPECT_EQ(held.rows[0][2].toInt(), 0);

    // This grid holds the goods' own attributes, so row 0 is the 红标 just added. Removing it must
    // empty this goods and leave the other one's row alone.
    tick("DBGridEh3", 0);
    click(editor, "SpeedButton1");
    EXPECT_EQ(scalar("select count(*) from zl_hp_hk where hid=?", {goods}).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from zl_hp_hk where hid=?", {other}).toInt(), 1);
}

TL_ENGINES(GoodsEditor);

}  // namespace tl::test
