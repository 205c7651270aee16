// Money accounts, tax rates and auxiliary subjects: lists and editors driven by their
// actions and controls.
#include "masterdata/accounts/money_account_windows.h"
#include "masterdata/accounts/subject_windows.h"
#include "masterdata/accounts/tax_rate_windows.h"
#include "masterdata/dm_zl.h"
#include "masterdata/register_masterdata.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/result_set.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/mdi_host.h"
#include "shell/dm.h"
#include "shell/references.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

using namespace tl::masterdata;

namespace tl::test {

// Adds the account windows to the master data fixture. Lists show the shared datasets of DM_ZL,
// and editors are reached through their frm_ variables, so a test picks a row in the dataset,
// triggers the list's action and then reads the editor from its variable.
class AccountWindows : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        // A skip in the base SetUp ends just that function, so this one has to return by itself
        // before it registers windows.
        if (IsSkipped()) return;
        register_account_windows();
    }
    template <class T>
    static T* open(const QString& windowClass) {
        // The cast gives null for a window of another class. EXPECT_NE records the failure without
        // stopping, so the caller goes on with the null pointer.
        auto* w = qobject_cast<T*>(tl::shell::open_registered_window(windowClass, nullptr));
        EXPECT_NE(w, nullptr) << windowClass.toStdString();
        return w;
    }
    // Makes the record current in the shared dataset, which is the row the list's actions work on.
    // A failed ASSERT leaves this helper and not the test that called it.
    static void pick(tl::db::Dataset* rows, qint64 autoid) { ASSERT_TRUE(rows->locate("autoid", autoid)); }
    // Finds a child at any depth by both its type and its object name; a combo box asked for as
    // the default QLineEdit is not found.
    template <class T = QLineEdit>
    static T* control(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    qint64 accountNamed(const QString& name) {
        return scalar("select autoid from zl_zhanghu where name=?", {name}).toLongLong();
    }
};

// The editor works on the record it was opened for, whatever row the list moves to,
// and 修改 on another row while it is open shows that row.
TEST_P(AccountWindows, TheAccountEditorWritesOnlyItsOwnRecord) {
    exec("insert into zl_zhanghu (name, wid, kind) values ('工行', 1, '银行存款类')");
    exec("insert into zl_zhanghu (name, wid, kind) values ('农行', 1, '银行存款类')");
    const qint64 icbc = accountNamed("工行");
    const qint64 abc = accountNamed("农行");
    ScriptedMessages script;
    auto* list = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
    pick(DM_ZL->adoq_zl_zhanghu, icbc);
    trigger(list, "Action_up");
    ASSERT_FALSE(frm_zl_zhanghu_edit.isNull());
    EXPECT_EQ(control(frm_zl_zhanghu_edit, "edit_name")->text(), "工行");
    // The box shows the outlet's caption, while the account row stores its autoid in wid.
    EXPECT_EQ(control<QComboBox>(frm_zl_zhanghu_edit, "combox_wid")->currentText(),
              scalar("select caption from csys_wd where autoid=1").toString());

    // From here the dataset's current row and the editor's record differ. The save must go by the
    // record the editor loaded, or 农行 would be renamed.
    pick(DM_ZL->adoq_zl_zhanghu, abc);
    control(frm_zl_zhanghu_edit, "edit_name")->setText("工商银行");
    click(frm_zl_zhanghu_edit, "btn_save");
    EXPECT_EQ(script.texts(), QStringList{"保存成功！"});
    EXPECT_EQ(scalar("select name from zl_zhanghu where autoid=?", {icbc}).toString(), "工商银行");
    EXPECT_EQ(scalar("select name from zl_zhanghu where autoid=?", {abc}).toString(), "农行");
    EXPECT_TRUE(DM_ZL->adoq_zl_zhanghu->locate("name", "工商银行"));  // the list read its rows again

    // The editor is still open and its typing was saved above, so 修改 can load the other row into
    // it without asking about dropped text.
    pick(DM_ZL->adoq_zl_zhanghu, abc);
    trigger(list, "Action_up");
    EXPECT_EQ(control(frm_zl_zhanghu_edit, "edit_name")->text(), "农行");
    list->close();
    frm_zl_zhanghu_edit->close();
}

