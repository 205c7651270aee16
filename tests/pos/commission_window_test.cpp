// The commission settings window driven offscreen: the category tree and filters, a
// parameter typed and written when the cursor leaves its row, and only the commission
// columns written, only for an operator whose role may edit.
#include "pos/commission_window.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/ui/data_grid.h"
#include "pos/dm_gz.h"
#include "platform_report/report_fixture.h"
#include "pos/pos_fixture.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"
#include "support/shipped_files.h"

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

namespace tl::test {
namespace {

using tl::pos::Tfrm_gz_set;

class CommissionWindowTest : public PosTest {
protected:
    void SetUp() override {
        PosTest::SetUp();
        if (IsSkipped()) return;
        new tl::pos::TDM_GZ(tl::shell::DM);
        exec("insert into zl_h_kind (pid, code, name, caption, bit_en) values (1, '100101', '饮料', '100101-饮料', 1)");
        exec("insert into zl_h_kind (pid, code, name, caption, bit_en) values (0, '2001', '杂货', '2001-杂货', 1)");
        const char* const goods[][2] = {{"A01", "1001"}, {"B01", "100101"}, {"C01", "2001"}};
        for (const auto& [code, kind] : goods)
            exec(
                "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) select ?, ?, autoid, 1, 1, 1"
                " from zl_h_kind where code=?",
                {code, QStringLiteral("货品") + code, kind});
    }
    Tfrm_gz_set* open() {
        auto* w = qobject_cast<Tfrm_gz_set*>(tl::shell::open_registered_window("Tfrm_gz_set", nullptr));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // zl_hp_gz_save of A01 with the profit rate 0.5, 1 a piece and the base price `base`,
    // as the window sends it; the refusal, or "" when it was written.
    QString saveA01(const QString& base) {
        try {
            tl::db::call(*tl::shell::DM->adoc_main, "zl_hp_gz_save",
                         tl::db::NamedArgs{{"uid", tl::shell::cur_uid},
                                           {"autoid", scalar("select autoid from zl_hp where h_code='A01'")},
                                           {"gz_lr_bv", 0.5},
                                           {"gz_sl_tc", 1},
                                           {"gz_jg_base", base},
                                           {"gz_jg_bv", 0},
                                           {"gz_jg_g_bv", 0},
                                           {"gz_jg_d_bv", 0}});
            return {};
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
    }
    static QStringList codes(Tfrm_gz_set* w) {
        QStringList shown;
        tl::db::Dataset& rows = *w->grid()->dataset();
        for (int row = 0; row < rows.recordCount(); ++row) shown << rows.value(row, "h_code").toString();
        return shown;
    }
};

TEST_P(CommissionWindowTest, TheTreeAndTheFiltersChooseTheGoods) {
    ScriptedMessages script;
    Tfrm_gz_set* w = open();
    EXPECT_EQ(codes(w), (QStringList{"A01", "B01", "C01"})) << "opened on every category";
    auto* tree = control<QTreeWidget>(w, "TreeView1");
    const auto select = [tree](const char* code) {
        const QList<QTreeWidgetItem*> found = tree->findItems(code, Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty()) << code;
        tree->setCurrentItem(found.first());
    };
    select("2001");
    EXPECT_EQ(codes(w), QStringList{"C01"});
    select("1001-");
    EXPECT_EQ(codes(w), (QStringList{"A01", "B01"})) << "the category and those below it";

    struct Case {
        const char* kind;
        const char* code;
        QStringList expected;
    };
    const Case cases[] = {{"2001", "", {"A01", "B01", "C01"}}, {"", "B0", {"B01"}}};
    for (const Case& c : cases) {
        control<QComboBox>(w, "combox_h_kind")->setCurrentText(c.kind);
        control(w, "Edit_h_code")->setText(c.code);
        trigger(w, "Action_select");
        EXPECT_EQ(codes(w), c.expected) << c.kind << c.code;
    }
}

// A value typed is stored when the cursor leaves the row, and nothing but the
// commission columns: a name changed on the client stays as stored.
TEST_P(CommissionWindowTest, LeavingARowWritesItsCommissionColumnsOnly) {
    ScriptedMessages script;
    Tfrm_gz_set* w = open();
    tl::ui::DataGrid* grid = w->grid();
    const int rate = 9;  // gz_lr_bv
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable)
        << "the goods columns are not typed into";
    ASSERT_TRUE(grid->model()->setData(grid->model()->index(0, rate), 0.05));
    EXPECT_EQ(scalar("select gz_lr_bv from zl_hp where h_code='A01'").toDouble(), 0) << "not before the row is left";
    tl::db::Dataset& rows = *grid->dataset();
    rows.edit();
    rows.setValue("h_name", "改名");
    rows.moveTo(1);
    EXPECT_DOUBLE_EQ(scalar("select gz_lr_bv from zl_hp where h_code='A01'").toDouble(), 0.05);
    EXPECT_EQ(scalar("select h_name from zl_hp where h_code='A01'").toString(), "货品A01");
}

// Without the edit right the parameters cannot be typed, and the server refuses a write
// that gets past the window all the same.
TEST_P(CommissionWindowTest, AnOperatorWithoutTheEditRightWritesNothing) {
    ScriptedMessages script;
    tl::shell::cur_bit_edit = false;
    Tfrm_gz_set* w = open();
    tl::ui::DataGrid* grid = w->grid();
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 9)) & Qt::ItemIsEditable);
    exec("update csys_role set bit_edit=0 where autoid=(select roleid from csys_user where autoid=?)",
         {tl::shell::cur_uid});
    EXPECT_EQ(saveA01("10"), "没有修改权限，不能修改工资设置。");
    EXPECT_EQ(scalar("select gz_lr_bv from zl_hp where h_code='A01'").toDouble(), 0);
    tl::shell::cur_bit_edit = true;
}

