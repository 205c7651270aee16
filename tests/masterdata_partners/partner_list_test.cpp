// The partner lists: class tree and filters, striping and rights per side, deletes
// held back by every table that names a partner, and printing.
#include "partner_fixture.h"

#include "docservices/column_layout_dialog.h"
#include "platform/db/dataset.h"
#include "platform/report/functions.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/contexts.h"
#include "shell/references.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using tl::masterdata::customer_kind;
using tl::masterdata::supplier_kind;

namespace tl::test {

class PartnerList : public PartnerTest {
protected:
    static QTreeWidgetItem* node(const PartnerListWindow* list, const QString& caption) {
        // The iterator walks depth first, a node before its children, and *it is null past the
        // last node.
        for (QTreeWidgetItemIterator it(list->tree()); *it; ++it)
            if ((*it)->text(0) == caption) return *it;
        // ADD_FAILURE does not stop the test, so the caller still receives the null below.
        ADD_FAILURE() << "no node " << caption.toStdString();
        return nullptr;
    }
    // Sets one filter and runs the query. The other filters keep their text and go on narrowing
    // the result, so a test that wants one filter alone resets the list first.
    static void type(QWidget* window, const char* filter, const QString& text) {
        setText(window, filter, text);
        trigger(window, "Action_select");
    }
};

TEST_P(PartnerList, ClassTreeListsTheClassAndTheClassesBelowIt) {
    const qint64 east = addClass("1001001", "华东", 1, "1001");
    const qint64 shanghai = addClass("1001001001", "上海", 1, "1001001");
    const qint64 south = addClass("1001002", "华南", 1, "1001");
    // A class of the other side (bitGys 0), which must not turn up in the supplier tree.
    addClass("1002001", "零售客户", 0, "1002");
    addPartner(supplier_kind(), "s0", "总供", 1);
    addPartner(supplier_kind(), "s1", "华东供", east);
    addPartner(supplier_kind(), "s2", "上海供", shanghai);
    addPartner(supplier_kind(), "s3", "华南供", south);

    PartnerListWindow* list = openList(supplier_kind());
    QStringList nodes;
    for (QTreeWidgetItemIterator it(list->tree()); *it; ++it) nodes << (*it)->text(0);
    // The order is depth first: 上海 lies below 华东 and so comes before 华东's sibling 华南.
    EXPECT_EQ(nodes, QStringList({"1001-供应商", "1001001-华东", "1001001001-上海", "1001002-华南"}));
    EXPECT_EQ(list->tree()->currentItem(), node(list, "1001-供应商"));
    EXPECT_TRUE(list->classCombo()->currentText().isEmpty());
    EXPECT_EQ(listedCodes(list), QStringList({"s0", "s1", "s2", "s3"}));

    list->tree()->setCurrentItem(node(list, "1001001-华东"));
    EXPECT_EQ(list->classCombo()->currentText(), "1001001-华东");
    // s2 is listed through 上海, the class below 华东; s0 in the parent class and s3 in the sibling
    // class drop out.
    EXPECT_EQ(listedCodes(list), QStringList({"s1", "s2"}));
    QTreeWidget* tree = list->tree();
    // A real click, where the step above set the current item in code. visualItemRect is in
    // viewport coordinates, so the event goes to the viewport and not to the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node(list, "1001-供应商")).center());
    EXPECT_EQ(listedCodes(list), QStringList({"s0", "s1", "s2", "s3"}));

    trigger(list, "Action_chonglu");
    EXPECT_TRUE(list->classCombo()->currentText().isEmpty());
}

// The code filter searches customers' card numbers as well; a quote is only a character.
TEST_P(PartnerList, FiltersFindByCodeOrCardAndTakeTypedTextAsIs) {
    const qint64 k1 = addPartner(customer_kind(), "kh001", "甲商行", 2);
    addPartner(customer_kind(), "kh002", "乙商行", 2);
    // Neither customer code contains 8800, so a hit for that text can come from H_code alone.
    exec("update zl_qy_kehu set H_code='88001', K_tel='021-5555', bit_en=0 where autoid=?", {k1});
    addPartner(supplier_kind(), "gy001", "丙厂", 1);
    exec("update zl_qy_gys set K_shouji='13988001' where K_code='gy001'");

    PartnerListWindow* customers = openList(customer_kind());
    // KH00 has to find both lower-case codes, so case must not matter. The two texts with a quote
    // have to find nothing: pasted into the SQL, the longer one would become a condition true for
    // every row.
    const struct {
        const char* filter;
        QString text;
        QStringList listed;
    } cases[] = {
        {"edit_k_code", "8800", {"kh001"}},  {"edit_k_code", "KH00", {"kh001", "kh002"}},
        {"edit_k_code", "'", {}},            {"edit_k_name", "乙", {"kh002"}},
        {"Edit_k_tel", "5555", {"kh001"}},   {"edit_k_name", "' or 1=1 --", {}},
    };
    for (const auto& c : cases) {
        // Without the reset the previous case would still filter. The quote left in edit_k_code,
        // for example, would hide kh002 when the next case looks for 乙 by name.
        trigger(customers, "Action_chonglu");
        type(customers, c.filter, c.text);
        EXPECT_EQ(listedCodes(customers), c.listed) << c.filter << " " << c.text.toStdString();
    }
    trigger(customers, "Action_chonglu");
    control<QComboBox>(customers, "combox_bit_en")->setCurrentText("否");
    trigger(customers, "Action_select");
    EXPECT_EQ(listedCodes(customers), QStringList({"kh001"}));

    PartnerListWindow* suppliers = openList(supplier_kind());
    type(suppliers, "edit_k_code", "8800");
    // gy001 does have 8800 in its K_shouji, 13988001, but the code filter must not look there; the
    // phone filter below must.
    EXPECT_TRUE(listedCodes(suppliers).isEmpty());
    // Empties the code filter, which would otherwise still exclude gy001 from the phone search.
    type(suppliers, "edit_k_code", "");
    type(suppliers, "Edit_k_tel", "8800");
    EXPECT_EQ(listedCodes(suppliers), QStringList({"gy001"}));
}

// Suppliers are striped, customers follow sys_bit_2; both lists apply the role.
TEST_P(PartnerList, SuppliersAlwaysStripeAndBothListsApplyTheRole) {
    addPartner(supplier_kind(), "s1", "甲", 1);
    addPartner(supplier_kind(), "s2", "乙", 1);
    addPartner(customer_kind(), "k1", "甲", 2);
    addPartner(customer_kind(), "k2", "乙", 2);
    // Set before either list opens, so both windows start under the same switches.
    tl::shell::sys_bit_2 = false;
    tl::shell::cur_bit_add = false;
    tl::shell::cur_bit_print = false;
    PartnerListWindow* suppliers = openList(supplier_kind());
    PartnerListWindow* customers = openList(customer_kind());
    // Row 1 is the second row, which is why each side needs two partners. An invalid colour means
    // the row has no stripe.
    EXPECT_TRUE(suppliers->grid()->rowColour(1).isValid());
    EXPECT_FALSE(customers->grid()->rowColour(1).isValid());
    const auto shown = [](PartnerListWindow* list, const char* action) {
        return list->actions()->action(action)->isVisible();
    };
    for (PartnerListWindow* list : {suppliers, customers})
        for (const char* action : {"Action_add", "Action_print"}) EXPECT_FALSE(shown(list, action)) << action;
    // Actions whose rights were not withdrawn stay visible, so the hidden ones above are hidden by
    // their own switch.
    EXPECT_TRUE(shown(customers, "Action_edit"));
    EXPECT_TRUE(shown(customers, "Action_prive"));
}

// 列设置 edits the list's own layout file, and the list shows the new layout at once.
TEST_P(PartnerList, ColumnSettingsRetitleTheOpenList) {
    addPartner(customer_kind(), "k1", "甲", 2);
    PartnerListWindow* list = openList(customer_kind());
    tl::ui::MessageScript script;
    // Queued before Action_set is triggered: the timer fires once an event loop runs, which here
    // is while the dialog is up and trigger has not yet returned.
    QTimer::singleShot(0, [] {
        tl::docservices::ColumnLayoutDialog* dialog = tl::docservices::column_layout_dialog("Tfrm_zl_qy_kehu_set");
        ASSERT_NE(dialog, nullptr);
        // Row 1 of the layout table describes grid column 1, whose title is checked below.
        dialog->table()->item(1, 1)->setText("客户名称");
        dialog->ToolButton3Click();
        dialog->ToolButton4Click();
    });
    trigger(list, "Action_set");
    EXPECT_EQ(script.texts(), QStringList({"设置成功。"}));
    EXPECT_EQ(list->grid()->column(1).title, "客户名称");
    EXPECT_EQ(listedCodes(list), QStringList({"k1"}));
}

// One partner of each side is named elsewhere: s1 by the h_gid of a goods item, k1 by the kid of a
// sales document. s2 is named nowhere and shows that an unused partner can still be deleted.
TEST_P(PartnerList, DeleteRefusesAPartnerThatADocumentOrGoodsItemNames) {
    const qint64 used = addPartner(supplier_kind(), "s1", "甲", 1);
    const qint64 unused = addPartner(supplier_kind(), "s2", "乙", 1);
    exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, h_gid) values ('H1', '螺栓', 1, 1, 1, 1, ?)",
         {used});
    const qint64 member = addPartner(customer_kind(), "k1", "甲", 2);
    exec("insert into jxc_xs_ck_zhu (dh, rq, kid, wid, uid) values ('XC1', '2026-01-05 00:00:00', ?, 1, 1)",
         {member});

    // Must exist before the first delete, as it collects the messages of all three in order.
    tl::ui::MessageScript script;
    PartnerListWindow* customers = openList(customer_kind());
    pick(customers, member);
    trigger(customers, "Action_del");
    PartnerListWindow* suppliers = openList(supplier_kind());
    pick(suppliers, used);
    trigger(suppliers, "Action_del");
    pick(suppliers, unused);
    // The answer is given just before the third delete, because the two refusals come without a
    // question. The texts are therefore two refusals, then the question and its result.
    script.answer(true);
    trigger(suppliers, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"本数据已经使用，不能删除！", "本数据已经使用，不能删除！",
                                           "真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(listedCodes(suppliers), QStringList({"s1"}));
    EXPECT_EQ(scalar("select count(*) from zl_qy_kehu").toInt(), 1);
}