// In the main window's host, its other windows plain or maximised, the editor of a new
// account starts in 账户名称: the name typed first lands there, and with the outlet chosen
// Enter saves it.
TEST_P(AccountWindows, ANewAccountsNameIsTypedFirstWhereverTheHostShowsItsWindows) {
    QMainWindow main;
    main.setCentralWidget(new tl::ui::MdiHost);
    main.show();
    main.activateWindow();
    // Keyboard focus exists only in an active window, and the keys below go to whatever has the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const QString outlet = scalar("select caption from csys_wd where autoid=1").toString();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "plain");
        // Each pass has its own name, so the lookup in the second cannot be met by the row the
        // first one saved.
        const QString name = maximised ? "XJ2" : "XJ1";
        QPointer<tl::ui::MdiChildWindow> other;
        // The second pass starts with another window maximised, holding a line edit of its own
        // that could keep the focus and swallow the typed name.
        if (maximised) {
            other = new tl::ui::MdiChildWindow;
            other->setCentralWidget(new QLineEdit);
            other->show();
            other->subWindow()->showMaximized();
        }
        ScriptedMessages script;
        auto* list = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
        trigger(list, "Action_add");
        // Lets the pending show and focus events run, so that focusWidget() is read after the
        // editor has settled.
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The keys go to the focused widget and not to edit_name by name; the text found in
        // edit_name then proves that the focus was there.
        QTest::keyClicks(QApplication::focusWidget(), name);
        EXPECT_EQ(control(frm_zl_zhanghu_edit, "edit_name")->text(), name);
        control<QComboBox>(frm_zl_zhanghu_edit, "combox_wid")->setCurrentText(outlet);
        QTest::keyClick(control(frm_zl_zhanghu_edit, "edit_name"), Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{"保存成功！"});
        EXPECT_NE(accountNamed(name), 0);
        frm_zl_zhanghu_edit->close();
        list->close();
        // A QPointer turns null once its window is deleted, so this skips both the plain pass and
        // a window that is already gone.
        if (other) other->close();
        QApplication::processEvents();
    }
}

TEST_P(AccountWindows, MovingToAnotherAccountAsksBeforeTypingIsDropped) {
    exec("insert into zl_zhanghu (name, wid, kind) values ('工行', 1, '银行存款类'), ('农行', 1, '银行存款类')");
    const qint64 accounts[] = {accountNamed("工行"), accountNamed("农行")};
    auto* list = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
    // The shared check is handed a way to open the editor on either account and the field to type
    // in. The row it passes is an index into accounts, so it must be 0 or 1.
    expectAskedBeforeTypingIsDropped(
        [&](int row) -> RecordEditorWindow* {
            pick(DM_ZL->adoq_zl_zhanghu, accounts[row]);
            trigger(list, "Action_up");
            return frm_zl_zhanghu_edit;
        },
        "edit_name");
}

TEST_P(AccountWindows, AnAccountWithoutOutletIsNotSaved) {
    ScriptedMessages script;
    auto* list = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
    trigger(list, "Action_add");
    control(frm_zl_zhanghu_edit, "edit_name")->setText("备用金");
    // The name is filled in and the outlet names no row, so the outlet is the one thing left for
    // the save to refuse.
    control<QComboBox>(frm_zl_zhanghu_edit, "combox_wid")->setCurrentText("不存在的网点");
    click(frm_zl_zhanghu_edit, "btn_save");
    EXPECT_EQ(script.texts(), QStringList{"请选择分支结构！"});
    // The one account is the row the database starts with; a saved 备用金 would make it 2.
    EXPECT_EQ(scalar("select count(*) from zl_zhanghu").toInt(), 1);
    frm_zl_zhanghu_edit->close();
    list->close();
}

