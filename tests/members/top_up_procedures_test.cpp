// The member top-up's procedures: a top-up counts for the member and the account only
// while it is approved, numbers stay unique with many clients at once, and a top-up
// changes only in the state its procedure needs.
#include "members/members_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "shell/sign_in_context.h"
#include "support/concurrent_clients.h"

#include <QSet>
#include <atomic>

namespace tl::test {
namespace {

class TopUpProcedures : public MembersTest {};

TEST_P(TopUpProcedures, ApprovalMovesTheMembersPointsAndMoneyAndReversalTakesThemBack) {
    const QString dh = topUp(120, 500, cash);
    EXPECT_TRUE(dh.startsWith("HC20260310")) << dh.toStdString();
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(balance(cash), 0);

    call("h_chong_en", dh);
    EXPECT_EQ(points(), 120);
    EXPECT_EQ(storedValue(), 500);
    EXPECT_EQ(balance(cash), 500);
    EXPECT_EQ(scalar("select yw_kind from va_rijirep where dh=?", {dh}).toString(), "储值卡充值");

    call("h_chong_en_f", dh);
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(storedValue(), 0);
    EXPECT_EQ(balance(cash), 0);
}

// Without an account the money stays on the card and moves no account.
TEST_P(TopUpProcedures, ATopUpWithoutAnAccountMovesNoAccount) {
    call("h_chong_en", topUp(0, 80, 0));
    EXPECT_EQ(storedValue(), 80);
    EXPECT_EQ(scalar("select count(*) from va_rijirep where yw_kind='储值卡充值'").toInt(), 0);
}

TEST_P(TopUpProcedures, EachChangeNeedsItsApprovalState) {
    const QString dh = topUp(10, 10, cash);
    EXPECT_THROW(call("h_chong_en_f", dh), tl::db::DbError) << "not approved yet";
    call("h_chong_en", dh);
    struct Refused {
        const char* procedure;
        const char* reason;
    };
    for (const Refused& r : {Refused{"h_chong_en", "单据已审核。"}, Refused{"h_chong_del", "已审核单据,无法删除"}}) {
        try {
            call(r.procedure, dh);
            ADD_FAILURE() << r.procedure << " was not refused";
        } catch (const tl::db::DbError& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(r.reason))) << e.text().toStdString();
        }
    }
    EXPECT_THROW(tl::db::call(conn(), "h_chong_save",
                              {dh, "2026-03-10 09:00:00", member, 1, 1, tl::shell::cur_wid, tl::shell::cur_uid, "", 0}),
                 tl::db::DbError);
    EXPECT_EQ(points(), 10) << "the refused save changed nothing";
    call("h_chong_en_f", dh);
    call("h_chong_del", dh);
    EXPECT_EQ(scalar("select count(*) from h_chong").toInt(), 0);
}

// A closed period freezes its top-ups, approved or not: save, approval, reverse approval
// and deletion are refused and change nothing, until the close is reversed.
TEST_P(TopUpProcedures, AClosedPeriodFreezesItsTopUps) {
    const QString approved = topUp(10, 10, cash);
    call("h_chong_en", approved);
    const QString open = topUp(5, 5, cash);
    tl::db::call(conn(), "jxc_jiezhang", {"2026-03-31 23:59:59"});
    const auto refusal = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
        return QString();
    };
    // one dated in the closed period is not made after the close either
    EXPECT_EQ(refusal([&] { topUp(7, 7, cash); }), "本数据已经结帐，如要操作请进行反结帐。");
    const std::pair<const char*, QString> changes[] = {
        {"h_chong_en_f", approved}, {"h_chong_en", open}, {"h_chong_del", open}};
    for (const auto& [procedure, dh] : changes)
        EXPECT_EQ(refusal([&] { call(procedure, dh); }), "本数据已经结帐，如要操作请进行反结帐。") << procedure;
    EXPECT_EQ(refusal([&] {
                  tl::db::call(
                      conn(), "h_chong_save",
                      {open, "2026-03-10 09:00:00", member, 99, 99, tl::shell::cur_wid, tl::shell::cur_uid, "", 0});
              }),
              "本数据已经结帐，如要操作请进行反结帐。");
    EXPECT_EQ(points(), 10);
    EXPECT_EQ(scalar("select fen from h_chong where dh=?", {open}).toDouble(), 5);
    tl::db::call(conn(), "jxc_jiezhang_fan", {"2026-03-31 23:59:59"});
    call("h_chong_en_f", approved);
    EXPECT_EQ(points(), 0);
}