// The base price is kept as text that the commission report compares prices with: a
// text that is no number is refused and nothing is written; an empty one is no base.
TEST_P(CommissionWindowTest, TheBasePriceIsANumberOrNothing) {
    const struct {
        const char* typed;
        const char* refusal;
        QVariant stored;
    } cases[] = {
        {" 12.5 ", "", "12.5"},
        {"十元", "价格基数必须是数字。", "12.5"},
        {"1.2.3", "价格基数必须是数字。", "12.5"},
        {"", "", QVariant()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saveA01(QString::fromUtf8(c.typed)), QString::fromUtf8(c.refusal)) << c.typed;
        const QVariant stored = scalar("select gz_jg_base from zl_hp where h_code='A01'");
        EXPECT_EQ(stored.isNull() || stored.toString().isEmpty(), !c.stored.isValid()) << c.typed;
        if (c.stored.isValid()) {
            EXPECT_EQ(stored.toString(), c.stored.toString()) << c.typed;
        }
    }
}

// A value typed into the last row shown, without leaving it, is stored by 退出: nothing typed
// is dropped.
TEST_P(CommissionWindowTest, ATypedValueIsStoredByClosing) {
    ScriptedMessages script;
    const auto typeRate = [](Tfrm_gz_set* w, const char* value) {
        tl::ui::DataGrid* grid = w->grid();
        const QModelIndex cell = grid->model()->index(0, 9);  // gz_lr_bv
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QWidget* editor = grid->indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor->focusProxy() ? editor->focusProxy() : editor, QString::fromLatin1(value));
    };
    Tfrm_gz_set* w = open();
    control(w, "Edit_h_code")->setText("C01");
    trigger(w, "Action_select");
    typeRate(w, "0.5");
    trigger(w, "Action_close");
    EXPECT_DOUBLE_EQ(scalar("select gz_lr_bv from zl_hp where h_code='C01'").toDouble(), 0.5) << "by closing";
}

// The stock columns show the stock as it stands: quantity, value and their unit price.
TEST_P(CommissionWindowTest, TheStockColumnsShowTheStockOnHand) {
    ScriptedMessages script;
    exec("insert into zl_ck (name, wid, bit_en) values ('一号仓库', 1, 1)");
    const qint64 goods = scalar("select autoid from zl_hp where h_code='A01'").toLongLong();
    int batch = 0;
    for (const auto& [quantity, price] : {std::pair{4, 18.0}, {6, 24.0}})
        exec("insert into jxc_kucun (picino, hid, ckid, hkid, h_sl, h_dj, doc_kind, dh, orderid)"
             " select ?, ?, (select min(autoid) from zl_ck), (select min(autoid) from zl_hk), ?, ?, 'jxc_cg_rk',"
             " 'RK1', ?",
             {QString("P%1").arg(++batch), goods, quantity, price, batch});
    Tfrm_gz_set* w = open();
    tl::db::Dataset& rows = *w->grid()->dataset();
    ASSERT_EQ(rows.value(0, "h_code").toString(), "A01");
    EXPECT_DOUBLE_EQ(rows.value(0, "kc_sl").toDouble(), 10);
    EXPECT_DOUBLE_EQ(rows.value(0, "kc_je").toDouble(), 216);
    EXPECT_DOUBLE_EQ(rows.value(0, "kc_dj").toDouble(), 21.6);
    EXPECT_DOUBLE_EQ(rows.value(1, "kc_sl").toDouble(), 0) << "goods without stock";
}

// The printed settings name who printed them, in the title the template gives them.
TEST_P(CommissionWindowTest, ThePrintNamesTheOperatorAndListsTheGoods) {
    tl::shell::register_report_functions();
    copy_beside_program("rep/gz_set.frf");
    ScriptedMessages script;
    Tfrm_gz_set* w = open();
    const QString printed = tl::report::test::printed_text(w->windowTitle(), [&] { trigger(w, "Action_print"); });
    for (const QString& error : tl::report::test::kErrorTexts)
        EXPECT_FALSE(printed.contains(error)) << printed.toStdString();
    for (const QString& shown : {tl::shell::cur_wd + "工资设置", "制表人：" + tl::shell::cur_username, QStringLiteral("A01")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << "\n" << printed.toStdString();
}

TL_ENGINES(CommissionWindowTest);

}  // namespace
}  // namespace tl::test
