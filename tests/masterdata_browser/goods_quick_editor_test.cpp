// The browser's quick editor "货品编辑": its checks and texts, and that it writes only
// the goods it was opened for.
#include "masterdata/browser/goods_browser.h"
#include "masterdata/browser/goods_quick_editor.h"
#include "masterdata/dm_zl.h"
#include "masterdata_browser/browser_fixture.h"
#include "platform/db/connection.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

using tl::masterdata::DM_ZL;
using tl::masterdata::frm_zl_hp_return_edit;
using tl::masterdata::Tfrm_zl_hp_return_edit;

// Opens the quick editor through the browser's own add and edit actions, fills its fields by
// widget name, presses the save button and compares the messages shown with what zl_hp then holds.
// The editor is reached through the global frm_zl_hp_return_edit, and the goods to edit is the one
// the browser's cursor stands on when the action is triggered. The cursor must therefore be placed
// before the action; moving it afterwards must not change which goods is written.
class GoodsQuickEditor : public BrowserTest {
protected:
    Tfrm_zl_hp_return_edit* openEditor(const char* action, const QString& onCode = {}) {
        auto* browser = openBrowser();
        if (!onCode.isEmpty()) DM_ZL->adoq_zl_hp_return->locate("h_code", onCode);
        MasterDataTest::trigger(browser, action);
        return frm_zl_hp_return_edit;
    }
    // The name must be that of a combo box or a line edit. A combo box gets its text as if typed,
    // without an entry being selected, so the editor has to work from the text.
    static void set(QWidget* editor, const char* name, const QString& text) {
        if (auto* box = editor->findChild<QComboBox*>(name)) box->setEditText(text);
        else editor->findChild<QLineEdit*>(name)->setText(text);
    }
    // Presses 确定 and returns what it said.
    static QStringList save(QWidget* editor) {
        // The script has to exist before the click, because the messages appear during it. A new
        // one for each save keeps earlier texts out of the result.
        tl::ui::MessageScript script;
        MasterDataTest::click(editor, "btn_ok");
        return script.texts();
    }
};

TEST_P(GoodsQuickEditor, ChecksInTheirOrderAndWritesNothingUntilAllHold) {
    addSampleGoods();
    Tfrm_zl_hp_return_edit* editor = openEditor("Action_add");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->findChild<QCheckBox*>("chk_bit_en")->isChecked());
    // Each step fills the field the previous refusal asked for, so its own refusal names the next
    // one missing: with 1002-食品 set the category passes and the brand is asked for. The first step
    // changes nothing that is checked, which brings out the first refusal.
    const struct {
        const char* field;
        QString text;
        QString refusal;  // of the save after this field is set
    } steps[] = {
        {"edit_memo", "", "类别不能为空,请选择！"},
        {"combox_h_kind", "1002-食品", "品牌不能为空,请选择！"},
        {"combox_h_pinpai", "无品牌", "核算方法不能为空,请选择！"},
        {"combox_h_km", "库存核算", "基本单位不能为空,请选择！"},
        {"combox_h_jldw", "个", "编码不能为空,请重新录入！"},
        {"edit_h_code", "C1", "名称不能为空,请重新录入！"},
        {"edit_h_name", "菊花茶", "型号不能为空,请重新录入！"},
        {"edit_h_xh", "100g", ""},
    };
    // Counting first keeps the test independent of how many sample goods there are.
    const int before = scalar("select count(*) from zl_hp").toInt();
    for (const auto& step : steps) {
        set(editor, step.field, step.text);
        // After the last step every required field is filled. Saving here would already write the
        // goods, before the price check below had its turn.
        if (step.refusal.isEmpty()) break;
        EXPECT_EQ(save(editor), QStringList({step.refusal})) << step.field;
        EXPECT_EQ(scalar("select count(*) from zl_hp").toInt(), before);
    }
    set(editor, "edit_h_jia_ls_can", "十二");
    // The price is looked at only after the required fields, and a number written in Chinese
    // characters does not count as one.
    EXPECT_EQ(save(editor), QStringList({"售价必须是数字,请重新录入！"}));
    set(editor, "edit_h_jia_ls_can", "12.5");
    set(editor, "combox_h_gys", "");
    // An emptied combox_h_gys does not hold up the save, and h_gid is found null below.
    EXPECT_EQ(save(editor), QStringList({"保存成功！"}));
    EXPECT_TRUE(editor->isClosing());
    // Joining on h_kindid proves that the typed 1002-食品 was turned into the autoid of the category
    // with code 1002.
    const tl::db::ResultSet saved = tl::shell::DM->adoc_main->select(
        "select H.h_name, L.code, H.h_gid, H.bit_en, H.h_jia_ls_can, H.h_kc_sh from zl_hp H, zl_h_kind L "
        "where H.h_kindid=L.autoid and H.h_code='C1'");
    ASSERT_EQ(saved.rows.size(), 1);
    EXPECT_EQ(saved.rows[0][0].toString(), "菊花茶");
    EXPECT_EQ(saved.rows[0][1].toString(), "1002");
    EXPECT_TRUE(saved.rows[0][2].isNull());
    EXPECT_EQ(saved.rows[0][3].toInt(), 1);
    EXPECT_DOUBLE_EQ(saved.rows[0][4].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(saved.rows[0][5].toDouble(), 0);
}