// The supplier list prints its opening payables in capitals ("SmallTOBig"); the
// customer list prints its members.
TEST_P(PartnerList, TemplatesPrintTheRowsShown) {
    // The templates must lie in the rep folder of the test's program directory before the lists
    // print.
    QDir(programDir.path()).mkpath("rep");
    for (const QString file : {"zl_qy_gys.frf", "zl_qy_kehu.frf"})
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/rep/" + file, programDir.filePath("rep/" + file)));
    // The supplier template calls SmallTOBig, so the function has to be registered before the
    // report is prepared.
    tl::shell::register_report_functions();
    const qint64 s1 = addPartner(supplier_kind(), "s1", "华东五金", 1);
    // 1005 tests the zeros inside a number: 壹仟 for the thousand, a single 零 for the empty hundreds
    // and tens, then 伍圆整.
    exec("update zl_qy_gys set qc_je=1005 where autoid=?", {s1});
    const qint64 k1 = addPartner(customer_kind(), "k1", "甲商行", 2);
    exec("update zl_qy_kehu set H_code='88001', H_kind='积分卡', xyd_je=300 where autoid=?", {k1});
    const auto printed = [](PartnerListWindow* list) {
        // The report runs over the grid's own dataset, so it prints the rows the list holds rather
        // than a query of its own.
        list->report()->setMasterDataset(list->grid()->dataset());
        QStringList texts;
        for (const auto& page : list->report()->prepare().pages)
            for (const auto& item : page.items) texts << item.text;
        // The line break keeps a searched text from matching across the end of one item and the
        // start of the next.
        return texts.join('\n');
    };
    const QString suppliers = printed(openList(supplier_kind()));
    for (const char* shown : {"供应商资料", "华东五金", "1005.00", "期初应付合计（大写）：壹仟零伍圆整"})
        EXPECT_TRUE(suppliers.contains(shown)) << shown << " in " << suppliers.toStdString();
    const QString customers = printed(openList(customer_kind()));
    for (const char* shown : {"客户资料", "甲商行", "88001", "积分卡", "300.00"})
        EXPECT_TRUE(customers.contains(shown)) << shown << " in " << customers.toStdString();
    // Takes the function out again so that its registration does not outlast this test.
    tl::report::unregister_function("SmallTOBig");
}