// The balance is the server's: its cell cannot be typed over, while the name can.
TEST_P(AccountWindows, TheBalanceCannotBeTypedOverInTheList) {
    // The stored je gets a value of its own, so the last check can show that posting the name left
    // it alone. The grid's balance column is another field, je_yu.
    exec("update zl_zhanghu set je=120 where autoid=1");
    auto* list = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
    tl::ui::DataGrid* grid = list->grid();
    // Columns are found by field name, so the test does not depend on their order in the grid; -1
    // means not found.
    int balance = -1, name = -1;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (grid->column(c).fieldName == "je_yu") balance = c;
        if (grid->column(c).fieldName == "name") name = c;
    }
    ASSERT_GE(balance, 0);
    QAbstractItemModel* m = grid->model();
    EXPECT_FALSE(m->flags(m->index(0, balance)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(m->flags(m->index(0, name)).testFlag(Qt::ItemIsEditable));
    ASSERT_TRUE(m->setData(m->index(0, name), "现金柜"));
    // The typed name reaches the table when the row is posted; without this the query below would
    // still read the old name.
    DM_ZL->adoq_zl_zhanghu->post();
    EXPECT_EQ(scalar("select name from zl_zhanghu where autoid=1").toString(), "现金柜");
    EXPECT_EQ(scalar("select je from zl_zhanghu where autoid=1").toDouble(), 120);
    list->close();
}

// The system account, an account any document names (the paying side of a bank transfer
// too) and a tax rate on a purchase receipt are kept.
TEST_P(AccountWindows, DeletesRefuseTheSystemRowAndRowsInUse) {
    exec("insert into zl_zhanghu (name, wid) values ('工行', 1)");
    exec("insert into zl_zhanghu (name, wid) values ('农行', 1)");
    const qint64 icbc = accountNamed("工行");
    const qint64 abc = accountNamed("农行");
    // 工行 stands only on the paying side, zhid_c, so its refusal depends on that column being
    // searched as well as zhid_r.
    exec("insert into a_bank_zhu (dh, zhid_c, zhid_r) values ('ZZ1', ?, 1)", {icbc});
    const qint64 rate = scalar("select autoid from zl_tv where t_name='增值税13%'").toLongLong();
    exec("insert into jxc_cg_rk_zhu (dh, rq, kid, wid, uid, tid) values ('CR1', '2026-01-01 00:00:00', 1, 1, 1, ?)", {rate});
    ScriptedMessages script;
    auto* accounts = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
    // Account 1 is also named by ZZ1, in zhid_r, yet the message expected for it is the system
    // one: that check comes before the check for use.
    for (qint64 kept : {qint64(1), icbc}) {
        pick(DM_ZL->adoq_zl_zhanghu, kept);
        trigger(accounts, "Action_del");
    }
    pick(DM_ZL->adoq_zl_zhanghu, abc);
    // The refused deletes ask nothing, so the one answer queued here belongs to the delete of 农行,
    // which no document names.
    script.answer(true);
    trigger(accounts, "Action_del");
    auto* rates = open<Tfrm_zl_tv>("Tfrm_zl_tv");
    for (qint64 kept : {qint64(1), rate}) {
        pick(DM_ZL->adoq_zl_tv, kept);
        trigger(rates, "Action_del");
    }
    EXPECT_EQ(script.texts(),
              QStringList({"本数据是系统数据，不能删除！", "本数据已经使用，不能删除！", "真的要执行此操作吗？",
                           "执行成功！", "本数据是系统数据，不能删除！", "本数据已经使用，不能删除！"}));
    // One account at the start plus two inserted, less the deleted 农行, leaves 2. The tax rates
    // keep all 4 rows, since both of their deletes were refused.
    EXPECT_EQ(scalar("select count(*) from zl_zhanghu").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from zl_tv").toInt(), 4);
    accounts->close();
    rates->close();
}

TEST_P(AccountWindows, TheTaxEditorStoresSideStateAndTheOperatorsOutlet) {
    // The operator is moved to a newly made outlet, so the wid stored below can be told apart from
    // outlet 1.
    tl::shell::cur_wid = QString::number(
        scalar("insert into csys_wd (code, name) values ('1002', '分店') returning autoid").toLongLong());
    ScriptedMessages script;
    auto* list = open<Tfrm_zl_tv>("Tfrm_zl_tv");
    trigger(list, "Action_add");
    Tfrm_zl_tv_edit* editor = frm_zl_tv_edit;
    ASSERT_NE(editor, nullptr);
    control(editor, "edit_t_name")->setText("销项9%");
    // Three saves from the same open editor: "abc" is not a number, 9 is a number outside the
    // range, and 0.09 is stored. Each gives one message, in this order.
    control(editor, "edit_t_lv")->setText("abc");
    click(editor, "btn_save");
    control(editor, "edit_t_lv")->setText("9");
    click(editor, "btn_save");
    control(editor, "edit_t_lv")->setText("0.09");
    // The buttons ending in _0 are chosen so that both bit_ru and bit_en are expected as 0 in the
    // stored row.
    control<QRadioButton>(editor, "rg_bit_ru_0")->setChecked(true);
    control<QRadioButton>(editor, "rg_bit_en_0")->setChecked(true);
    click(editor, "btn_save");
    EXPECT_EQ(script.texts(), QStringList({"税率必须是数字！", "税率请录入0到1之间的小数，如13%录入0.13！", "保存成功！"}));
    // rows.value(0) gives an empty list when nothing was stored, and the size check then stops the
    // test before row[0] to row[3] are read.
    const QVariantList row =
        tl::shell::DM->adoc_main->select("select t_lv, bit_ru, bit_en, wid from zl_tv where t_name='销项9%'")
            .rows.value(0);
    ASSERT_EQ(row.size(), 4);
    EXPECT_DOUBLE_EQ(row[0].toDouble(), 0.09);
    EXPECT_EQ(row[1].toInt(), 0);
    EXPECT_EQ(row[2].toInt(), 0);
    EXPECT_EQ(row[3].toString(), tl::shell::cur_wid);
    EXPECT_TRUE(DM_ZL->adoq_zl_tv->locate("t_name", "销项9%"));
    editor->close();
    list->close();
}

// 余额 is what the account balances report adds up at the end of today from the approved
// movements, never the stored column that nothing writes.
TEST_P(AccountWindows, TheAccountListShowsTheBalanceOfItsMovements) {
    // The opening amount is 1000, and the stored je of 7 is a decoy: a list that showed that
    // column would give 7 and not 580.
    exec("insert into zl_zhanghu (name, wid, kind, qc_je, qc_rq, je) values "
         "('工行', 1, '银行存款类', 1000, '2026-01-01 00:00:00', 7)");
    const qint64 icbc = accountNamed("工行");
    const qint64 cash = scalar("select autoid from zl_zhanghu where autoid=1").toLongLong();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd") + " 12:00:00";
    const QString tomorrow = QDate::currentDate().addDays(1).toString("yyyy-MM-dd") + " 12:00:00";
    // Only BK1 counts: BK2 is not approved and BK3 is dated tomorrow. The rq member is a
    // reference, so today and tomorrow must outlive the table.
    const struct {
        const char* dh;
        const QString& rq;
        int approved;
    } transfers[] = {{"BK1", today, 1}, {"BK2", today, 0}, {"BK3", tomorrow, 1}};
    for (const auto& t : transfers)
        exec("insert into a_bank_zhu (dh, rq, je, zhid_c, zhid_r, wid, uid, bit_en) values (?, ?, 420, ?, ?, 1, 1, ?)",
             {t.dh, t.rq, icbc, cash, t.approved});
    auto* list = open<Tfrm_zl_zhanghu>("Tfrm_zl_zhanghu");
    tl::db::Dataset& rows = *DM_ZL->adoq_zl_zhanghu;
    // 工行 pays 420 out of 1000 and is left with 580; the cash account starts from nothing and
    // receives 420. Counting one more transfer would give 160 and 840.
    const struct {
        qint64 account;
        double balance;
    } shown[] = {{icbc, 580}, {cash, 420}};
    for (const auto& s : shown) {
        pick(&rows, s.account);
        EXPECT_DOUBLE_EQ(rows.field("je_yu").asDouble(), s.balance) << s.account;
    }
    // Ties the figures just read to what the user sees: the column titled 余额 must be the one that
    // reads je_yu.
    QString shownAsBalance;
    for (int i = 0; i < list->grid()->columnCount(); ++i)
        if (list->grid()->column(i).title == QStringLiteral("余额")) shownAsBalance = list->grid()->column(i).fieldName;
    EXPECT_EQ(shownAsBalance, "je_yu");
    list->close();
}

// A rate typed in the list's grid meets the editor's rule: the server's save holds both.
TEST_P(AccountWindows, ARateTypedInTheListMeetsTheEditorsRule) {
    exec("update zl_tv set t_lv=0.13 where t_name='增值税13%'");
    auto* list = open<Tfrm_zl_tv>("Tfrm_zl_tv");
    tl::db::Dataset& rows = *DM_ZL->adoq_zl_tv;
    // The limits are tried as well: 1 is refused, so the upper end is not part of the range. The
    // accepted 0.09 stands last because it changes the stored rate, and the cases before it expect
    // 0.13.
    const struct {
        QVariant typed;
        const char* refusal;  // "" stored
        double stored;
    } cases[] = {
        {13, "税率请录入0到1之间的小数，如13%录入0.13！", 0.13},
        {1, "税率请录入0到1之间的小数，如13%录入0.13！", 0.13},
        {-0.01, "税率请录入0到1之间的小数，如13%录入0.13！", 0.13},
        {"abc", "税率必须是数字！", 0.13},
        {0.09, "", 0.09},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(rows.locate("t_name", "增值税13%"));
        rows.edit();
        rows.field("t_lv").setValue(c.typed);
        QString refusal;
        try {
            // The server's refusal arrives as a DbError from the post, so its text can be compared
            // with the message the editor shows.
            rows.post();
        } catch (const tl::db::DbError& e) {
            refusal = e.text();
            // Drops the refused value, so the next case starts from the stored row and not from an
            // edit still pending.
            rows.cancel();
        }
        EXPECT_EQ(refusal, c.refusal) << c.typed.toString().toStdString();
        EXPECT_DOUBLE_EQ(scalar("select t_lv from zl_tv where t_name='增值税13%'").toDouble(), c.stored)
            << c.typed.toString().toStdString();
    }
    list->close();
}

// In the tax-rate editor Enter saves at once, from whichever field it is pressed in.
TEST_P(AccountWindows, EnterInTheTaxEditorSaves) {
    auto* rates = open<Tfrm_zl_tv>("Tfrm_zl_tv");
    ASSERT_TRUE(DM_ZL->adoq_zl_tv->locate("t_name", "无税"));
    trigger(rates, "Action_up");
    ASSERT_FALSE(frm_zl_tv_edit.isNull());
    // Each press has a rate of its own. If Enter did nothing in one field, the table would still
    // hold the rate of the press before and the comparison would fail.
    const struct {
        const char* field;
        const char* rate;
    } presses[] = {{"edit_t_name", "0.01"}, {"edit_t_lv", "0.02"}, {"cb_bit_moren", "0.03"}, {"rg_bit_ru_0", "0.04"}};
    for (const auto& p : presses) {
        ScriptedMessages script;
        control(frm_zl_tv_edit, "edit_t_lv")->setText(p.rate);
        // Looked up as a plain QWidget, because the fields are not all line edits.
        QWidget* at = frm_zl_tv_edit->findChild<QWidget*>(p.field);
        ASSERT_NE(at, nullptr) << p.field;
        at->setFocus();
        QTest::keyClick(at, Qt::Key_Return);
        EXPECT_EQ(script.texts(), QStringList{"保存成功！"}) << p.field;
        EXPECT_EQ(scalar("select t_lv from zl_tv where t_name='无税'").toDouble(), QString(p.rate).toDouble()) << p.field;
    }
    frm_zl_tv_edit->close();
    rates->close();
}

// Auxiliary subjects are only changed; one saved without a subject drops out of the list.
TEST_P(AccountWindows, AnAuxiliarySubjectIsOnlyChanged) {
    ScriptedMessages script;
    auto* list = open<Tfrm_zl_qt_km>("Tfrm_zl_qt_km");
    EXPECT_EQ(list->findChild<QAction*>("Action_add"), nullptr);
    EXPECT_EQ(list->findChild<QAction*>("Action_del"), nullptr);
    ASSERT_EQ(DM_ZL->adoq_zl_qt_km->recordCount(), 3);
    const qint64 freight = scalar("select autoid from zl_qt_km where name='采购运费'").toLongLong();
    pick(DM_ZL->adoq_zl_qt_km, freight);
    trigger(list, "Action_up");
    Tfrm_zl_qt_km_edit* editor = frm_zl_qt_km_edit;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->subjectCombo()->currentText(), "销售费用");
    EXPECT_EQ(control(editor, "edit_kind")->text(), "采购");
    editor->subjectCombo()->setCurrentText("管理费用");
    click(editor, "btn_save");
    // Goes through kmid to the subject's code, so it shows that the link was stored and not just
    // the caption.
    EXPECT_EQ(
        scalar("select K.code from zl_qt_km Z, czl_km K where Z.kmid=K.autoid and Z.autoid=?", {freight}).toString(),
        "6602");
    // Clearing the subject is accepted with the same message as any other save; kmid then reads as
    // 0.
    editor->subjectCombo()->setCurrentText("");
    click(editor, "btn_save");
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存成功！"}));
    EXPECT_EQ(scalar("select kmid from zl_qt_km where autoid=?", {freight}).toInt(), 0);
    // The list is read again by the save and goes from 3 rows to 2.
    EXPECT_EQ(DM_ZL->adoq_zl_qt_km->recordCount(), 2);
    editor->close();
    list->close();
}

// An account, a tax rate or a subject keeps the outlet it belongs to from being deleted.
TEST_P(AccountWindows, RowsKeepTheirOutlet) {
    exec("insert into csys_wd (pid, code, name) values (0, '1002', '二店')");
    const qint64 outlet = scalar("select autoid from csys_wd where code='1002'").toLongLong();
    const struct {
        const char *table, *columns;
    } rows[] = {{"zl_zhanghu", "(name, wid) values ('二店现金', ?)"},
                {"zl_tv", "(t_name, wid) values ('增值税', ?)"},
                {"zl_qt_km", "(name, wid) values ('项目', ?)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table);
        // Checked at the start of each pass: the outlet is free again, so only the row inserted
        // next can be what holds it.
        EXPECT_FALSE(tl::shell::row_in_use("csys_wd", outlet));
        exec(QString("insert into ") + row.table + " " + row.columns, {outlet});
        EXPECT_TRUE(tl::shell::row_in_use("csys_wd", outlet));
        // Without this delete the first table's row would go on holding the outlet, and the later
        // tables would prove nothing.
        exec(QString("delete from ") + row.table + " where wid=?", {outlet});
    }
}

TL_ENGINES(AccountWindows);

}  // namespace tl::test