TEST_P(GoodsQuickEditor, ADuplicateCodeSaysSoAndKeepsTheEditorAsItIs) {
    addSampleGoods();
    Tfrm_zl_hp_return_edit* editor = openEditor("Action_add");
    // A1 belongs to a sample goods, so all fields pass the checks and the duplicate shows only
    // when the row is written. The first pair names its type because the compiler deduces the
    // list's element type from it.
    for (const auto& [field, text] : {std::pair{"combox_h_kind", "1003-五金"}, {"combox_h_pinpai", "无品牌"},
                                      {"combox_h_km", "库存核算"}, {"combox_h_jldw", "个"}, {"edit_h_code", "A1"},
                                      {"edit_h_name", "钳子"}, {"edit_h_xh", "6寸"}})
        set(editor, field, QString::fromUtf8(text));
    EXPECT_EQ(save(editor), QStringList({"保存失败，编码重复！"}));
    EXPECT_FALSE(editor->isClosing());
    // What was typed must survive the failed save, so that only the code needs correcting.
    EXPECT_EQ(editor->findChild<QLineEdit*>("edit_h_name")->text(), "钳子");
    EXPECT_EQ(scalar("select count(*) from zl_hp where h_name='钳子'").toInt(), 0);
}

TEST_P(GoodsQuickEditor, EditsOnlyTheGoodsItWasOpenedFor) {
    addSampleGoods();
    Tfrm_zl_hp_return_edit* editor = openEditor("Action_edit", "A2");
    EXPECT_EQ(editor->findChild<QLineEdit*>("edit_h_code")->text(), "A2");
    // The category is shown as code and name joined by a dash, the same form in which it is typed.
    EXPECT_EQ(editor->findChild<QComboBox*>("combox_h_kind")->currentText(), "1002-食品");
    EXPECT_EQ(editor->findChild<QComboBox*>("combox_h_pinpai")->currentText(), "无品牌");

    // The browser moves on and reads its list again meanwhile.
    DM_ZL->adoq_zl_hp_return->locate("h_code", "A3");
    set(editor, "edit_h_name", "乌龙茶");
    // The browser now stands on A3, yet the save must go to A2, the goods loaded when the editor
    // opened. Taking the goods from the cursor at this point would rename A3.
    EXPECT_EQ(save(editor), QStringList({"保存成功！"}));
    EXPECT_EQ(scalar("select h_name from zl_hp where h_code='A2'").toString(), "乌龙茶");
    EXPECT_EQ(scalar("select h_name from zl_hp where h_code='A3'").toString(), "果汁");
    // Still the four sample goods: an edit updates its row and adds none.
    EXPECT_EQ(scalar("select count(*) from zl_hp").toInt(), 4);
}

TEST_P(GoodsQuickEditor, MovingToAnotherGoodsAsksBeforeTypingIsDropped) {
    addSampleGoods();
    auto* browser = openBrowser();
    expectAskedBeforeTypingIsDropped(
        [browser](int row) -> tl::masterdata::RecordEditorWindow* {
            // Row 0 stands for A1 and any other for A2. Triggering the edit action again from the
            // same browser is what asks an editor with unsaved typing to move on.
            DM_ZL->adoq_zl_hp_return->locate("h_code", row == 0 ? "A1" : "A2");
            MasterDataTest::trigger(browser, "Action_edit");
            return frm_zl_hp_return_edit;
        },
        "edit_h_name");
}

TL_ENGINES(GoodsQuickEditor);

}  // namespace tl::test
