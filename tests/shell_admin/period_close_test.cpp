/*
 * Runs the closing dialog and its reversal on a small document table and reads the closed flags
 * back. SetUp creates the table with three documents and registers it for closing, run() puts a
 * date into a dialog and confirms it, and flags() returns bit_jz of documents 1, 2 and 3 in that
 * order. The message script is a member, so the texts of successive runs gather in one list.
 */
#include "admin_fixture.h"
#include "platform/ui/messages.h"
#include "server/shell/period_close.h"
#include "shell/admin/period_close.h"

#include <QDateEdit>
#include <QPushButton>

using namespace tl::shell;

namespace tl::test {

// A document table of a kind that registered for closing, with documents on the day
// before, the cut-off day itself (in the evening) and the day after.
class PeriodClose : public AdminWindowTest {
protected:
    void SetUp() override {
        AdminWindowTest::SetUp();
        if (IsSkipped()) return;
        exec("create table test_doc_zhu (autoid integer primary key, rq timestamp, bit_jz integer not null default 0)");
        tl::server::register_closable_table("test_doc_zhu", "rq");
        int key = 0;
        for (const char* rq : {"2024-03-09 09:00:00", "2024-03-10 23:30:00", "2024-03-11 00:00:00"})
            exec("insert into test_doc_zhu (autoid, rq) values (?, ?)", {++key, rq});
    }
    void TearDown() override {
        // The registration is not part of the test object and has to be undone here, or it would
        // outlast the test. This also runs after a skipped SetUp, which returned before
        // registering.
        tl::server::unregister_closable_table("test_doc_zhu");
        AdminWindowTest::TearDown();
    }
    QVariantList flags() {
        QVariantList v;
        for (int key : {1, 2, 3}) v << scalar("select bit_jz from test_doc_zhu where autoid=?", {key}).toInt();
        return v;
    }
    template <class Dialog>
    void run(const QDate& day, bool yes) {
        Dialog dialog(nullptr);
        dialog.template findChild<QDateEdit*>("dtp_rq")->setDate(day);
        // The answer must be queued before the click, because the question comes up while the
        // click is being handled.
        script.answer(yes);
        dialog.template findChild<QPushButton*>("btn_ok")->click();
    }
    tl::ui::MessageScript script;
};

TEST_P(PeriodClose, ClosesTheWholeCutOffDayAndTheReversalOpensItAgain) {
    Tfrm_jiezhang opened(nullptr);
    EXPECT_EQ(opened.findChild<QDateEdit*>("dtp_rq")->date(), QDate::currentDate());
    run<Tfrm_jiezhang>(QDate(2024, 3, 10), false);  // No runs nothing
    EXPECT_EQ(flags(), QVariantList({0, 0, 0}));
    run<Tfrm_jiezhang>(QDate(2024, 3, 10), true);
    // The document of 10 March 23:30 is closed and the one of 11 March 00:00 is not, so the limit
    // is the end of the chosen day and not its first moment.
    EXPECT_EQ(flags(), QVariantList({1, 1, 0}));
    run<Tfrm_jiezhang_fan>(QDate(2024, 3, 10), true);
    EXPECT_EQ(flags(), QVariantList({0, 0, 0}));
    EXPECT_EQ(script.texts(), QStringList({"真的要执行此操作吗？", "真的要执行此操作吗？", "执行成功！",
                                           "真的要执行此操作吗？", "执行成功！"}));
}

TL_ENGINES(PeriodClose);

}  // namespace tl::test
