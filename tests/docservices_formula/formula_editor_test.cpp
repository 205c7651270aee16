/*
 * Drives the formula editor dialog through its named actions, over a formula table and a layout
 * folder that belong to the test. Rows start in the table through store, reach the dialog on
 * Action_showExecute, are changed there by type, and return to the table on Action_save. Comparing
 * table(), which reads the database, with listed(), which reads the dialog, shows what is still
 * pending. Scripted messages stand in for the operator, so an answer has to be set before the
 * action that asks.
 */
#include "docservices/formula_editor_dialog.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/ini_file.h"
#include "support/message_script_guard.h"
#include "support/seeding.h"
#include "support/signed_in.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

using namespace tl::docservices;

namespace {

// Matches the savedMessage of the receipt's registry entry, which the save tests expect word for
// word.
const QString kSaved = "保存成功,重新打开本开单后模块生效";
const QString kAsk = "真的要执行此操作吗？";

// The purchase receipt's editor on a formula table of the test's own.
FormulaEntry test_entry(const QString& table = "t_doc_gs") {
    // Changes a copy, so the registry's own entry keeps its real table name.
    FormulaEntry e = *find_formula_entry("Tfrm_jxc_cg_rk_gs");
    e.table = table;
    return e;
}

// Signed in: the dialog's commands ask the operator's rights.
class FormulaEditor : public tl::test::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        // Without a connection from the base fixture there is nowhere to create the table.
        if (IsSkipped()) return;
        tl::test::seed("create table t_doc_gs (autoid @AUTOID@, order1 integer, field varchar(20), gongshi varchar(200))");
    }
    // Writes straight to the table, past the dialog's checks, and does not refresh a dialog that
    // is already open.
    void store(int order1, const QString& field, const QString& gongshi) {
        dm->adoc_main->exec("insert into t_doc_gs (order1, field, gongshi) values (?, ?, ?)", {order1, field, gongshi});
    }
    // The table's rows as "order1 field gongshi", by number.
    QStringList table() {
        QStringList rows;
        // autoid settles the order of rows that share a formula number.
        for (const QVariantList& r :
             dm->adoc_main->select("select order1, field, gongshi from t_doc_gs order by order1, autoid").rows)
            rows << r[0].toString() + " " + r[1].toString() + " " + r[2].toString();
        return rows;
    }
    // The dialog's rows the same way, in its order.
    QStringList listed(FormulaEditorDialog& d) {
        // Reads the dataset as it stands, including changes not yet saved, in the same text form
        // as table() so that the two can be compared.
        QStringList rows;
        for (int r = 0; r < d.rows().recordCount(); ++r)
            rows << d.rows().value(r, "order1").toString() + " " + d.rows().value(r, "field").toString() + " " +
                        d.rows().value(r, "gongshi").toString();
        return rows;
    }
    void run(FormulaEditorDialog& d, const char* action) {
        QAction* a = d.findChild<QAction*>(action);
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    // Types a row as the grid would: every cell as text.
    void type(FormulaEditorDialog& d, const QString& order1, const QString& field, const QString& gongshi) {
        // Works on the current row, so callers first move there or run Action_add, which makes the
        // new row current. Nothing is sent to the database yet.
        d.rows().edit();
        d.rows().setValue("order1", order1);
        d.rows().setValue("field", field);
        d.rows().setValue("gongshi", gongshi);
    }
    // The editor shown over formulas 1 (h_sl from canshua) and 2 (h_dj from canshub).
    std::unique_ptr<FormulaEditorDialog> shownWithTwoFormulas() {
        // Stored before the show, because showing is what loads the rows.
        store(1, "h_sl", "canshua");
        store(2, "h_dj", "canshub");
        auto d = std::make_unique<FormulaEditorDialog>(test_entry(), nullptr, folder.path());
        d->Action_showExecute();
        return d;
    }
    QString label(FormulaEditorDialog& d, const char* name) {
        const QLabel* l = d.findChild<QLabel*>(name);
        // A missing label gives a marker text, so it can't be mistaken for one with an empty
        // title.
        return l ? l->text() : QString("<no %1>").arg(name);
    }
    // Takes the place of the program's folder for layout files, so a test meets just the files it
    // writes itself.
    QTemporaryDir folder;
    tl::test::ScriptedMessages messages;
};

