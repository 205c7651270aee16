// The BOM and task procedures, whatever the windows checked: a line is kept once per
// goods item, a finished task is changed only with the reverse-approval right, and many
// clients numbering at once never share a number.
#include "server_documents/document_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <QSet>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {
namespace {

// Calls the numbering, save and delete procedures directly through NamedValues, so no window's
// checks run before them. Each test first draws a document number, which already inserts the
// header row, and the BOM and task tests then pass that number to the saves and deletes. Refusals
// are compared by their full message, and the tables are read back to show what was kept.
class PlanningProcedures : public DocumentTest {
protected:
    QString numberOf(Connection& c, const QString& key) const { return numberOf(c, key, operatorId()); }
    // The key picks the procedure: zl_bom calls zl_bom_zhu_dh and reads its dh output. The user id
    // comes in as an argument so that this overload touches only the connection it is given, which
    // the concurrent test relies on.
    static QString numberOf(Connection& c, const QString& key, qint64 uid) {
        return NamedValues{{"rq", "2024-03-10 09:30:00"}, {"wid", 1}, {"uid", uid}, {"my_head", ""}}
            .call(c, key + "_zhu_dh")
            .output("dh")
            .toString();
    }
    // The same lowest user id goes to the procedures and selects the role in setReverseRight; if
    // the two differed, switching the right would not affect the calls under test.
    qint64 operatorId() const { return conn->scalar("select min(autoid) from csys_user").toLongLong(); }
    QString code(qint64 hid) const { return conn->scalar("select h_code from zl_hp where autoid=?", {hid}).toString(); }

