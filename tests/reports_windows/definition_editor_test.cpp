// The report-definition editor opens only for an operator whose role holds its menu
// item, opens only a listed definition table, writes an edited row with a log row and
// deletes after asking.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "reports/report_definition_editor.h"
#include "reports_windows/report_fixture.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::frm_rep_set;

// The editor and its rows are reached through two globals, `frm_rep_set` and the data module's
// dataset, so the helpers take no window and must be called after openEditor() has succeeded.
class DefinitionEditor : public ReportTest {
protected:
    // Closes the editor before the base fixture tears down what it set up. The pointer is null
    // when the editor was refused, as in the first test.
    void TearDown() override {
        if (frm_rep_set) frm_rep_set->close();
        ReportTest::TearDown();
    }
    // Returns the global and not the opener's result, so a refused opening shows as null.
    tl::reports::Tfrm_rep_set* openEditor() {
        tl::shell::open_registered_window("Tfrm_rep_set", nullptr);
        return frm_rep_set;
    }
    // Sets the edit text instead of picking an index, so names outside the list take the same path
    // as listed ones.
    void choose(const QString& table) { frm_rep_set->findChild<QComboBox*>("combox_table")->setEditText(table); }
    const tl::db::Dataset& rows() const { return *tl::shell::DM->adoq_rep_set; }
};

TEST_P(DefinitionEditor, OpensOnlyForAnOperatorWhoseRoleHoldsIt) {
    // Role items are delimited by semicolons. This role holds two items and neither is the
    // editor's, and it has to be in place before the window is requested.
    tl::shell::cur_role_jxc = ";m_910901;m_910902;";
    ScriptedMessages script;
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_EQ(script.texts(), QStringList{"您没有使用“自定义报表”的权限。"});
}

// The list holds its entries in their order, empty ones included, under a box that opens
// empty; a definition table of the account set opens whether picked or typed, any other text
// reaches no SQL.
TEST_P(DefinitionEditor, ListsItsEntriesAndOpensOnlyADefinitionTableOfTheSet) {
    ScriptedMessages script;
    exec("drop table jxc_kuling_rep_set");  // an account set made before that table
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(frm_rep_set->windowTitle(), "报表自定义");
    auto* tables = frm_rep_set->findChild<QComboBox*>("combox_table");
    EXPECT_EQ(tables->currentText(), "");
    QStringList listed;
    for (int i = 0; i < tables->count(); ++i) listed << tables->itemText(i);
    // The dropped jxc_kuling_rep_set is still expected at the end: the list does not depend on
    // which tables exist, and that is checked when a table is chosen. One name stands in it twice,
    // and one entry is a single space.
    EXPECT_EQ(listed, (QStringList{"jxc_xlh_rep_set",
                                   "",
                                   "jxc_qtchururep_set",
                                   "jxc_zuchairep_set",
                                   "jxc_scrkrep_set",
                                   " ",
                                   "jxc_cc_ltqt_rep_set",
                                   "",
                                   "jxc_cc_csh_rep_set",
                                   "jxc_cc_cg_rep_set",
                                   "jxc_cc_xs_rep_set",
                                   "jxc_cc_kucun_rep_set",
                                   "jxc_cc_kcsl_rep_set",
                                   "",
                                   "",
                                   "jxc_cg_ydrep_set",
                                   "jxc_cg_rkrep_set",
                                   "jxc_cg_threp_set",
                                   "",
                                   "jxc_xs_ydrep_set",
                                   "jxc_xs_ckrep_set",
                                   "jxc_xs_threp_set",
                                   "jxc_xs_lrrep_set",
                                   "",
                                   "jxc_kucunrep_set",
                                   "jxc_kcqtrep_set",
                                   "",
                                   "h_rep_set",
                                   "pos_rep_set",
                                   "gz_rep_set",
                                   "pici_tiaojia_set",
                                   "",
                                   "jxc_xlh_rep_set",
                                   "",
                                   "jxc_kuling_rep_set"}));

    // The second name is not in the list and opens all the same. Comparing with a direct count
    // shows that the editor loads the whole table.
    for (const char* table : {"jxc_xs_ckrep_set", "jxc_cg_yyrep_set"}) {  // picked, typed
        choose(table);
        ASSERT_TRUE(rows().isOpen()) << table;
        EXPECT_EQ(rows().recordCount(), scalar(QStringLiteral("select count(*) from ") + table).toInt()) << table;
    }
    // csys_user exists but holds no definitions. The next two start with a valid name, so the
    // whole text has to match and not its beginning. The blanks are entries of the list itself,
    // and the last two names are listed yet do not open.
    for (const char* refused : {"csys_user", "jxc_xs_ckrep_set where 1=0", "jxc_xs_ckrep_set;delete from csys_user", "",
                                " ", "jxc_kuling_rep_set", "jxc_cc_kucun_rep_set"}) {
        choose(refused);
        // The first refused name follows a table that did open, so a refusal must also close the
        // rows shown before it.
        EXPECT_FALSE(rows().isOpen()) << refused;
        EXPECT_FALSE(frm_rep_set->findChild<QLabel*>("lb_err")->text().isEmpty()) << refused;
    }
    // The operator's row is still there, so the delete typed behind the semicolon did not run.
    EXPECT_EQ(scalar("select count(*) from csys_user").toInt(), 1);
    // Refusals are reported in the window's label, without a message box.
    EXPECT_TRUE(script.texts().isEmpty());
}

TEST_P(DefinitionEditor, WritesAnEditedRowWithALogRowAndDeletesAfterAsking) {
    ScriptedMessages script;
    openEditor();
    choose("jxc_xs_ckrep_set");
    // The box is bound to the current row, which is the first definition after the table opens.
    auto* rep = frm_rep_set->findChild<QLineEdit*>("DBEdit1");
    EXPECT_EQ(rep->text(), "明细表");
    rep->setText("出库明细");
    frm_rep_set->findChild<QLineEdit*>("DBEdit3")->setText("7");
    // Posts both changed fields together. The query below finds the row by its new name and reads
    // the new sum, so it fails if either change was lost.
    frm_rep_set->postEdits();
    EXPECT_EQ(scalar("select sum2 from jxc_xs_ckrep_set where rep='出库明细'").toInt(), 7);
    // Two fields changed in one post give one log row, which carries the new name.
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong like '报表自定义：修改 jxc_xs_ckrep_set 出库明细%'")
                  .toInt(),
              1);

    // The answer is queued before the key press because the question comes up while keyClick is
    // still running.
    script.answer(true);
    QTest::keyClick(frm_rep_set->grid(), Qt::Key_Delete, Qt::ControlModifier);
    // The table starts with three types, so two are left after one deletion.
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ckrep_set").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong like '报表自定义：删除 jxc_xs_ckrep_set%'").toInt(),
              1);
}

TL_ENGINES(DefinitionEditor);

}  // namespace tl::test