// A member's points and stored value never go below zero: a negative top-up takes no more
// than the member holds, and a top-up whose points or money were spent since is not
// reversed; each refusal names the top-up's amount and what the member holds.
TEST_P(TopUpProcedures, PointsAndStoredValueNeverGoBelowZero) {
    const auto refusal = [this](const char* procedure, const QString& dh) {
        try {
            call(procedure, dh);
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
        return QString();
    };
    const QString taking = topUp(-50, -30, 0);
    EXPECT_EQ(refusal("h_chong_en", taking), "会员积分不足，不能审核：本单积分-50，会员现有积分0。");
    const QString giving = topUp(60, 100, 0);
    call("h_chong_en", giving);
    call("h_chong_en", taking);
    EXPECT_EQ(refusal("h_chong_en_f", giving), "本单充值的积分已被使用，不能反审核：本单充值积分60，会员现有积分10。");
    EXPECT_EQ(refusal("h_chong_en", topUp(0, -80, 0)), "会员储值不足，不能审核：本单储值-80，会员现有储值70。");
    call("h_chong_en_f", taking);
    call("h_chong_en", topUp(-60, -90, 0));
    EXPECT_EQ(refusal("h_chong_en_f", giving), "本单充值的积分已被使用，不能反审核：本单充值积分60，会员现有积分0。");
    call("h_chong_en", topUp(60, 0, 0));
    EXPECT_EQ(refusal("h_chong_en_f", giving), "本单充值的储值已被使用，不能反审核：本单充值储值100，会员现有储值10。");
    EXPECT_EQ(points(), 60);
    EXPECT_EQ(storedValue(), 10);
}

// Values the server would store wrongly never reach the table.
TEST_P(TopUpProcedures, RefusesWhatItCannotStore) {
    const QString dh = topUp(0, 0, cash);
    const QVariantList badSaves[] = {
        {dh, "2026-03-10 09:00:00", member, "abc", 1, tl::shell::cur_wid, tl::shell::cur_uid, "", 0},
        {dh, "2026-03-10 09:00:00", member + 99, 1, 1, tl::shell::cur_wid, tl::shell::cur_uid, "", 0},
        {dh, "2026-03-10 09:00:00", member, 1, 1, tl::shell::cur_wid, tl::shell::cur_uid, "", 999},
        {dh, "no date", member, 1, 1, tl::shell::cur_wid, tl::shell::cur_uid, "", 0},
    };
    for (const QVariantList& args : badSaves)
        EXPECT_THROW(tl::db::call(conn(), "h_chong_save", args), tl::db::DbError)
            << args.value(3).toString().toStdString();
    EXPECT_EQ(scalar("select fen + je from h_chong where dh=?", {dh}).toDouble(), 0);
}

// 100 points; six clients each approve a top-up of -30 points at once: three are approved,
// the others refused, and the member keeps 10.
TEST_P(TopUpProcedures, ClientsTakingPointsAtOnceNeverTakeTheMemberBelowZero) {
    call("h_chong_en", topUp(100, 0, 0));
    const int clients = 6;
    QStringList taking;
    for (int i = 0; i < clients; ++i) taking << topUp(-30, 0, 0);
    tl::db::ConnectionSettings s = server;
    s.database = dbName;
    std::atomic<int> approved{0};
    const QStringList errors = run_concurrent_clients(s, clients, [&](tl::db::Connection& c, int client) {
        try {
            tl::db::call(c, "h_chong_en", {taking[client]});
            ++approved;
        } catch (const tl::db::DbError& e) {
            if (!e.text().startsWith(QStringLiteral("会员积分不足"))) throw;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(approved, 3);
    EXPECT_EQ(points(), 10);
}

TEST_P(TopUpProcedures, ClientsNumberingAtOnceGetDistinctNumbers) {
    tl::db::ConnectionSettings s = server;
    s.database = dbName;
    const int clients = 6;
    const int each = 5;
    const QString wid = tl::shell::cur_wid, uid = tl::shell::cur_uid;
    const QStringList errors = run_concurrent_clients(s, clients, [&](tl::db::Connection& c, int) {
        for (int i = 0; i < each; ++i)
            tl::db::in_transaction(c, [&] {
                const QString dh = tl::db::call(c, "h_chong_dh", {member, "2026-03-10 09:00:00", wid, uid, "HC"})
                                       .output("dh")
                                       .toString();
                tl::db::call(c, "h_chong_save", {dh, "2026-03-10 09:00:00", member, 1, 1, wid, uid, "", 0});
            });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("select count(distinct dh) from h_chong").toInt(), clients * each);
}

TL_ENGINES(TopUpProcedures);

}  // namespace
}  // namespace tl::test