    // One call carries both the header and one line: zh_hid is the product, hid the component, and
    // finished becomes the header's bit_end.
    NamedValues taskLine(const QString& dh, qint64 hid, int finished) const {
        return NamedValues{{"dh", dh},
                           {"rq", ""},
                           {"zh_hid", service},
                           {"zh_jh_sl", 1},
                           {"zh_sj_sl", 0},
                           {"beg_rq", "2024-03-10 08:00:00"},
                           {"jhend_rq", "2024-03-12 08:00:00"},
                           {"sjend_rq", ""},
                           {"bmid", department},
                           {"sellid", employee},
                           {"zhaiyao", ""},
                           {"dd_dh", ""},
                           {"bit_end", finished},
                           {"hid", hid},
                           {"jh_sl", 2},
                           {"sj_sl", 0},
                           {"memo", ""},
                           {"uid", operatorId()}};
    }
    // The right belongs to the role, so this changes it for every user who shares the operator's
    // role.
    void setReverseRight(int on) {
        conn->exec("update csys_role set bit_shf=? where autoid=(select roleid from csys_user where autoid=?)",
                   {on, operatorId()});
    }
};

TEST_P(PlanningProcedures, BomKeepsOneLinePerComponentAndRefusesItsOwnProduct) {
    const QString dh = numberOf(*conn, "zl_bom");
    EXPECT_TRUE(dh.startsWith("BM")) << dh.toStdString();
    // The product is fixed to service, so passing service as hid makes the BOM its own material.
    const auto save = [&](qint64 hid, double quantity) {
        NamedValues{{"dh", dh}, {"hid", hid}, {"h_sl", quantity}, {"zh_h_code", code(service)}, {"zh_h_sl", 1}}.call(
            *conn, "zl_bom_save");
    };
    save(tea, 2);
    // Same number and same component: the quantity 2 is replaced by 5, neither summed to 7 nor
    // kept as a second row.
    save(tea, 5);
    EXPECT_EQ(value("select count(*) from zl_bom_mx where dh=?", {dh}), 1);
    EXPECT_EQ(value("select h_sl from zl_bom_mx where dh=?", {dh}), 5);
    EXPECT_EQ(refusal([&] { save(service, 1); }), "材料不能是产品本身。");
    EXPECT_EQ(refusal([&] {
                  NamedValues{{"dh", dh}, {"hid", tea}, {"h_sl", 1}, {"zh_h_code", "无此编码"}, {"zh_h_sl", 1}}.call(
                      *conn, "zl_bom_save");
              }),
              "产品编码不存在，请重新录入。");
    // A zh_hid of 0 with a component in mx_hid removes just that line, here the last one, and the
    // header row remains.
    NamedValues{{"zh_hid", 0}, {"mx_hid", tea}, {"dh", dh}}.call(*conn, "zl_bom_del");
    EXPECT_EQ(value("select count(*) from zl_bom_mx where dh=?", {dh}), 0);
    EXPECT_EQ(value("select count(*) from zl_bom_zhu where dh=?", {dh}), 1) << "a line delete keeps the BOM";
}

// Saved finished, the task refuses a save, a line delete and its delete until the
// operator's role may reverse approvals; then all three go through.
TEST_P(PlanningProcedures, FinishedTaskNeedsTheReverseApprovalRight) {
    setReverseRight(0);
    const QString dh = numberOf(*conn, "jxc_scrw");
    EXPECT_TRUE(dh.startsWith("SC")) << dh.toStdString();
    // This save passes with the right switched off, so the refusal depends on the task being
    // stored as finished, not on the flag being sent.
    taskLine(dh, tea, 1).call(*conn, "jxc_scrw_save");
    const QString before = state() + QString::number(value("select count(*) from jxc_scrw_mx"));
    const QString refused = QStringLiteral("生产任务单“%1”已完工，不能修改或删除。").arg(dh);
    // Sending finished as 0 does not reopen the task either.
    EXPECT_EQ(refusal([&] { taskLine(dh, tea, 0).call(*conn, "jxc_scrw_save"); }), refused);
    EXPECT_EQ(refusal([&] {
                  NamedValues{{"dh", dh}, {"hid", tea}, {"uid", operatorId()}}.call(*conn, "jxc_scrw_mx_del");
              }),
              refused);
    EXPECT_EQ(refusal([&] {
                  NamedValues{{"zh_hid", service}, {"mx_hid", 0}, {"dh", dh}, {"uid", operatorId()}}.call(
                      *conn, "jxc_scrw_del");
              }),
              refused);
    // Compared after all three refusals, so a refused call that had still written something would
    // show here.
    EXPECT_EQ(state() + QString::number(value("select count(*) from jxc_scrw_mx")), before);

    setReverseRight(1);
    taskLine(dh, tea, 0).call(*conn, "jxc_scrw_save");
    EXPECT_EQ(value("select bit_end from jxc_scrw_zhu where dh=?", {dh}), 0);
    // The reverse of the BOM's line delete: the product in zh_hid with mx_hid 0 removes the header
    // and its lines.
    NamedValues{{"zh_hid", service}, {"mx_hid", 0}, {"dh", dh}, {"uid", operatorId()}}.call(*conn, "jxc_scrw_del");
    EXPECT_EQ(value("select count(*) from jxc_scrw_zhu where dh=?", {dh}), 0);
    EXPECT_EQ(value("select count(*) from jxc_scrw_mx where dh=?", {dh}), 0);
}

TEST_P(PlanningProcedures, ConcurrentClientsNeverShareANumber) {
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    QMutex lock;
    QStringList numbers;
    // Read once before the clients start, because operatorId() queries the fixture's own
    // connection.
    const qint64 uid = operatorId();
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int client) {
        // Odd clients number BOMs and even ones tasks, so 4 clients make two of each and compete
        // within both sequences.
        const QString dh = numberOf(c, client % 2 ? "zl_bom" : "jxc_scrw", uid);
        // Taken only after the number is drawn: it guards the shared list without making the
        // procedure calls wait for each other.
        QMutexLocker hold(&lock);
        numbers << dh;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Duplicates collapse in the set, so one shared number among 4 clients would leave 3.
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), clients);
    EXPECT_EQ(value("select count(*) from zl_bom_zhu") + value("select count(*) from jxc_scrw_zhu"), clients);
}

TL_ENGINES(PlanningProcedures);

}  // namespace
}  // namespace tl::test
