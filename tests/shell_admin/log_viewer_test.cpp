/*
 * Checks the system log window against a log table of three known rows, dated today, three and
 * eight days back. The tests open the window, type into its filter boxes, press query and read the
 * result from the shared dataset adoq_csys_log or from the table itself. Deleting acts on the rows
 * last read, so neither a changed box nor a later row may alter what goes.
 */
#include "admin_fixture.h"
#include "platform/ui/messages.h"
#include "shell/admin/log_viewer.h"
#include "shell/class_pub.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace tl::shell;

namespace tl::test {

class LogViewer : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        exec("delete from csys_log");
        // The server's date, not the test machine's, is what the window's date boxes are compared
        // with.
        today = server_date_minus(dm->adoc_main, "0").date();
        add("001", "张三", "货品资料", today);
        add("002", "李四", "客户资料", today.addDays(-3));
        add("003", "王五", "采购入库", today.addDays(-8));  // before the first week shown
    }
    void add(const QString& code, const QString& name, const QString& text, QDate day) {
        exec("insert into csys_log(rq,usercode,username,ip,computer,neirong) values(?,?,?,'10.0.0.1','pc1',?)",
             {day.toString("yyyy-MM-dd") + " 10:00:00", code, name, text});
    }
    Tfrm_csys_log* open() {
        auto* w = new Tfrm_csys_log(nullptr);
        w->show();
        return w;
    }
    QStringList shown_texts() const {
        QStringList texts;
        Dataset& q = *dm->adoq_csys_log;
        for (int r = 0; r < q.recordCount(); ++r) texts << q.value(r, "neirong").toString();
        // Sorted so that the comparisons do not depend on the list's order; 客户资料 sorts before
        // 货品资料.
        texts.sort();
        return texts;
    }
    void set_box(QWidget* w, const char* name, const QString& text) { w->findChild<QLineEdit*>(name)->setText(text); }
    void query(QWidget* w) { w->findChild<QPushButton*>("btn_query")->click(); }

    QDate today;
};

TEST_P(LogViewer, ShowsTheLastWeekAndEachFilterMatchesAnywhereInItsColumn) {
    Tfrm_csys_log* w = open();
    // The range is today minus 7 through today: the row 3 days back is listed, the one 8 days back
    // is not.
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_beg")->date(), today.addDays(-7));
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_end")->date(), today);
    EXPECT_EQ(shown_texts(), QStringList({"客户资料", "货品资料"}));
    set_box(w, "edit_username", "四");
    query(w);
    EXPECT_EQ(shown_texts(), QStringList{"客户资料"});
    set_box(w, "Edit_Neirong", "'");  // a quote is text to look for, not SQL
    query(w);
    EXPECT_TRUE(shown_texts().isEmpty());
    // The user name box still holds 四, so the reset has to clear both boxes for two rows to come
    // back.
    w->findChild<QPushButton*>("btn_reset")->click();
    query(w);
    EXPECT_EQ(shown_texts(), QStringList({"客户资料", "货品资料"}));
    w->close();
}

TEST_P(LogViewer, DeleteRemovesOnlyTheRowsOnScreenAfterAskingAndLogsIt) {
    tl::ui::MessageScript script;
    Tfrm_csys_log* w = open();
    set_box(w, "edit_usercode", "001");
    query(w);
    add("001", "张三", "后来的日志", today);  // logged after the list was read
    set_box(w, "edit_usercode", "");            // changed, not queried: the screen still counts
    script.answer(false);
    trigger(w, "Action_del");
    // Three seeded rows and the late one: answering No deletes nothing and logs nothing.
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 4);
    script.answer(true);
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "真的要执行此操作吗？"}));
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong='货品资料'").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong in ('客户资料','采购入库','后来的日志')").toInt(), 3);
    // The delete's own entry starts with the number of rows removed: one, since the late row
    // shares code 001 but was not listed.
    EXPECT_EQ(scalar("select count(*) from csys_log where neirong like '删除系统日志1条%'").toInt(), 1);
    w->close();
}

TEST_P(LogViewer, DeleteWithNothingListedDeletesNothing) {
    tl::ui::MessageScript script;
    Tfrm_csys_log* w = open();
    set_box(w, "edit_usercode", "没有这个人");
    query(w);
    trigger(w, "Action_del");
    EXPECT_EQ(script.texts(), QStringList{"列表中没有日志，没有删除。"});
    EXPECT_EQ(scalar("select count(*) from csys_log").toInt(), 3);
    w->close();
}

TL_ENGINES(LogViewer);

}  // namespace tl::test
