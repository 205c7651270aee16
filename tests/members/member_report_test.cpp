// The member report: its types are the rows of h_rep_set, each with the condition in place
// of its marker; a row's norq decides whether the dates and the number apply.
#include "reports/member_report.h"
#include "members/members_fixture.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QDateEdit>

namespace tl::test {
namespace {

// Seeds two card holders with one approved top-up apiece, opens the report window and compares the
// grid's rows with totals worked out by hand. SetUp gives VIP001 50 points and 300 money on 10
// March and VIP002 20 points on 12 March; the expected cards and sums rest on these amounts and
// dates. A test must put the opened window into `window` before it calls run or cards, as both
// work on it. run fills in the filters, triggers the query and hands back the cards now in the
// grid, so a refused run returns the rows of the one before.
class MemberReport : public MembersTest {
protected:
    void SetUp() override {
        MembersTest::SetUp();
        // A skip in the base SetUp only leaves that function, so without this test the seeding
        // would go on with a fixture that was not set up.
        if (IsSkipped()) return;
        tl::reports::register_member_report();
        topUpOn(member, "2026-03-10 09:00:00", 50, 300);
        exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K02', '李四', 2, 'VIP002')");
        topUpOn(scalar("select autoid from zl_qy_kehu where K_code='K02'").toLongLong(), "2026-03-12 09:00:00", 20, 0);
    }
    void topUpOn(qint64 kid, const char* rq, double fen, double je) {
        // The number carries the day: kid 7 on 10 March gives HC72026-03-10. The number filter
        // "03-12" relies on this, and a second top-up of one member on one day would get the same
        // number.
        const QString dh = "HC" + QString::number(kid) + QString::fromLatin1(rq).left(10);
        // Written straight into the table as already approved (bit_en 1) and without an account
        // (zhid 0), so no approval step runs.
        exec("insert into h_chong (dh, rq, kid, fen, je, zhid, wid, uid, bit_en) values (?, ?, ?, ?, ?, 0, 1, 1, 1)",
             {dh, rq, kid, fen, je});
    }
    // Runs the type with the filters given; the cards of its rows.
    QStringList run(const QString& type, const QDate& from, const QDate& to, const QString& number = {},
                    const QString& card = {}) {
        // Sets the text rather than an item, so a test can also type an empty or unknown type.
        control<QComboBox>(window, "combox_rep")->setEditText(type);
        control<QDateEdit>(window, "dtp_begrq")->setDate(from);
        control<QDateEdit>(window, "dtp_endrq")->setDate(to);
        // Number and card are written on every run, so an omitted argument clears what the
        // previous run left there.
        control(window, "Edit_dh")->setText(number);
        control(window, "Edit_k_shouji")->setText(card);
        trigger(window, "Action_select");
        return cards();
    }
    QStringList cards() {
        tl::db::Dataset& rows = *window->findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset();
        QStringList shown;
        for (int r = 0; r < rows.recordCount(); ++r) shown << rows.value(r, "h_code").toString();
        return shown;
    }
    QWidget* window = nullptr;
};

TEST_P(MemberReport, AnEmptyTypeRunsTheBalancesAndTheDatesApplyOnlyWhereTheRowSaysSo) {
    window = open("Tfrm_h_rep");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(control<QComboBox>(window, "combox_rep")->currentText(), "") << "the type box starts empty";
    // Read without a call to run: opening the window has already filled the grid.
    EXPECT_EQ(cards(), (QStringList{"VIP001", "VIP002"})) << "积分-结余表 at the first show";
    EXPECT_EQ(window->findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset()->value(0, "fen").toDouble(), 50);

    const QDate tenth(2026, 3, 10);
    // norq 0: neither the dates nor the number narrow; the card does.
    EXPECT_EQ(run("积分-结余表", tenth.addYears(-5), tenth.addYears(-5), "none"), (QStringList{"VIP001", "VIP002"}));
    // Part of a card number is enough: "002" finds VIP002.
    EXPECT_EQ(run("积分-结余表", tenth, tenth, {}, "002"), QStringList{"VIP002"});
    // norq 1: the dates and the number narrow too.
    EXPECT_EQ(run("储值卡充值明细", tenth, tenth), QStringList{"VIP001"});
    // The three days hold both top-ups; the number then leaves the one whose dh contains 03-12.
    EXPECT_EQ(run("储值卡充值明细", tenth, tenth.addDays(2), "03-12"), QStringList{"VIP002"});
    // An emptied box runs the balances again.
    EXPECT_EQ(run("", tenth.addYears(-5), tenth.addYears(-5)), (QStringList{"VIP001", "VIP002"}));
}

// Each member's points: what approved deliveries earned, less what approved returns gave
// back and approved exchange sales took, plus approved top-ups; the stored value is the
// money of approved top-ups. The balances add every customer's movements up at once, and
// must give what va_h_jifen gives for each one alone.
TEST_P(MemberReport, BalancesAddUpEveryKindOfMovementAsEachMembersPointsDo) {
    const qint64 other = scalar("select autoid from zl_qy_kehu where K_code='K02'").toLongLong();
    struct Movement {
        const char* header;
        const char* lines;
        const char* dh;
        qint64 kid;
        double fenKou;
        int approved;
    };
    // XS1 stands twice to give one delivery two lines. XS2 and XT2 are not approved, so their 100
    // and 9 points must not show up in any sum.
    const Movement movements[] = {
        {"jxc_xs_ck_zhu", "jxc_xs_ck_mx", "XS1", member, 30, 1}, {"jxc_xs_ck_zhu", "jxc_xs_ck_mx", "XS1", member, 12, 1},
        {"jxc_xs_ck_zhu", "jxc_xs_ck_mx", "XS2", member, 100, 0}, {"jxc_xs_ck_zhu", "jxc_xs_ck_mx", "XS3", other, 5, 1},
        {"jxc_xs_th_zhu", "jxc_xs_th_mx", "XT1", member, 7, 1},   {"jxc_xs_th_zhu", "jxc_xs_th_mx", "XT2", member, 9, 0},
        {"h_huan_zhu", "h_huan_mx", "HH1", member, 4, 1},
    };
    int orderid = 0;
    for (const Movement& m : movements) {
        // The header goes in only when its dh is not there yet, so the second XS1 entry adds just
        // a line. arg fills both %1 with the table name, and dh is bound twice, as the value and
        // for the test.
        exec(QStringLiteral("insert into %1 (dh, rq, kid, wid, uid, bit_en) select ?, '2026-03-11', ?, 1, 1, ? "
                            "where not exists (select 1 from %1 where dh = ?)")
                 .arg(m.header),
             {m.dh, m.kid, m.approved, m.dh});
        // orderid runs on across all documents, which keeps the two lines of XS1 apart as 1 and 2.
        exec(QStringLiteral("insert into %1 (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, fen_kou) "
                            "values (?, ?, 1, 1, 1, 1, 1, 1, ?)")
                 .arg(m.lines),
             {m.dh, ++orderid, m.fenKou});
    }
    // An open top-up, large enough that counting it by mistake would be plain in both points and
    // money.
    exec("insert into h_chong (dh, rq, kid, fen, je, zhid, wid, uid, bit_en) "
         "values ('HC-open', '2026-03-11', ?, 1000, 1000, 0, 1, 1, 0)",
         {member});

    window = open("Tfrm_h_rep");
    ASSERT_NE(window, nullptr);
    run("积分-结余表", QDate::currentDate(), QDate::currentDate());
    tl::db::Dataset& rows = *window->findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset();
    // Several movements must still give one row per member; the loop below also relies on exactly
    // two rows.
    ASSERT_EQ(rows.recordCount(), 2);
    const struct {
        qint64 kid;
        double fen, chongJe;
    } expected[] = {{member, 50 + 30 + 12 - 7 - 4, 300}, {other, 20 + 5, 0}};
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_DOUBLE_EQ(rows.value(r, "fen").toDouble(), expected[r].fen);
        EXPECT_DOUBLE_EQ(rows.value(r, "chong_je").toDouble(), expected[r].chongJe);
        // The view is asked for one member at a time, so a sum that mixes up members in the report
        // would differ from it.
        const auto alone = conn().select("select fen, chong_je from va_h_jifen where kid = ?", {expected[r].kid}).rows;
        EXPECT_DOUBLE_EQ(alone.value(0).value(0).toDouble(), expected[r].fen);
        EXPECT_DOUBLE_EQ(alone.value(0).value(1).toDouble(), expected[r].chongJe);
    }
}

TEST_P(MemberReport, PutsTheSameConditionInPlaceOfEveryMarker) {
    // The two markers differ in case, tiaojian and TiaoJian, and both have to be found. Quotes are
    // doubled because the query is itself a text inside the insert.
    exec(
        "insert into h_rep_set (rep, sqlstr, groupstr, frf, ini, norq) values ('两段', "
        "'select K.h_code from zl_qy_kehu K where K.h_code<>'''' tiaojian union all "
        "select K.h_code from zl_qy_kehu K where 1=1 TiaoJian', '', 'x.frf', 'h_rep_two.ini', 0)");
    window = open("Tfrm_h_rep");
    ASSERT_NE(window, nullptr);
    // union all keeps duplicates, so VIP001 comes once from each half; a half left without the
    // card condition would bring in VIP002 as well.
    EXPECT_EQ(run("两段", QDate::currentDate(), QDate::currentDate(), {}, "VIP001"), (QStringList{"VIP001", "VIP001"}));

    ScriptedMessages script;
    // An unknown type runs no query: the cards returned are still those of 两段.
    EXPECT_EQ(run("无此报表", QDate::currentDate(), QDate::currentDate()), (QStringList{"VIP001", "VIP001"}))
        << "the rows shown stay";
    EXPECT_EQ(script.texts(), QStringList{"请选择报表"});
}

TL_ENGINES(MemberReport);

}  // namespace
}  // namespace tl::test
