// An expense's lines saved in one call (a_fykz_save_lines): each line's values as lists,
// the header's once; a refusal leaves the document as it was.
#include "money/money_fixture.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "shell/dm.h"

namespace tl::test {
namespace {

// Every test starts from a document that has its number but no lines. The ids of one expense kind
// and one income kind are at hand, the income kind serving as a line that an expense must refuse.
class OtherMoneyLines : public MoneyTest {
protected:
    void SetUp() override {
        MoneyTest::SetUp();
        if (IsSkipped()) return;
        // The lines are saved under an existing number, so the header is created first.
        dh = callNamed("a_fykz_zhu_dh",
                       {{"kid", customer}, {"rq", kTime}, {"wid", 1}, {"uid", tl::shell::cur_uid}, {"my_head", "FY"}})
                 .toString();
        // The lowest id of each sort is taken, which keeps the choice the same on every run.
        expense = scalar("select min(autoid) from zl_shzhi where bit_sh = 0").toLongLong();
        income = scalar("select min(autoid) from zl_shzhi where bit_sh = 1").toLongLong();
    }
    // The expense's lines of these kinds, amounts and 影响账户 flags; the header's fields once.
    void save(const QVariantList& kinds, const QVariantList& amounts, const QVariantList& accountFlags) {
        // The memo list takes its length from `kinds`, so a test can make `amounts` alone too
        // short and reach the check on the number of values.
        tl::db::call(*tl::shell::DM->adoc_main, "a_fykz_save_lines",
                     tl::db::NamedArgs{{"dh", dh},
                                       {"kindid", kinds},
                                       {"je", amounts},
                                       {"bmid", department},
                                       {"sellid", employee},
                                       {"memo", QVariantList(kinds.size(), "备注")},
                                       {"kid", customer},
                                       {"fp_no", "F1"},
                                       {"zhaiyao", ""},
                                       {"zhid", bank},
                                       {"fsid", method},
                                       {"yw_kind", "费用开支"},
                                       {"bit_zh", accountFlags},
                                       {"bit_lr", 1}});
    }
    // Puts the stored lines and the header's total into one string, so a single comparison covers
    // them all. A line reads kind, amount, memo, department matches, employee matches, then the
    // two flags: "E:100:备注:1:1:1:1".
    QString stored() {
        QStringList rows;
        for (const QVariantList& r :
             tl::shell::DM->adoc_main
                 ->select("select kindid, je, memo, bmid, sellid, bit_zh, bit_lr from a_fykz_mx where dh = ? "
                          "order by autoid",
                          {dh})
                 .rows)
            rows << QStringLiteral("%1:%2:%3:%4:%5:%6:%7")
                        .arg(r[0].toLongLong() == expense ? "E" : "?")
                        .arg(r[1].toDouble())
                        .arg(r[2].toString())
                        .arg(r[3].toLongLong() == department)
                        .arg(r[4].toLongLong() == employee)
                        .arg(r[5].toInt())
                        .arg(r[6].toInt());
        // The total is read from the header row, not added up here, so it shows what the procedure
        // wrote.
        return rows.join(',') + " je " + QString::number(scalar("select je from a_fykz_zhu where dh = ?", {dh}).toDouble());
    }

    QString dh;
    qint64 expense = 0, income = 0;
};

TEST_P(OtherMoneyLines, EveryLineIsStoredWithTheHeadersFieldsAndTheTotal) {
    // The flags come as a number and as the texts "False" and "True", and have to be stored as 1,
    // 0 and 1. The total is 100 + 20.5 + 0.25 = 120.75.
    save({expense, expense, expense}, {100, 20.5, 0.25}, {1, "False", "True"});
    EXPECT_EQ(stored(), "E:100:备注:1:1:1:1,E:20.5:备注:1:1:0:1,E:0.25:备注:1:1:1:1 je 120.75");
    EXPECT_EQ(scalar("select fp_no from a_fykz_zhu where dh = ?", {dh}).toString(), "F1");
}

TEST_P(OtherMoneyLines, ARefusedLineLeavesTheDocumentAsItWas) {
    // One good line is stored first, so that the refusals have something they could damage.
    save({expense}, {10}, {1});
    const QString before = stored();
    // In the first three cases line one is good and line two is refused, so a save that kept the
    // good line would show up in stored(). The last case has two kinds but one amount.
    const struct {
        QVariantList kinds, amounts;
        QString refusal;
    } cases[] = {
        {{expense, income}, {1, 2}, QStringLiteral("找不到费用类别（编号“%1”）。").arg(income)},
        {{expense, 424242}, {1, 2}, QStringLiteral("找不到费用类别（编号“424242”）。")},
        {{expense, expense}, {1, 2.00001}, QStringLiteral("je")},  // finer than the column keeps
        {{expense, expense}, {1}, QStringLiteral("保存的明细行数与参数的值个数不一致。")},
    };
    for (const auto& c : cases) {
        // Each case runs in a transaction of its own, which this test never commits.
        tl::db::Transaction t(*tl::shell::DM->adoc_main);
        try {
            save(c.kinds, c.amounts, {1, 1});
            ADD_FAILURE() << "saved: " << c.refusal.toStdString();
        } catch (const tl::db::DbError& e) {
            // Only a part of the message is compared, as the amount with too many decimals is
            // recognised just by the field name je.
            EXPECT_TRUE(e.text().contains(c.refusal)) << e.text().toStdString();
        }
    }
    // Compared once after all the cases, lines and total together.
    EXPECT_EQ(stored(), before);
}

TL_ENGINES(OtherMoneyLines);

}  // namespace
}  // namespace tl::test
