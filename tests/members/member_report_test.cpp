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

class MemberReport : public MembersTest {
protected:
    void SetUp() override {
        MembersTest::SetUp();
        if (IsSkipped()) return;
        tl::reports::register_member_report();
        topUpOn(member, "2026-03-10 09:00:00", 50, 300);
        exec("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) values ('K02', '李四', 2, 'VIP002')");
        topUpOn(scalar("select autoid from zl_qy_kehu where K_code='K02'").toLongLong(), "2026-03-12 09:00:00", 20, 0);
    }
    void topUpOn(qint64 kid, const char* rq, double fen, double je) {
        const QString dh = "HC" + QString::number(kid) + QString::fromLatin1(rq).left(10);
        exec("insert into h_chong (dh, rq, kid, fen, je, zhid, wid, uid, bit_en) values (?, ?, ?, ?, ?, 0, 1, 1, 1)",
             {dh, rq, kid, fen, je});
    }
    // Runs the type with the filters given; the cards of its rows.
    QStringList run(const QString& type, const QDate& from, const QDate& to, const QString& number = {},
                    const QString& card = {}) {
        control<QComboBox>(window, "combox_rep")->setEditText(type);
        control<QDateEdit>(window, "dtp_begrq")->setDate(from);
        control<QDateEdit>(window, "dtp_endrq")->setDate(to);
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
    EXPECT_EQ(cards(), (QStringList{"VIP001", "VIP002"})) << "积分-结余表 at the first show";
    EXPECT_EQ(window->findChild<tl::ui::DataGrid*>("DBGridEh1")->dataset()->value(0, "fen").toDouble(), 50);

    const QDate tenth(2026, 3, 10);
    // norq 0: neither the dates nor the number narrow; the card does.
    EXPECT_EQ(run("积分-结余表", tenth.addYears(-5), tenth.addYears(-5), "none"), (QStringList{"VIP001", "VIP002"}));
    EXPECT_EQ(run("积分-结余表", tenth, tenth, {}, "002"), QStringList{"VIP002"});
    // norq 1: the dates and the number narrow too.
    EXPECT_EQ(run("储值卡充值明细", tenth, tenth), QStringList{"VIP001"});
    EXPECT_EQ(run("储值卡充值明细", tenth, tenth.addDays(2), "03-12"), QStringList{"VIP002"});
    // An emptied box runs the balances again.
    EXPECT_EQ(run("", tenth.addYears(-5), tenth.addYears(-5)), (QStringList{"VIP001", "VIP002"}));
}

TEST_P(MemberReport, PutsTheSameConditionInPlaceOfEveryMarker) {
    exec(
        "insert into h_rep_set (rep, sqlstr, groupstr, frf, ini, norq) values ('两段', "
        "'select K.h_code from zl_qy_kehu K where K.h_code<>'''' tiaojian union all "
        "select K.h_code from zl_qy_kehu K where 1=1 TiaoJian', '', 'x.frf', 'h_rep_two.ini', 0)");
    window = open("Tfrm_h_rep");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(run("两段", QDate::currentDate(), QDate::currentDate(), {}, "VIP001"), (QStringList{"VIP001", "VIP001"}));

    ScriptedMessages script;
    EXPECT_EQ(run("无此报表", QDate::currentDate(), QDate::currentDate()), (QStringList{"VIP001", "VIP001"}))
        << "the rows shown stay";
    EXPECT_EQ(script.texts(), QStringList{"请选择报表"});
}

TL_ENGINES(MemberReport);

}  // namespace
}  // namespace tl::test