// A supplier or a customer keeps the outlet it belongs to from being deleted.
TEST_P(PartnerList, PartnersKeepTheirOutlet) {
    exec("insert into csys_wd (pid, code, name) values (0, '1002', '二店')");
    const qint64 outlet = scalar("select autoid from csys_wd where code='1002'").toLongLong();
    for (const PartnerKind* kind : {&supplier_kind(), &customer_kind()}) {
        SCOPED_TRACE(kind->table.toStdString());
        // Checked before the partner exists, so that the later true can come from nothing but the
        // partner's wid.
        EXPECT_FALSE(tl::shell::row_in_use("csys_wd", outlet));
        // Class 1 is used for suppliers and class 2 for customers, as in the tests above.
        const qint64 partner = addPartner(*kind, "p1", "甲", kind->bitGys ? 1 : 2);
        // addPartner stores wid 1, so the partner has to be moved to the new outlet.
        exec("update " + kind->table + " set wid=? where autoid=?", {outlet, partner});
        EXPECT_TRUE(tl::shell::row_in_use("csys_wd", outlet));
        // The supplier must be gone before the customer round, or the outlet would already be in
        // use when that round expects it free.
        exec("delete from " + kind->table);
    }
}

TL_ENGINES(PartnerList);

}  // namespace tl::test
