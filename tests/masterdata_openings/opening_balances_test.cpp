// The opening amounts of accounts, suppliers and customers, typed into their grids.
#include "masterdata/openings/opening_balances.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QKeyEvent>
#include <QTest>

using tl::masterdata::OpeningBalanceWindow;

namespace tl::test {

class OpeningBalances : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        if (IsSkipped()) return;
        tl::masterdata::register_opening_balance_windows();
        exec("insert into zl_qy_gys (qyid, k_code, k_name, bit_en) values (1, 'G1', '甲供应商', 0)");
        exec("insert into zl_qy_kehu (qyid, k_code, k_name, bit_en) values (1, 'C1', '乙客户', 1)");
    }
    static OpeningBalanceWindow* open(const QString& windowClass) {
        auto* w = qobject_cast<OpeningBalanceWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(w, nullptr) << windowClass.toStdString();
        return w;
    }
    static int columnOf(OpeningBalanceWindow* w, const char* field) {
        for (int i = 0; i < w->grid()->columnCount(); ++i)
            if (w->grid()->column(i).fieldName.compare(field, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    static bool type(OpeningBalanceWindow* w, const char* field, const QVariant& value) {
        QAbstractItemModel* m = w->grid()->model();
        return m->setData(m->index(w->query().recNo(), columnOf(w, field)), value, Qt::EditRole);
    }
};

TEST_P(OpeningBalances, AnAmountAndDateTypedAreStoredOnTheMasterRow) {
    ScriptedMessages script;
    OpeningBalanceWindow* w = open("Tfrm_csh_zl_qy_gys");
    ASSERT_TRUE(w->query().locate("k_name", QStringLiteral("甲供应商"))) << "rows not in use are listed too";
    ASSERT_TRUE(type(w, "qc_je", "1250.5"));
    ASSERT_TRUE(type(w, "qc_rq", "2026-01-01"));
    trigger(w, "Action_save");
    EXPECT_EQ(script.texts(), QStringList{"保存成功！"});
    EXPECT_DOUBLE_EQ(scalar("select qc_je from zl_qy_gys where k_code='G1'").toDouble(), 1250.5);
    EXPECT_TRUE(scalar("select qc_rq from zl_qy_gys where k_code='G1'").toString().startsWith("2026-01-01"));
}

// However the date was typed, it is stored in the one form, so that comparisons with it
// hold on both engines; a row keeps what was stored, so that its next change finds it.
TEST_P(OpeningBalances, ATypedDateIsStoredInTheOneDateForm) {
    for (const char* typed : {"2026/1/5", "2026-1-5", "2026-01-05"}) {
        exec("update zl_qy_gys set qc_rq = null, qc_je = 0");
        ScriptedMessages script;
        OpeningBalanceWindow* w = open("Tfrm_csh_zl_qy_gys");
        ASSERT_TRUE(w->query().locate("k_name", QStringLiteral("甲供应商")));
        ASSERT_TRUE(type(w, "qc_rq", typed));
        ASSERT_TRUE(type(w, "qc_je", "12.0001"));
        trigger(w, "Action_save");
        ASSERT_TRUE(type(w, "qc_je", "13"));
        trigger(w, "Action_save");
        EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存成功！"})) << typed;
        EXPECT_EQ(tl::db::valueText(scalar("select qc_rq from zl_qy_gys where k_code='G1'")), "2026-01-05 00:00:00")
            << typed;
        EXPECT_EQ(scalar("select count(*) from zl_qy_gys where qc_rq >= '2026-01-05' and qc_rq < '2026-01-06'").toInt(),
                  1)
            << typed;
        EXPECT_DOUBLE_EQ(scalar("select qc_je from zl_qy_gys where k_code='G1'").toDouble(), 13) << typed;
        w->close();
    }
}

TEST_P(OpeningBalances, TextThatIsNoNumberOrDateIsRefusedAndNothingChanges) {
    const struct {
        const char* field;
        const char* text;
        const char* reason;
    } cases[] = {
        {"qc_je", "12abc", "初始金额必须是数字，请重新录入！"},
        {"qc_je", "1.2.3", "初始金额必须是数字，请重新录入！"},
        {"qc_rq", "明天", "初始日期不正确，请重新录入！"},
    };
    for (const auto& [field, text, reason] : cases) {
        ScriptedMessages script;
        OpeningBalanceWindow* w = open("Tfrm_csh_zl_qy_gys");
        ASSERT_TRUE(w->query().locate("k_name", QStringLiteral("甲供应商")));
        type(w, field, text);
        trigger(w, "Action_save");
        EXPECT_EQ(script.texts(), QStringList{QString("保存失败！") + reason}) << text;
        EXPECT_DOUBLE_EQ(scalar("select qc_je from zl_qy_gys where k_code='G1'").toDouble(), 0) << text;
        EXPECT_TRUE(scalar("select qc_rq from zl_qy_gys where k_code='G1'").isNull()) << text;
        w->query().cancel();
        w->close();
    }
}

TEST_P(OpeningBalances, EnterWalksTheColumnsAndNeverAppendsARow) {
    OpeningBalanceWindow* w = open("Tfrm_csh_zl_qy_gys");
    const int rows = w->query().recordCount();
    ASSERT_GT(rows, 0);
    w->grid()->setCurrentColumn(columnOf(w, "qc_je"));
    QTest::keyClick(w->grid(), Qt::Key_Return);
    EXPECT_EQ(w->query().recordCount(), rows);
    EXPECT_EQ(w->grid()->currentColumn(), columnOf(w, "qc_je"));
}

TEST_P(OpeningBalances, OnlyTheAccountsKeepTheirDateReadOnly) {
    const struct {
        const char* windowClass;
        const char* amountTitle;
        bool dateReadOnly;
    } cases[] = {
        {"Tfrm_csh_zl_zhanghu", "初始金额", true},
        {"Tfrm_csh_zl_qy_gys", "应付初始金额", false},
        {"Tfrm_csh_zl_qy_kehu", "应收初始金额", false},
    };
    for (const auto& c : cases) {
        OpeningBalanceWindow* w = open(c.windowClass);
        EXPECT_EQ(w->grid()->column(columnOf(w, "qc_rq")).readOnly, c.dateReadOnly) << c.windowClass;
        EXPECT_EQ(w->grid()->column(columnOf(w, "qc_je")).title, QString::fromUtf8(c.amountTitle));
        EXPECT_TRUE(w->grid()->column(0).readOnly) << "names are not typed here";
        w->close();
    }
}

// A saved row shows as every grid shows its values: the day of a date without a time,
// the amount on the right, whether it was just typed or read again.
TEST_P(OpeningBalances, ASavedRowShowsItsDayAndItsAmountOnTheRight) {
    ScriptedMessages script;
    OpeningBalanceWindow* w = open("Tfrm_csh_zl_qy_gys");
    const auto shown = [&w](const char* field, int role) {
        QAbstractItemModel* m = w->grid()->model();
        return m->data(m->index(w->query().recNo(), columnOf(w, field)), role);
    };
    for (const bool reopened : {false, true}) {
        if (reopened) w = open("Tfrm_csh_zl_qy_gys");
        ASSERT_TRUE(w->query().locate("k_name", QStringLiteral("甲供应商")));
        if (!reopened) {
            ASSERT_TRUE(type(w, "qc_rq", "2026/12/1"));
            ASSERT_TRUE(type(w, "qc_je", "100"));
            trigger(w, "Action_save");
            ASSERT_EQ(script.texts(), QStringList{"保存成功！"});
        }
        EXPECT_EQ(shown("qc_rq", Qt::DisplayRole).toString(), "2026-12-01") << reopened;
        EXPECT_EQ(shown("qc_je", Qt::DisplayRole).toString(), "100") << reopened;
        EXPECT_TRUE(shown("qc_je", Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight) << reopened;
        w->close();
    }
}

// After a close, an opening dated in the closed period stays as it is, and so does one moved
// into it or out of it: the balances, payables and receivables of the closed period start
// from it. An opening without a date counts from the start of the books. One dated after
// the close saves, also for a row that had no opening yet (neither date nor amount: one added
// after the close), an account's, whose date is never typed, dated the day after the close.
TEST_P(OpeningBalances, AnOpeningInAClosedPeriodIsRefused) {
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_jiezhang", {"2026-12-16 23:59:59"});
    const struct {
        const char* windowClass;
        const char* table;
        const char* nameField;
        const char* name;
        int amount;          // the opening amount before
        const char* stored;  // the opening date before, nullptr for none
        const char* typed;   // the date typed, nullptr where only the amount is typed
        bool saved;
    } cases[] = {
        {"Tfrm_csh_zl_zhanghu", "zl_zhanghu", "name", "现金", 500, nullptr, nullptr, false},
        {"Tfrm_csh_zl_zhanghu", "zl_zhanghu", "name", "现金", 0, nullptr, nullptr, true},
        {"Tfrm_csh_zl_zhanghu", "zl_zhanghu", "name", "现金", 0, "2026-12-01", nullptr, false},
        {"Tfrm_csh_zl_zhanghu", "zl_zhanghu", "name", "现金", 500, "2026-12-20", nullptr, true},
        {"Tfrm_csh_zl_qy_kehu", "zl_qy_kehu", "k_name", "乙客户", 500, "2026-12-01", nullptr, false},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 500, "2026-12-01", nullptr, false},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 500, nullptr, nullptr, false},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 500, nullptr, "2026-12-20", false},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 500, "2026-12-20", "2026-12-01", false},
        {"Tfrm_csh_zl_qy_kehu", "zl_qy_kehu", "k_name", "乙客户", 500, "2026-12-01", "2026-12-20", false},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 500, "2026-12-20", "2026-12-21", true},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 0, nullptr, "2026-12-20", true},
        {"Tfrm_csh_zl_qy_kehu", "zl_qy_kehu", "k_name", "乙客户", 0, nullptr, "2026-12-20", true},
        {"Tfrm_csh_zl_qy_gys", "zl_qy_gys", "k_name", "甲供应商", 0, nullptr, "2026-12-01", false},
        {"Tfrm_csh_zl_qy_kehu", "zl_qy_kehu", "k_name", "乙客户", 0, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        const QString table = QString::fromLatin1(c.table);
        const QString where = " where " + QString::fromLatin1(c.nameField) + " = ?";
        exec("update " + table + " set qc_je = ?, qc_rq = ?" + where,
             {c.amount, c.stored ? QVariant(QString(c.stored) + " 00:00:00") : QVariant(), QString::fromUtf8(c.name)});
        ScriptedMessages script;
        OpeningBalanceWindow* w = open(c.windowClass);
        ASSERT_TRUE(w->query().locate(c.nameField, QString::fromUtf8(c.name)));
        ASSERT_TRUE(type(w, "qc_je", "600"));
        if (c.typed) ASSERT_TRUE(type(w, "qc_rq", c.typed));
        trigger(w, "Action_save");
        const QString label =
            QString("%1 %2 %3 → %4")
                .arg(c.name, QString::number(c.amount), c.stored ? c.stored : "-", c.typed ? c.typed : "-");
        EXPECT_EQ(script.texts(),
                  QStringList{c.saved ? "保存成功！" : "保存失败！本数据已经结帐，如要操作请进行反结帐。"})
            << label.toStdString();
        const QString stored =
            tl::db::valueText(scalar("select qc_rq from " + table + where, {QString::fromUtf8(c.name)}));
        EXPECT_DOUBLE_EQ(scalar("select qc_je from " + table + where, {QString::fromUtf8(c.name)}).toDouble(),
                         c.saved ? 600 : c.amount)
            << label.toStdString();
        // an account that had no opening: the first moment after the close
        const QString dated = c.saved && c.typed ? c.typed : c.stored ? c.stored : c.saved ? "2026-12-17 00:00:00" : "";
        EXPECT_EQ(stored.left(dated.size()), dated) << label.toStdString();
        EXPECT_EQ(stored.isEmpty(), dated.isEmpty()) << label.toStdString();
        w->query().cancel();
        w->close();
    }
}

