#include "docservices/print_template_chooser.h"
#include "docservices/print_template_context.h"
#include "platform/report/template_file.h"
#include "platform/ui/messages.h"
#include "server/account_sets.h"
#include "shell/class_pub.h"
#include "support/engines.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace tl::docservices {
namespace {

using tl::report::Band;
using tl::report::BandKind;
using tl::report::ReportObject;
using tl::report::ReportTemplate;

ReportTemplate titled(const QString& title) {
    ReportTemplate t;
    t.bands = {Band{BandKind::ReportTitle, 10, {ReportObject{tl::report::ObjectKind::Text, {}, {0, 0, 100, 10}, title}}}};
    return t;
}

QString title_of(const tl::report::Report& r) {
    return r.reportTemplate().bands.isEmpty() ? QString() : r.reportTemplate().bands[0].objects[0].text;
}

// Two templates of the purchase receipt, the second the default; the files lie in rep/.
class PrintTemplateChooser : public tl::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        qputenv("TL_PROGRAM_DIR", dir.path().toUtf8());
        tl::server::apply_account_set_schema(*conn);
        conn->exec("delete from sys_print_frf");
        conn->exec("insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_rk', '甲', 't_a.frf', 0)");
        conn->exec("insert into sys_print_frf (yw_kind, name, frf, bit_mr) values ('jxc_cg_rk', '乙', 't_b.frf', 1)");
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
    tl::db::Dataset header, query;
    tl::report::Report windowReport;
};

TEST_P(PrintTemplateChooser, WindowShowLoadsTheDefaultAndMrLeavesOneDefault) {
    show_print_template(*conn, "jxc_cg_rk", &header, windowReport);
    EXPECT_EQ(title_of(windowReport), "乙");
    EXPECT_EQ(print_context().print_yw_kind, "jxc_cg_rk");

    tl::ui::MessageScript script;
    script.answer(true);
    Tfrm_sys_print_frf dlg(query);
    dlg.Action_showExecute();
    ASSERT_EQ(query.recordCount(), 2);
    query.locate("name", "甲");
    dlg.Action_mrExecute();
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行成功！"}));
    EXPECT_EQ(defaults("jxc_cg_rk"), 1);
    EXPECT_EQ(conn->scalar("select name from sys_print_frf where bit_mr=1 and yw_kind='jxc_cg_rk'").toString(), "甲");
    EXPECT_EQ(defaults("jxc_xs_ck"), 1);  // other kinds keep theirs
    EXPECT_EQ(title_of(windowReport), "甲");
    EXPECT_EQ(query.recordCount(), 2);  // relisted
}

TEST_P(PrintTemplateChooser, MrAnsweredNoStillLoadsButKeepsTheFlags) {
    show_print_template(*conn, "jxc_cg_rk", &header, windowReport);
    tl::ui::MessageScript script;
    script.answer(false);
    Tfrm_sys_print_frf dlg(query);
    dlg.Action_showExecute();
    query.locate("name", "甲");
    dlg.Action_mrExecute();
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？"}));
    EXPECT_EQ(conn->scalar("select name from sys_print_frf where bit_mr=1 and yw_kind='jxc_cg_rk'").toString(), "乙");
    EXPECT_EQ(title_of(windowReport), "甲");
}

TEST_P(PrintTemplateChooser, MissingFilesLeaveTheReportAsItWasWithoutAMessage) {
    tl::ui::MessageScript script;
    show_print_template(*conn, "jxc_cg_rk", &header, windowReport);
    conn->exec("update sys_print_frf set frf='gone.frf' where name='乙'");
    show_print_template(*conn, "jxc_cg_rk", &header, windowReport);
    EXPECT_EQ(title_of(windowReport), "乙");
    tl::report::Report fresh;  // first show with no file at all: an empty report
    show_print_template(*conn, "jxc_xs_ck", &header, fresh);
    EXPECT_TRUE(fresh.reportTemplate().bands.isEmpty());
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_P(PrintTemplateChooser, MrOnAnEmptyListFailsAndAClosedWindowIsNotReached) {
    print_context().print_yw_kind = "jxc_cg_yd";
    tl::ui::MessageScript script;
    script.answer(true);
    Tfrm_sys_print_frf dlg(query);
    dlg.Action_showExecute();
    EXPECT_THROW(dlg.Action_mrExecute(), tl::shell::AbortAction);
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "执行失败！"}));

    auto* closing = new tl::report::Report;
    show_print_template(*conn, "jxc_cg_rk", &header, *closing);
    delete closing;
    script.clear();
    script.answer(true);
    dlg.Action_showExecute();
    query.locate("name", "甲");
    dlg.Action_mrExecute();  // no window of the kind left: the flags change, nothing else
    EXPECT_EQ(defaults("jxc_cg_rk"), 1);
}

TL_ENGINES(PrintTemplateChooser);

}  // namespace
}  // namespace tl::docservices