// A missing table makes the availability check answer false, whereas opening anyway throws. The
// availability check also takes a class name, and an unknown one is likewise false.
TEST_P(FormulaEditor, OpensOnlyForAKindWhoseTableExistsAndDropsWhatIsNotSavedOnExit) {
    EXPECT_FALSE(formula_editor_available(test_entry("t_no_gs")));
    EXPECT_FALSE(formula_editor_available("Tfrm_no_such_gs"));
    EXPECT_THROW(open_formula_editor(test_entry("t_no_gs"), nullptr, folder.path()), std::logic_error);
    ASSERT_TRUE(formula_editor_available(test_entry()));

    store(1, "h_sl", "canshua,*,2");
    QStringList seen;
    // open_formula_editor returns only when the dialog closes, so the steps are queued beforehand
    // and run inside its event loop. Results are gathered in `seen` and checked after the return.
    QTimer::singleShot(0, [&] {
        FormulaEditorDialog* d = formula_editor("Tfrm_jxc_cg_rk_gs");
        if (!d) return;
        seen << d->objectName() << d->windowTitle() << listed(*d);
        const tl::ui::DataGrid* grid = d->findChild<tl::ui::DataGrid*>("DBGrid1");
        for (int c = 0; grid && c < grid->columnCount(); ++c) seen << grid->column(c).title;
        seen << d->findChild<QStatusBar*>("StatusBar1")->findChild<QLabel*>()->text();
        // This row is typed but never saved, so the table must still hold just the first formula
        // after the close.
        run(*d, "Action_add");
        type(*d, "2", "h_dj", "canshub");
        run(*d, "Action_close");
    });
    open_formula_editor(test_entry(), nullptr, folder.path());
    EXPECT_EQ(seen, QStringList({"frm_jxc_cg_rk_gs", "公式", "1 h_sl canshua,*,2", "公式号", "列名", "公式",
                                 "公式录入规则例子：列名jy_h_sl   公式canshua,+,canshub,-,canshuc   符号：+-*/  "
                                 "公式号：1到6整数"}));
    EXPECT_EQ(formula_editor("Tfrm_jxc_cg_rk_gs"), nullptr) << "freed when it returns";
    EXPECT_EQ(table(), QStringList({"1 h_sl canshua,*,2"}));
}

// A label reads as title, blank, field name, both taken from one section of the layout file. The
// first dialog is shown before the file exists, which leaves its labels unchanged.
TEST_P(FormulaEditor, LabelsAreTitledFromTheOwnersLayoutFile) {
    FormulaEditorDialog before(test_entry(), nullptr, folder.path());
    before.Action_showExecute();
    EXPECT_EQ(label(before, "lb_canshu1"), "canshua") << "no file: the labels stay as they are";

    tl::ui::IniFile ini(tl::ui::layout_path("jxc_cg_rk.ini", folder.path()));
    // Sections columns4 to columns9 take canshua to canshuf: i = 5 writes columns9 with 参数6 and
    // canshuf.
    for (int i = 0; i < 6; ++i) {
        ini.writeString(QString("columns%1").arg(4 + i), "Title", QString("参数%1").arg(i + 1));
        ini.writeString(QString("columns%1").arg(4 + i), "FieldName", QString("canshu") + QChar('a' + i));
    }
    ini.writeString("columns11", "Title", "数量");
    ini.writeString("columns11", "FieldName", "jy_h_sl");
    ini.writeString("columns16", "Title", "基本单价");
    ini.writeString("columns16", "FieldName", "h_dj");
    FormulaEditorDialog d(test_entry(), nullptr, folder.path());
    d.Action_showExecute();
    EXPECT_EQ(label(d, "lb_canshu1"), "参数1 canshua");
    EXPECT_EQ(label(d, "lb_canshu6"), "参数6 canshuf");
    EXPECT_EQ(label(d, "lb_jy_h_sl"), "数量 jy_h_sl");
    EXPECT_EQ(label(d, "lb_h_dj"), "基本单价 h_dj");
    // Title and field name are both empty, which leaves the blank between them.
    EXPECT_EQ(label(d, "lb_h_sl"), " ") << "a section the file lacks reads empty";
    EXPECT_EQ(d.findChild<QLabel*>("lb_cailiao"), nullptr);

    // The production entry has four operands more than the receipt's. Its columns10 section gets a
    // title but no field name, so the label ends in the blank, and the pick list holds 10 + 4 = 14
    // names.
    FormulaEntry production = *find_formula_entry("Tfrm_jxc_scrk_gs");
    production.table = "t_doc_gs";
    tl::ui::IniFile(tl::ui::layout_path("jxc_scrk.ini", folder.path())).writeString("columns10", "Title", "材料");
    FormulaEditorDialog costs(production, nullptr, folder.path());
    costs.Action_showExecute();
    EXPECT_EQ(label(costs, "lb_cailiao"), "材料 ");
    EXPECT_EQ(costs.grid()->column(1).pickList.size(), 14);
}

