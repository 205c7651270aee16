/*
 * Tests how a print template is chosen for a document kind: rows of sys_print_frf name the
 * template files of a kind and flag the default, show_print_template loads that default into a
 * window's report, and the chooser dialog lists the rows, moves the flag, renames and opens the
 * designer. The fixture stores the rows and writes the files they name, and a template is
 * recognised by the one text in its title band. The query dataset is shared between test and
 * dialog, so moving or editing its current record in a test steers what the dialog's actions work
 * on.
 */
#include "docservices/print_template_chooser.h"
#include "docservices/print_template_context.h"
#include "platform/report/designer_dialog.h"
#include "platform/report/template_file.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "server/account_sets.h"
#include "shell/class_pub.h"
#include "support/engines.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace tl::docservices {
namespace {

using tl::report::Band;
using tl::report::BandKind;
using tl::report::ReportObject;
using tl::report::ReportTemplate;

// The title text serves as a mark: title_of reads it back to tell which file a report was loaded
// from.
ReportTemplate titled(const QString& title) {
    ReportTemplate t;
    t.bands = {Band{BandKind::ReportTitle, 10, {ReportObject{tl::report::ObjectKind::Text, {}, {0, 0, 100, 10}, title}}}};
    return t;
}

// A report that nothing was loaded into has no bands and gives an empty string.
QString title_of(const tl::report::Report& r) {
    return r.reportTemplate().bands.isEmpty() ? QString() : r.reportTemplate().bands[0].objects[0].text;
}

// Two templates of the purchase receipt, the second the default; the files lie in rep/.
class PrintTemplateChooser : public tl::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the rest
        // would run for a skipped test.
        if (IsSkipped()) return;
        qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
        tl::server::apply_account_set_schema(*conn);
        // Rows already in the table would upset the counts and lists compared below, so the tests
        // start from just the three that follow.
        conn->exec("delete from sys_print_frf");
        conn->exec("insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_rk', '甲', 't_a.frf', 0)");
        conn->exec("insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_rk', '乙', 't_b.frf', 1)");
        // No t_c.frf is written, so this kind has a default row whose file is missing, and its
        // report is expected to stay empty.
        conn->exec("insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_xs_ck', '丙', 't_c.frf', 1)");
        QDir().mkpath(template_path(""));
        tl::report::write_template_file(titled("甲"), template_path("t_a.frf"));
        tl::report::write_template_file(titled("乙"), template_path("t_b.frf"));
        header.setConnection(conn.get());
        query.setConnection(conn.get());
    }
    void TearDown() override {
        for (const char* f : {"t_a.frf", "t_b.frf"}) QFile::remove(template_path(f));
        EngineTest::TearDown();
    }
    int defaults(const QString& kind) {
        return conn->scalar("select count(*) from sys_print_frf where bit_mr=1 and yw_kind=?", {kind}).toInt();
    }
    // name:bit_mr of the kind's rows, as stored.
    QStringList stored(const QString& kind) {
        // Ordered by autoid and not by name, so the lists can be compared whole even after a
        // rename.
        QStringList rows;
        for (const QVariantList& r :
             conn->select("select name, bit_mr from sys_print_frf where yw_kind=? order by autoid", {kind}).rows)
            rows << r[0].toString() + ":" + r[1].toString();
        return rows;
    }
    // When the next modal window opens, `look` reads it and the window is closed.
    template <class Look>
    void on_modal(Look look) {
        // A modal window blocks its caller, so this has to be queued before the action that opens
        // it. `look` is copied because the timer fires after on_modal has returned; it may hold
        // the test's locals by reference, since those outlive the modal call. With no modal window
        // open it is not called, and the test's variables keep their initial values.
        QTimer::singleShot(0, [look] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                look(w);
                w->close();
            }
        });
    }
    // The receipt window's: its kind, its own file, its header and report.
    PrintContext receipt() { return {"jxc_cg_rk", "JXC_CG_RK.frf", &header, &windowReport}; }
    tl::db::Dataset header, query;
    tl::report::Report windowReport;
};

