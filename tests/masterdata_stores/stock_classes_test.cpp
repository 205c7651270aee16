// The stock account classes: 增加 adds a class (never changing the one the list stands
// on), subjects by full name or 0, and the delete's refusals.
#include "masterdata/stores/stock_classes.h"
#include "masterdata/stores/stock_class_editor.h"
#include "platform/ui/messages.h"
#include "stores_fixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

using tl::masterdata::frm_zl_h_km;
using tl::masterdata::frm_zl_h_km_edit;

class StockClasses : public StoresTest {
protected:
    // Gives the expected autoid from the subject's full name, so the tests do not depend on how
    // the subjects are numbered.
    qint64 subject(const QString& allname) {
        return scalar("select autoid from czl_km where allname=?", {allname}).toLongLong();
    }
};

TEST_P(StockClasses, AddAddsAClassWithItsSubjectsAndLeavesTheCurrentOneAlone) {
    auto* list = open(frm_zl_h_km);
    pick_row(list, "name", "库存核算");
    // Loads the existing class into the editor first, so that the add has a record it could
    // wrongly overwrite.
    trigger(list, "Action_edit");
    ASSERT_TRUE(frm_zl_h_km_edit);
    EXPECT_EQ(child<QComboBox>(frm_zl_h_km_edit, "combox_name")->currentText(), "库存核算");

    trigger(list, "Action_add");
    auto* editor = frm_zl_h_km_edit.data();
    // Record id 0 marks a class not yet stored, so the save inserts instead of updating.
    EXPECT_EQ(editor->recordId(), 0);
    EXPECT_EQ(child<QComboBox>(editor, "combox_name")->currentText(), "");
    child<QComboBox>(editor, "combox_name")->setEditText("批发核算");
    // Three kinds of input: an exact full name, one with blanks around it that is still found, and
    // an unknown one that is stored as 0 without stopping the save.
    child<QComboBox>(editor, "combox_kmid_ru")->setEditText("主营业务成本");
    child<QComboBox>(editor, "combox_kmid_cun")->setEditText(" 库存商品 ");
    child<QComboBox>(editor, "combox_kmid_zeng")->setEditText("没有的科目");
    tl::ui::MessageScript script;
    click(editor, "btn_save");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));

    EXPECT_EQ(scalar("select name from zl_h_km where autoid=1").toString(), "库存核算");
    const QVariant added = scalar("select autoid from zl_h_km where name='批发核算'");
    EXPECT_EQ(scalar("select kmid_ru from zl_h_km where autoid=?", {added}).toLongLong(), subject("主营业务成本"));
    EXPECT_EQ(scalar("select kmid_cun from zl_h_km where autoid=?", {added}).toLongLong(), subject("库存商品"));
    // kmid_zeng is 0 because its text matched no subject, the other three because nothing was
    // entered.
    for (const char* none : {"kmid_chu", "kmid_tiao", "kmid_zeng", "kmid_zk"})
        EXPECT_EQ(scalar(QStringLiteral("select %1 from zl_h_km where autoid=?").arg(none), {added}).toInt(), 0)
            << none;
    EXPECT_EQ(shown(list, "name"), QStringList({"库存核算", "批发核算"}));
    EXPECT_EQ(shown(list, "t_km"), QStringList({"", ""}));

    // The editor stays on the class it added: a second save changes it, adds nothing.
    child<QComboBox>(editor, "combox_kmid_tiao")->setEditText("管理费用");
    // After the first save the editor holds the new class's id, so this one updates: the count
    // stays at 2, 库存核算 and 批发核算.
    click(editor, "btn_save");
    EXPECT_EQ(scalar("select count(*) from zl_h_km").toInt(), 2);
    EXPECT_EQ(scalar("select kmid_tiao from zl_h_km where autoid=?", {added}).toLongLong(), subject("管理费用"));
}

TEST_P(StockClasses, AClassWithADuplicateOrNoNameIsRefused) {
    auto* list = open(frm_zl_h_km);
    trigger(list, "Action_add");
    tl::ui::MessageScript script;
    // Both names go through the same editor, which stays usable after the first refusal.
    for (const char* name : {"库存核算", ""}) {
        child<QComboBox>(frm_zl_h_km_edit, "combox_name")->setEditText(name);
        click(frm_zl_h_km_edit, "btn_save");
    }
    EXPECT_EQ(script.texts(), QStringList({"保存失败！核算名称重复", "名称不能为空,请重新录入！"}));
    // Just the class that was there from the start: neither refused save wrote a row.
    EXPECT_EQ(scalar("select count(*) from zl_h_km").toInt(), 1);
}

TEST_P(StockClasses, DeleteRefusesTheSystemClassAndAClassOfAGoodsItem) {
    exec("insert into zl_h_km (name) values ('批发核算')");
    exec("insert into zl_h_km (name) values ('零售核算')");
    const QVariant used = scalar("select autoid from zl_h_km where name='批发核算'");
    // The goods item points at 批发核算 through h_kmid, which is what makes that class count as used.
    exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values ('H1', '螺栓', 1, 1, 1, ?)",
         {used});
    auto* list = open(frm_zl_h_km);
    tl::ui::MessageScript script;
    for (const char* name : {"库存核算", "批发核算"}) {
        pick_row(list, "name", name);
        trigger(list, "Action_del");
    }
    // Each refusal has its own reason, and neither gets as far as the confirmation question.
    EXPECT_EQ(script.texts(), QStringList({"本数据是系统数据，不能删除！", "本数据已经使用，不能删除！"}));

    script.clear();
    // Only 零售核算, neither a system class nor in use, reaches the question this answers.
    script.answer(true);
    pick_row(list, "name", "零售核算");
    trigger(list, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(shown(list, "name"), QStringList({"库存核算", "批发核算"}));
}

TL_ENGINES(StockClasses);

}  // namespace tl::test