// Five rows are stored, so the first add makes the sixth without a message; the second is refused
// and leaves the count unchanged.
TEST_P(FormulaEditor, AddStopsAtSixRows) {
    for (int n = 1; n <= 5; ++n) store(n, "h_sl", "canshua");
    FormulaEditorDialog d(test_entry(), nullptr, folder.path());
    d.Action_showExecute();
    run(d, "Action_add");
    EXPECT_EQ(d.rows().recordCount(), 6);
    EXPECT_TRUE(messages.texts().isEmpty());
    run(d, "Action_add");
    EXPECT_EQ(messages.texts(), QStringList({"最多定义6个公式"}));
    EXPECT_EQ(d.rows().recordCount(), 6);
}

// Action_add makes the third row current, so the save judges that row and stops at its unknown
// column name. Once it is corrected, the first row goes out with its empty formula as well.
TEST_P(FormulaEditor, SaveChecksTheCurrentRowOnlyThenSendsEveryPendingRow) {
    auto editor = shownWithTwoFormulas();
    FormulaEditorDialog& d = *editor;
    d.rows().first();
    type(d, "1", "h_sl", "");  // left unchecked: it is not the current row at the save
    run(d, "Action_add");
    type(d, "3", "price", "canshuc");
    run(d, "Action_save");
    EXPECT_EQ(messages.texts(), QStringList({"列名不正确,请重新选择"}));
    EXPECT_EQ(table(), QStringList({"1 h_sl canshua", "2 h_dj canshub"})) << "nothing sent";
    EXPECT_EQ(listed(d), QStringList({"1 h_sl ", "2 h_dj canshub", "3 price canshuc"})) << "pending rows stay";

    messages.clear();
    // The refused save left the new row current, so it can be corrected in place.
    type(d, "3", "jy_h_sl", "canshuc,*,1.5");
    run(d, "Action_save");
    EXPECT_EQ(messages.texts(), QStringList({kSaved}));
    EXPECT_EQ(table(), QStringList({"1 h_sl ", "2 h_dj canshub", "3 jy_h_sl canshuc,*,1.5"}));
    EXPECT_FALSE(d.rows().value(2, "autoid").isNull()) << "the server's key reached the new row";
    EXPECT_FALSE(d.rows().hasPendingChanges());
}

// Row 2 is changed in the dialog but gone from the table, so its update finds nothing and the
// whole batch is undone. The list returns to the loaded values and still shows row 2, which means
// the table was not read again.
TEST_P(FormulaEditor, ARefusedBatchLeavesTableAndListAsAtTheLastLoad) {
    auto editor = shownWithTwoFormulas();
    FormulaEditorDialog& d = *editor;
    d.rows().first();
    type(d, "1", "h_sl", "canshua,*,2");
    d.rows().next();
    type(d, "2", "h_dj", "canshub,*,2");
    run(d, "Action_add");
    type(d, "3", "jy_h_sl", "canshuc");
    dm->adoc_main->exec("delete from t_doc_gs where order1=2");  // another client's delete
    run(d, "Action_save");
    EXPECT_EQ(messages.texts(), QStringList({"保存失败"}));
    EXPECT_EQ(table(), QStringList({"1 h_sl canshua"})) << "the change of row 1 went back too";
    EXPECT_EQ(listed(d), QStringList({"1 h_sl canshua", "2 h_dj canshub"}));
    EXPECT_FALSE(d.rows().hasPendingChanges());
}

// The unsaved third row serves as a probe: it disappears even after the answer No, which shows
// that the list was reloaded.
TEST_P(FormulaEditor, DeleteAsksRunsAtOnceAndReloadsWhateverTheAnswer) {
    auto editor = shownWithTwoFormulas();
    FormulaEditorDialog& d = *editor;
    run(d, "Action_add");
    type(d, "3", "jy_h_sl", "canshuc");
    d.rows().first();
    messages.answer(false);
    run(d, "Action_del");
    EXPECT_EQ(messages.texts(), QStringList({kAsk}));
    EXPECT_EQ(listed(d), QStringList({"1 h_sl canshua", "2 h_dj canshub"})) << "No reloads too";

    messages.clear();
    // The reload may have moved the current row, so it is set again before the delete that counts.
    d.rows().first();
    messages.answer(true);
    run(d, "Action_del");
    EXPECT_EQ(messages.texts(), QStringList({kAsk, "执行成功！"}));
    EXPECT_EQ(table(), QStringList({"2 h_dj canshub"}));
    // With the answer Yes the delete reaches the table without a save, and the reloaded list
    // agrees with it.
    EXPECT_EQ(listed(d), table());

    messages.clear();
    run(d, "Action_add");  // never saved: its delete names autoid 0
    messages.answer(true);
    run(d, "Action_del");
    EXPECT_EQ(messages.texts(), QStringList({kAsk, "执行成功！"}));
    EXPECT_EQ(table(), QStringList({"2 h_dj canshub"}));
    EXPECT_EQ(listed(d), table());
}

}  // namespace

TL_ENGINES(FormulaEditor);
