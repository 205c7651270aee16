// The partner editor of both sides: checks in each side's order, the default code,
// duplicates, 保存新增, the member card, and writing only the record it was shown with.
#include "partner_fixture.h"

#include "masterdata/partners/pickers.h"
#include "platform/db/value_text.h"
#include "platform/ui/messages.h"
#include "shell/contexts.h"

#include <QCheckBox>
#include <QDateEdit>

using tl::masterdata::customer_kind;
using tl::masterdata::supplier_kind;

namespace tl::test {

// A suite of its own, so that TL_ENGINES below can instantiate these tests under their own name,
// with the engine as parameter.
class PartnerEditor : public PartnerTest {};

// Names may repeat (two members named 王伟); a code may not, nor one a name's pinyin gives.
TEST_P(PartnerEditor, EmptyCodeBecomesPinyinAndTakenCodesAreRefusedWhileNamesMayRepeat) {
    for (const PartnerKind* kind : {&supplier_kind(), &customer_kind()}) {
        SCOPED_TRACE(kind->table.toStdString());
        const QString side = kind->bitGys ? "1001-供应商" : "1002-客户";
        // Made anew for each side, so the messages compared below are those of this side's six
        // saves only.
        tl::ui::MessageScript script;
        PartnerEditorWindow* editor = openEditor(*kind);
        setChoice(editor, "combox_qyid", side);
        setChoice(editor, "combox_wid", "1001-总部");
        // The order matters, since each save meets the rows stored before it. 张三 without a code is
        // stored as zs; the second 张三 and 周山 both give zs again and are refused. The two 王伟 differ
        // in code and both pass, then 王五 fails on the typed ww1. Three of the six succeed, hence
        // the count of 3 below.
        const struct {
            const char *code, *name, *said;
        } saves[] = {
            {"", "张三", "保存成功！"},         {"", "张三", "保存失败！编码重复"}, {"", "周山", "保存失败！编码重复"},
            {"ww1", "王伟", "保存成功！"},      {"ww2", "王伟", "保存成功！"},      {"ww1", "王五", "保存失败！编码重复"},
        };
        QStringList said;
        for (const auto& s : saves) {
            setText(editor, "Edit_k_code", s.code);
            setText(editor, "Edit_k_name", s.name);
            // BitBtn3 saves and leaves the editor open for the next record, keeping class and
            // outlet, so these are chosen only once per side.
            click(editor, "BitBtn3");
            said << s.said;
        }
        EXPECT_EQ(script.texts(), said);
        EXPECT_EQ(scalar("select count(*) from " + kind->table + " where K_code='zs' and K_name='张三'").toInt(), 1);
        EXPECT_EQ(scalar("select count(*) from " + kind->table + " where K_name='王伟'").toInt(), 2);
        EXPECT_EQ(scalar("select count(*) from " + kind->table).toInt(), 3);
        editor->close();
    }
}

TEST_P(PartnerEditor, ChecksRefuseInEachSidesOrderAndWriteNothing) {
    // The cases leave several boxes wrong at once, so the single message shows which check comes
    // first. For suppliers the order is payable subject, prepaid subject, outlet, class, name; for
    // customers it is class, receivable subject, prepayment subject, outlet. The subjects are
    // checked only with autopz on. For example, the first supplier case names 应付科目; filling that
    // box moves the message on to 预付科目, and turning autopz off moves it to the outlet. A class of
    // the other side counts as wrong, and a name of one space as empty.
    const struct {
        const PartnerKind* kind;
        bool autopz;
        const char *classText, *outlet, *receivableSubject, *name, *said;
    } cases[] = {
        {&supplier_kind(), true, "", "无此网点", "", "", "应付科目不正确，请重新选择！"},
        {&supplier_kind(), true, "", "无此网点", "应付账款", "", "预付科目不正确，请重新选择！"},
        {&supplier_kind(), false, "", "无此网点", "", "", "网点名称不正确，请重新选择！"},
        {&supplier_kind(), false, "", "1001-总部", "", "", "类别名称不正确，请重新选择！"},
        {&supplier_kind(), false, "1002-客户", "1001-总部", "", "甲", "类别名称不正确，请重新选择！"},
        {&supplier_kind(), false, "1001-供应商", "1001-总部", "", " ", "名称不能为空,请重新录入！"},
        {&customer_kind(), true, "", "无此网点", "", "", "类别名称不正确，请重新选择！"},
        {&customer_kind(), true, "1002-客户", "无此网点", "", "", "应收科目不正确，请重新选择！"},
        {&customer_kind(), true, "1002-客户", "无此网点", "应收账款", "", "预收科目不正确，请重新选择！"},
        {&customer_kind(), false, "1002-客户", "无此网点", "", "", "网点名称不正确，请重新选择！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Set before the editor opens, so that the editor works under this case's setting from the
        // start.
        tl::shell::sys_bit_autopz = c.autopz;
        tl::ui::MessageScript script;
        PartnerEditorWindow* editor = openEditor(*c.kind);
        setChoice(editor, "combox_qyid", c.classText);
        setChoice(editor, "combox_wid", c.outlet);
        setChoice(editor, "combox_kmid", c.receivableSubject);
        setText(editor, "Edit_k_name", c.name);
        click(editor, "BitBtn1");
        EXPECT_EQ(script.texts(), QStringList({c.said}));
        EXPECT_EQ(scalar("select count(*) from " + c.kind->table).toInt(), 0);
        // A refused save keeps the editor open, so the entries can be corrected; BitBtn1 closes it
        // only after a save that succeeds.
        EXPECT_FALSE(editor->isClosing());
    }
    // The flag is a global that outlives the editors, so it is put back whatever the last case
    // set.
    tl::shell::sys_bit_autopz = false;
}

// With vouchers made automatically, a partner saves only with both its subjects.
TEST_P(PartnerEditor, StoredSubjectsLetAPartnerSaveWithAutomaticVouchers) {
    const qint64 payable = scalar("select autoid from czl_km where code='2202'").toLongLong();
    const qint64 prepaid = scalar("select autoid from czl_km where code='1123'").toLongLong();
    const qint64 s1 = addPartner(supplier_kind(), "s1", "甲", 1);
    // The subjects are written straight to the row and never picked in the editor, so the save
    // passes only if the editor loads both of them itself.
    exec("update zl_qy_gys set kmid=?, kmid_yf=? where autoid=?", {payable, prepaid, s1});
    tl::shell::sys_bit_autopz = true;
    tl::ui::MessageScript script;
    PartnerEditorWindow* editor = openEditor(supplier_kind(), s1);
    setText(editor, "Edit_k_tel", "021-1234");
    click(editor, "BitBtn1");
    tl::shell::sys_bit_autopz = false;
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    // The subjects stand in the condition, so the telephone number comes back only if the save
    // kept both; a lost subject would match no row.
    EXPECT_EQ(scalar("select K_tel from zl_qy_gys where autoid=? and kmid=? and kmid_yf=?", {s1, payable, prepaid})
                  .toString(),
              "021-1234");
}

TEST_P(PartnerEditor, SaveNewKeepsClassOutletAndEnabledAndStartsTheNextCustomerEmpty) {
    const qint64 retail = addClass("1002001", "零售客户", 0, "1002");
    PartnerListWindow* list = openList(customer_kind());
    // The class chosen in the list becomes the class a new customer starts with, as checked once
    // the editor is open.
    tl::masterdata::show_choice(*list->classCombo(), "1002001-零售客户");
    tl::ui::MessageScript script;
    trigger(list, "Action_add");
    PartnerEditorWindow* editor = tl::masterdata::frm_zl_qy_kehu_edit;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(control<QComboBox>(editor, "combox_qyid")->currentText(), "1002001-零售客户");
    EXPECT_TRUE(control<QCheckBox>(editor, "CheckBox_bit_en")->isChecked());
    setChoice(editor, "combox_wid", "1001-总部");
    control<QCheckBox>(editor, "CheckBox_bit_en")->setChecked(false);
    setText(editor, "Edit_k_name", "甲");
    setText(editor, "Edit_h_code", "A1");
    setText(editor, "Edit_xyd_je", "500");
    // Index 1 is 储值卡, the value expected in H_kind at the end.
    control<QComboBox>(editor, "combox_h_kind")->setCurrentIndex(1);
    control<QDateEdit>(editor, "dtp_h_brith")->setDate(QDate(1990, 5, 6));
    click(editor, "BitBtn3");

    // Record 0 means a new record, so the next save inserts 乙 instead of overwriting 甲.
    EXPECT_EQ(editor->recordId(), 0);
    for (const char* emptied : {"Edit_k_code", "Edit_k_name", "Edit_h_code", "Edit_xyd_je"})
        EXPECT_TRUE(control(editor, emptied)->text().isEmpty()) << emptied;
    EXPECT_EQ(control<QComboBox>(editor, "combox_h_kind")->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(editor, "combox_qyid")->currentText(), "1002001-零售客户");
    EXPECT_EQ(control<QComboBox>(editor, "combox_wid")->currentText(), "1001-总部");
    EXPECT_FALSE(control<QCheckBox>(editor, "CheckBox_bit_en")->isChecked());
    // No code was typed, so 甲 is stored under its pinyin initial j. The list shows it while the
    // editor is still open.
    EXPECT_EQ(listedCodes(list), QStringList({"j"}));

    setText(editor, "Edit_k_name", "乙");
    click(editor, "BitBtn1");
    EXPECT_TRUE(editor->isClosing());
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存成功！"}));
    EXPECT_EQ(listedCodes(list), QStringList({"j", "y"}));
    // Both rows match only if class, outlet and the cleared enabled box carried over from the
    // first save to the second.
    EXPECT_EQ(scalar("select count(*) from zl_qy_kehu where qyid=? and wid=1 and bit_en=0", {retail}).toInt(), 2);
    EXPECT_EQ(scalar("select H_kind from zl_qy_kehu where H_code='A1'").toString(), "储值卡");
    EXPECT_EQ(tl::db::valueDouble(scalar("select xyd_je from zl_qy_kehu where K_code='j'")), 500);
    EXPECT_EQ(tl::db::valueDateTime(scalar("select h_brith from zl_qy_kehu where K_code='j'")).date(),
              QDate(1990, 5, 6));
    // An empty card number is stored as null, not as an empty string, and A1 did not carry over
    // from the first customer.
    EXPECT_TRUE(scalar("select H_code from zl_qy_kehu where K_code='y'").isNull());
}

TEST_P(PartnerEditor, MemberCardNumbersAndCreditAreCheckedAndTheCardRoundTrips) {
    const qint64 k1 = addPartner(customer_kind(), "k1", "甲", 2);
    const qint64 k2 = addPartner(customer_kind(), "k2", "乙", 2);
    // Written by SQL, so the checks that follow test loading alone: the stored text, date and
    // number must appear in their boxes, 1500.5 without trailing zeros.
    exec("update zl_qy_kehu set H_code='88001', H_kind='积分卡', H_begrq='2024-01-02 00:00:00', xyd_je=1500.5 "
         "where autoid=?",
         {k1});
    PartnerEditorWindow* editor = openEditor(customer_kind(), k1);
    EXPECT_EQ(control(editor, "Edit_h_code")->text(), "88001");
    EXPECT_EQ(control<QComboBox>(editor, "combox_h_kind")->currentText(), "积分卡");
    EXPECT_EQ(control<QDateEdit>(editor, "dtp_h_begrq")->date(), QDate(2024, 1, 2));
    EXPECT_EQ(control(editor, "Edit_xyd_je")->text(), "1500.5");

    tl::ui::MessageScript script;
    editor->showRecord(k2);
    setChoice(editor, "combox_wid", "1001-总部");
    // This number already belongs to k1, so the first save is refused as a duplicate. The second
    // save uses the free 88002, which leaves the credit typed in words as its only error.
    setText(editor, "Edit_h_code", "88001");
    click(editor, "BitBtn1");
    setText(editor, "Edit_h_code", "88002");
    setText(editor, "Edit_xyd_je", "一千");
    click(editor, "BitBtn1");
    EXPECT_EQ(script.texts(), QStringList({"保存失败！会员卡号重复", "信誉度不正确，请重新录入！"}));
    // Still null although 88002 was acceptable: a save refused for one box writes none of the
    // others.
    EXPECT_TRUE(scalar("select H_code from zl_qy_kehu where autoid=?", {k2}).isNull());
}

// 信誉度 is judged on the digits typed, where a double would make the column's largest value
// 100000000000000 and refuse it. PostgreSQL keeps every digit and the box shows them again;
// SQLite keeps a double, so there it is refused, naming the box, and nothing changes. A value
// beyond the column is refused on both as it was typed.
TEST_P(PartnerEditor, TheColumnsLargestCreditIsKeptToItsLastDigitOrRefusedAsTyped) {
    const qint64 k1 = addPartner(customer_kind(), "k1", "甲", 2);
    const bool keepsDigits = GetParam() == Engine::Postgres;
    // Near 100000000000000 neighbouring doubles lie 1/64 (0.015625) apart, so 99999999999999.9999
    // has no double of its own and the nearest is 100000000000000. That is the value named in the
    // second refusal, and it is itself out of range, as the first case shows.
    const struct {
        const char* typed;
        QString said;
    } cases[] = {
        {"100000000000000",
         "保存失败！\n“信誉度”的值“100000000000000”超出了可保存的范围（绝对值须小于100000000000000）。"},
        {"99999999999999.9999",
         keepsDigits
             ? "保存成功！"
             : "保存失败！\n“信誉度”的值“99999999999999.9999”位数太多，无法精确保存（会变成“100000000000000”）。"},
    };
    for (const auto& c : cases) {
        tl::ui::MessageScript script;
        PartnerEditorWindow* editor = openEditor(customer_kind(), k1);
        setText(editor, "Edit_xyd_je", c.typed);
        click(editor, "BitBtn1");
        EXPECT_EQ(script.texts(), QStringList({c.said})) << c.typed;
        editor->close();
    }
    // The cast to text lets the test compare digits without passing them through a double itself.
    // Where both saves were refused, the credit still stands at the 0 it had before.
    EXPECT_EQ(scalar("select cast(xyd_je as varchar(30)) from zl_qy_kehu where autoid=?", {k1}).toString(),
              keepsDigits ? "99999999999999.9999" : "0");
    // A newly opened editor reads the value from the database, so this also proves that loading
    // keeps the digits.
    EXPECT_EQ(control(openEditor(customer_kind(), k1), "Edit_xyd_je")->text(),
              keepsDigits ? "99999999999999.9999" : "0");
}

TEST_P(PartnerEditor, ANewCustomersCardDatesAndBirthdayStartEmpty) {
    PartnerEditorWindow* editor = openEditor(customer_kind());
    for (const char* box : {"dtp_h_begrq", "dtp_h_endrq", "dtp_h_brith"}) expectEmptyDateStartingToday(editor, box);
}

TEST_P(PartnerEditor, MovingToAnotherPartnerAsksBeforeTypingIsDropped) {
    for (const PartnerKind* kind : {&supplier_kind(), &customer_kind()}) {
        SCOPED_TRACE(kind->table.toStdString());
        // The callback below uses its row argument as an index into these two ids, so row can only
        // be 0 or 1.
        const qint64 partners[] = {addPartner(*kind, "p1", "甲", kind->bitGys ? 1 : 2),
                                   addPartner(*kind, "p2", "乙", kind->bitGys ? 1 : 2)};
        PartnerListWindow* list = openList(*kind);
        // Each side keeps its open editor in its own global pointer. The explicit return type
        // turns either one into the common base the helper works on.
        expectAskedBeforeTypingIsDropped(
            [&](int row) -> tl::masterdata::RecordEditorWindow* {
                pick(list, partners[row]);
                trigger(list, "Action_edit");
                if (kind->bitGys) return tl::masterdata::frm_zl_qy_gys_edit;
                return tl::masterdata::frm_zl_qy_kehu_edit;
            },
            "Edit_k_name");
    }
}

// The card kind is one of two, picked from the list: typing cannot make a third.
TEST_P(PartnerEditor, CardKindOffersExactlyPointsAndStoredValueCards) {
    PartnerEditorWindow* customers = openEditor(customer_kind());
    auto* kind = control<QComboBox>(customers, "combox_h_kind");
    QStringList items;
    for (int i = 0; i < kind->count(); ++i) items << kind->itemText(i);
    EXPECT_EQ(items, QStringList({"积分卡", "储值卡"}));
    EXPECT_FALSE(kind->isEditable());
    // findChild is asked directly because null is the expected answer: the supplier editor has no
    // card kind box.
    EXPECT_EQ(openEditor(supplier_kind())->findChild<QComboBox*>("combox_h_kind"), nullptr);
}

// The editor keeps to the partner it was opened on, wherever the list moves meanwhile.
TEST_P(PartnerEditor, WritesOnlyThePartnerItWasOpenedOn) {
    const qint64 a = addPartner(supplier_kind(), "a", "甲", 1);
    const qint64 b = addPartner(supplier_kind(), "b", "乙", 1);
    PartnerListWindow* list = openList(supplier_kind());
    pick(list, a);
    trigger(list, "Action_edit");
    PartnerEditorWindow* editor = tl::masterdata::frm_zl_qy_gys_edit;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(control(editor, "Edit_k_name")->text(), "甲");
    // Moves the list to the other partner while the editor is open. If the save took its target
    // from the list's current row, 乙 would be renamed instead of 甲.
    pick(list, b);
    setText(editor, "Edit_k_name", "甲改");
    tl::ui::MessageScript script;
    click(editor, "BitBtn1");
    EXPECT_EQ(scalar("select K_name from zl_qy_gys where autoid=?", {a}).toString(), "甲改");
    EXPECT_EQ(scalar("select K_name from zl_qy_gys where autoid=?", {b}).toString(), "乙");
    // The caption is made of code and name, so the save has to renew it when only the name
    // changes: a and 甲改 give a-甲改.
    EXPECT_EQ(scalar("select caption from zl_qy_gys where autoid=?", {a}).toString(), "a-甲改");
}

// The tests are written with TEST_P and run only once the suite is instantiated with its engines.
TL_ENGINES(PartnerEditor);

}  // namespace tl::test