TEST_P(PrintTemplateChooser, WindowShowLoadsTheDefaultAndMrLeavesOneDefault) {
    // Row 乙 carries the flag, so its t_b.frf is loaded and not the JXC_CG_RK.frf passed as the
    // kind's own file.
    show_print_template(*conn, "jxc_cg_rk", "JXC_CG_RK.frf", windowReport);
    EXPECT_EQ(title_of(windowReport), "乙");

    tl::ui::MessageScript script;
    // Answers the question that Action_mrExecute asks, so it must be in place before the action.
    script.answer(true);
    Tfrm_sys_print_frf dlg(query, receipt());
    dlg.Action_showExecute();
    ASSERT_EQ(query.recordCount(), 2);
    // Action_mrExecute works on the current record, so the move to 甲 decides which row becomes the
    // default.
    query.locate("name", "甲");
    dlg.Action_mrExecute();
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    // The flag moved from 乙 to 甲; setting one without clearing the other would count 2.
    EXPECT_EQ(defaults("jxc_cg_rk"), 1);
    EXPECT_EQ(conn->scalar("select name from sys_print_frf where bit_mr=1 and yw_kind='jxc_cg_rk'").toString(), "甲");
    EXPECT_EQ(defaults("jxc_xs_ck"), 1);  // other kinds keep theirs
    EXPECT_EQ(title_of(windowReport), "甲");
    EXPECT_EQ(query.recordCount(), 2);  // relisted
}

// Another kind's window showed after the receipt's: the receipt's chooser still lists and
// sets the receipt's templates, into the receipt's report.
TEST_P(PrintTemplateChooser, TheChooserActsOnTheWindowItWasOpenedFrom) {
    show_print_template(*conn, "jxc_cg_rk", "JXC_CG_RK.frf", windowReport);
    tl::report::Report delivery;
    // Shown last: were the chooser to follow the latest window, it would list the one delivery row
    // instead of the receipt's two.
    show_print_template(*conn, "jxc_xs_ck", "JXC_XS_CK.frf", delivery);
    tl::ui::MessageScript script;
    script.answer(true);
    Tfrm_sys_print_frf dlg(query, receipt());
    dlg.Action_showExecute();
    EXPECT_EQ(stored("jxc_cg_rk"), (QStringList{"甲:0", "乙:1"}));
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.field("name").asString(), "甲");
    // No locate here: the listing leaves the cursor on the first row, 甲, and that row becomes the
    // default.
    dlg.Action_mrExecute();
    EXPECT_EQ(stored("jxc_cg_rk"), (QStringList{"甲:1", "乙:0"}));
    EXPECT_EQ(stored("jxc_xs_ck"), (QStringList{"丙:1"}));
    EXPECT_EQ(title_of(windowReport), "甲");
    EXPECT_TRUE(delivery.reportTemplate().bands.isEmpty()) << "the delivery's report is left alone";
}

TEST_P(PrintTemplateChooser, MrAnsweredNoStillLoadsButKeepsTheFlags) {
    show_print_template(*conn, "jxc_cg_rk", "JXC_CG_RK.frf", windowReport);
    tl::ui::MessageScript script;
    // A no stops the update and the success message, but the current row's template is still
    // loaded, so the database says 乙 while the report shows 甲.
    script.answer(false);
    Tfrm_sys_print_frf dlg(query, receipt());
    dlg.Action_showExecute();
    query.locate("name", "甲");
    dlg.Action_mrExecute();
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？"}));
    EXPECT_EQ(conn->scalar("select name from sys_print_frf where bit_mr=1 and yw_kind='jxc_cg_rk'").toString(), "乙");
    EXPECT_EQ(title_of(windowReport), "甲");
}