// Without the 修改 right the amounts are only shown: 保存 is not offered and refuses however
// it is run, no cell takes a value and no row is written.
TEST_P(OpeningBalances, WithoutTheEditRightNothingIsWritten) {
    tl::shell::cur_bit_edit = false;
    for (const char* windowClass : {"Tfrm_csh_zl_zhanghu", "Tfrm_csh_zl_qy_gys", "Tfrm_csh_zl_qy_kehu"}) {
        ScriptedMessages script;
        OpeningBalanceWindow* w = open(windowClass);
        EXPECT_FALSE(w->findChild<QAction*>("Action_save")->isEnabled()) << windowClass;
        w->actions()->run("Action_save");
        EXPECT_EQ(script.texts(), QStringList{"您没有“修改”的权限。"}) << windowClass;
        EXPECT_FALSE(type(w, "qc_je", "7")) << windowClass;
        w->query().setReadOnly(false);  // a way past the grid
        w->query().edit();
        w->query().setValue("qc_je", "7");
        try {
            w->query().post();
            ADD_FAILURE() << windowClass << " posted";
        } catch (const tl::db::DbError& e) {
            EXPECT_EQ(e.text(), "您没有“修改”的权限。") << windowClass;
        }
        w->query().cancel();
        w->close();
    }
    EXPECT_EQ(scalar("select count(*) from zl_zhanghu where qc_je <> 0").toInt() +
                  scalar("select count(*) from zl_qy_gys where qc_je <> 0").toInt() +
                  scalar("select count(*) from zl_qy_kehu where qc_je <> 0").toInt(),
              0);
}

TL_ENGINES(OpeningBalances);

}  // namespace tl::test
