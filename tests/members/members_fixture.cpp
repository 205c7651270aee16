/*
 * Prepares a database with one member and gives the top-up tests short helpers over stored
 * procedures and views. SetUp builds on the master-data fixture and leaves the ids of the member
 * and the cash account in `member` and `cash`, which later queries and calls rely on. Top-ups are
 * written through procedures, and their effect is read back from views rather than from the tables
 * written.
 */
#include "members/members_fixture.h"

#include "members/dm_h.h"
#include "members/register_members.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/shipped_files.h"

#include <QDir>

namespace tl::test {

void MembersTest::SetUp() {
    MasterDataTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked again
    // here.
    if (IsSkipped()) return;
    QDir(tl::os::program_dir()).mkpath("set");
    copy_beside_program("set/h_chong.ini");
    copy_beside_program("set/h_brith.ini");
    copy_beside_program("pic/load.jpg");  // the busy picture the member report shows
    new tl::members::TDM_H(tl::shell::DM);
    tl::members::register_members();
    exec(
        "insert into zl_qy_kehu (K_code, K_name, qyid, H_code, H_kind, K_shouji, h_brith) "
        "values ('K01', '张三', 2, 'VIP001', '储值卡', '13800001111', ?)",
        {birthday.toString("yyyy-MM-dd") + " 00:00:00"});
    // The insert names no autoid, so the key is read back by the customer code.
    member = scalar("select autoid from zl_qy_kehu where K_code='K01'").toLongLong();
    cash = scalar("select autoid from zl_zhanghu where name='现金'").toLongLong();
}

void MembersTest::TearDown() {
    MasterDataTest::TearDown();
    tl::shell::clear_window_registry();
}

tl::db::Connection& MembersTest::conn() { return *tl::shell::DM->adoc_main; }

QWidget* MembersTest::open(const char* windowClass) {
    return tl::shell::open_registered_window(QString::fromLatin1(windowClass), nullptr);
}

void MembersTest::writeBaseQuery(const QString& fileName, const QString& sql) {
    tl::ui::IniFile ini(tl::os::beside_program("set/" + fileName));
    // Dropping the whole section first leaves sql_1 as its only entry.
    ini.eraseSection("sql");
    ini.writeString("sql", "sql_1", sql);
}

// The fixed date gives numbers starting HC20260310. Points and money count only after h_chong_en
// is called with the returned number.
QString MembersTest::topUp(double fen, double je, qint64 zhid) {
    const QString rq = QStringLiteral("2026-03-10 09:00:00");
    QString dh;
    tl::db::in_transaction(conn(), [&] {
        dh = tl::db::call(conn(), "h_chong_dh", {member, rq, tl::shell::cur_wid, tl::shell::cur_uid, "HC"})
                 .output("dh")
                 .toString();
        tl::db::call(conn(), "h_chong_save",
                     {dh, rq, member, fen, je, tl::shell::cur_wid, tl::shell::cur_uid, "", zhid});
    });
    return dh;
}

void MembersTest::call(const char* procedure, const QString& dh) { tl::db::call(conn(), procedure, {dh}); }

double MembersTest::points() { return scalar("select fen from va_h_jifen where kid=?", {member}).toDouble(); }

double MembersTest::storedValue() { return scalar("select chong_je from va_h_jifen where kid=?", {member}).toDouble(); }

// Money in minus money out; coalesce turns the null sum of an account without movements into 0.
double MembersTest::balance(qint64 zhid) {
    return scalar("select coalesce(sum(je_r - je_c), 0) from va_rijirep where zhid=?", {zhid}).toDouble();
}

}  // namespace tl::test