TEST_P(PrintTemplateChooser, MissingFilesLeaveTheReportAsItWasWithoutAMessage) {
    tl::ui::MessageScript script;
    show_print_template(*conn, "jxc_cg_rk", "JXC_CG_RK.frf", windowReport);
    // The default row stays but its file does not exist, so the second show must leave the 乙 of
    // the first in the report.
    conn->exec("update sys_print_frf set frf='gone.frf' where name='乙'");
    show_print_template(*conn, "jxc_cg_rk", "JXC_CG_RK.frf", windowReport);
    EXPECT_EQ(title_of(windowReport), "乙");
    tl::report::Report fresh;  // first show with no file at all: an empty report
    show_print_template(*conn, "jxc_xs_ck", "JXC_XS_CK.frf", fresh);
    EXPECT_TRUE(fresh.reportTemplate().bands.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_P(PrintTemplateChooser, MrOnAnEmptyListFailsAndAClosedWindowIsNotReached) {
    tl::ui::MessageScript script;
    script.answer(true);
    {
        // This kind has no rows, so there is no record to make the default: the question is still
        // asked, then the failure is reported and the action aborts.
        Tfrm_sys_print_frf dlg(query, {"jxc_cg_yd", "jxc_cg_yd.frf", &header, &windowReport});
        dlg.Action_showExecute();
        EXPECT_THROW(dlg.Action_mrExecute(), tl::shell::AbortAction);
        EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行失败！"}));
    }

    auto* closing = new tl::report::Report;
    PrintContext closed = receipt();
    // The context takes the report while it is alive, and the report is deleted before the dialog
    // is built. Action_mrExecute must then change the flags without reaching for it.
    closed.report = closing;
    delete closing;
    script.clear();
    script.answer(true);
    Tfrm_sys_print_frf dlg(query, closed);
    dlg.Action_showExecute();
    query.locate("name", "甲");
    dlg.Action_mrExecute();  // its window closed meanwhile: the flags change, nothing else
    EXPECT_EQ(defaults("jxc_cg_rk"), 1);
}

TEST_P(PrintTemplateChooser, GridTicksTheDefaultAndRenamesAndWritesTheRowWhenItIsLeft) {
    Tfrm_sys_print_frf dlg(query, receipt());
    dlg.show();
    auto* grid = dlg.findChild<tl::ui::DataGrid*>("DBGridEh1");
    ASSERT_TRUE(grid);
    const QAbstractItemModel* m = grid->model();
    // Column 1 shows bit_mr as a check box: 0 for 甲 in row 0, 1 for 乙 in row 1.
    EXPECT_EQ(m->index(0, 1).data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(m->index(1, 1).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(m->index(1, 1).data().toString(), "") << "the box alone, no 1 beside it";

    grid->setCurrentIndex(m->index(0, 0));
    // F2 opens the cell's editor as a child of the grid, which is how findChild gets hold of it.
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText("小票");
    QTest::keyClick(editor, Qt::Key_Return);
    // Moving sideways stays within the same record, so the new name remains pending and is stored
    // together with the tick when Down leaves the row.
    grid->setCurrentIndex(m->index(0, 1));
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(m->index(0, 1).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(stored("jxc_cg_rk"), (QStringList{"甲:0", "乙:1"})) << "nothing written while the row is being edited";
    QTest::keyClick(grid, Qt::Key_Down);
    // Leaving the row writes that row alone and clears no other, unlike Action_mrExecute.
    EXPECT_EQ(stored("jxc_cg_rk"), (QStringList{"小票:1", "乙:1"})) << "a second tick leaves two defaults";
}

TEST_P(PrintTemplateChooser, AltLettersRunTheButtonsAndClosingWritesAPendingEdit) {
    Tfrm_sys_print_frf dlg(query, receipt());
    dlg.show();
    // Repeated before each shortcut, since the keys count on the dialog being the active window
    // and a modal window in between takes that away.
    const auto activate = [&] {
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    };
    const auto alt = [&](Qt::Key key) { QTest::keyClick(&dlg, key, Qt::AltModifier); };

    activate();
    QString designed;
    on_modal([&](QWidget* w) { designed = w->windowTitle(); });
    alt(Qt::Key_S);
    // The first row is current after the show, so the designer opens on 甲's file.
    EXPECT_EQ(designed, "报表设计 - " + template_path("t_a.frf"));

    tl::ui::MessageScript script;
    // Answered with no, so the flags are still 0 and 1 in the last comparison.
    script.answer(false);
    activate();
    alt(Qt::Key_M);
    EXPECT_EQ(script.texts(), QStringList{"真的要执行此操作吗？"});

    // Leaves the record in edit state without posting it; closing through Alt+C has to write it,
    // or 甲 would still be stored.
    query.edit();
    query.setValue("name", "改名");
    activate();
    alt(Qt::Key_C);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(stored("jxc_cg_rk"), (QStringList{"改名:0", "乙:1"}));
}

TEST_P(PrintTemplateChooser, DesignOnAnEmptyListStartsANewTemplateForTheKindsOwnFile) {
    Tfrm_sys_print_frf dlg(query, {"jxc_cg_yd", "jxc_cg_yd.frf", &header, &windowReport});
    dlg.Action_showExecute();
    ASSERT_TRUE(query.isEmpty());
    // An old template is left in the dialog's report, so an empty designer shows that a new one
    // was started and this one was not carried over.
    dlg.report()->setReportTemplate(titled("旧"));
    QString designed;
    // Starts as false, so the test also fails if no designer opens.
    bool blank = false;
    on_modal([&](QWidget* w) {
        designed = w->windowTitle();
        if (auto* designer = qobject_cast<tl::report::DesignerDialog*>(w))
            blank = designer->model().reportTemplate().bands.isEmpty();
    });
    dlg.Action_shejiExecute();
    // With no row to name a file, the path comes from the file given in the context.
    EXPECT_EQ(designed, "报表设计 - " + template_path("jxc_cg_yd.frf"));
    EXPECT_TRUE(blank);
}

TL_ENGINES(PrintTemplateChooser);

}  // namespace
}  // namespace tl::docservices
