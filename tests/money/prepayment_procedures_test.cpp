// The prepayment and advance procedures: what they refuse leaves the document as it was,
// and an approval taken back stays within the open period.
#include "money/money_fixture.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "shell/dm.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

// A supplier's prepayments (jxc_cg_yf) or a customer's advances (jxc_xs_ys).
struct Side {
    // Stem of the procedure and table names: jxc_cg_yf gives jxc_cg_yf_zhu_dh, jxc_cg_yf_save,
    // jxc_cg_yf_zhu_en and the table jxc_cg_yf_zhu.
    const char* key;
    // Passed as my_head when a number is drawn; the number then starts with it, as in CY20260310.
    const char* prefix;
    // Chooses which fixture partner the documents belong to, see partner().
    bool customer;
};
const Side kPrepayment{"jxc_cg_yf", "CY", false};
const Side kAdvance{"jxc_xs_ys", "XS", true};

class PrepaymentProcedures : public MoneyTest {
protected:
    // A saved, unapproved prepayment of 500 to the supplier (or advance from the customer)
    // through the bank.
    QString savedPrepayment(const Side& side = kPrepayment) {
        // Drawing the number already stores the document's row; the save that follows fills in the
        // amount, account and method under that number.
        const QString dh = callNamed(QString(side.key) + "_zhu_dh", {{"kid", partner(side)},
                                                                     {"rq", kTime},
                                                                     {"wid", 1},
                                                                     {"uid", tl::shell::cur_uid},
                                                                     {"my_head", side.prefix}})
                               .toString();
        save(dh, {}, side);
        return dh;
    }
    // Saves the document with valid defaults, of which `changes` replaces some. {{"je", -20}}
    // still sends period 202603, the side's own partner, the bank and the method. Only the five
    // keys of `v` can be changed: an entry for rq or zhaiyao would be ignored, because those two
    // are passed as constants.
    void save(const QString& dh, const QVariantMap& changes, const Side& side = kPrepayment) {
        QVariantMap v{{"rq_ym", "202603"}, {"kid", partner(side)}, {"je", 500}, {"zhid", bank}, {"fsid", method}};
        // Inserting a map overwrites the keys both hold, so this must come after the defaults are
        // set.
        v.insert(changes);
        callNamed(QString(side.key) + "_save", {{"dh", dh},
                                                {"rq", kTime},
                                                {"rq_ym", v["rq_ym"]},
                                                {"kid", v["kid"]},
                                                {"zhaiyao", "订金"},
                                                {"je", v["je"]},
                                                {"zhid", v["zhid"]},
                                                {"fsid", v["fsid"]}});
    }
    qint64 partner(const Side& side) const { return side.customer ? customer : supplier; }
    // The stored fields as text, so two snapshots compare equal whatever numeric type the driver
    // returns. The table name is fixed, so this serves prepayments only, not advances. A missing
    // row gives six empty strings, which differ from any saved document.
    QVariantList row(const QString& dh) {
        const QString sql = "select kid, je, zhid, fsid, rq_ym, bit_en from jxc_cg_yf_zhu where dh=?";
        QVariantList values;
        for (int c = 0; c < 6; ++c)
            values << tl::shell::DM->adoc_main->select(sql, {dh}).rows.value(0).value(c).toString();
        return values;
    }
};

TEST_P(PrepaymentProcedures, NumbersWithThePrefixAndKeepsTheFields) {
    const QString dh = savedPrepayment();
    EXPECT_TRUE(dh.startsWith("CY20260310")) << dh.toStdString();
    // In the column order of row(): partner, amount, account, method, period, approval flag. The
    // flag is 0 because saving does not approve.
    EXPECT_EQ(row(dh), (QVariantList{QString::number(supplier), "500", QString::number(bank), QString::number(method),
                                     "202603", "0"}));
    save(dh, {{"je", -20}});  // a refund is typed as a negative amount
    EXPECT_EQ(scalar("select je from jxc_cg_yf_zhu where dh=?", {dh}).toDouble(), -20);
}

// Each refused save names its reason and changes nothing; an unknown partner is never 0.
TEST_P(PrepaymentProcedures, RefusedSavesChangeNothing) {
    const QString dh = savedPrepayment();
    // Taken once, before the first refusal. The cases all work on this one document, so a change
    // that slipped through in one would also show in those after it.
    const QVariantList before = row(dh);
    // Each case spoils a single field and leaves the other defaults valid, so the reason given can
    // only come from that field. The id supplier + customer + 100 lies above both fixture ids and
    // so matches neither of them.
    const struct {
        const char* what;
        QVariantMap change;
        QString reason;
    } cases[] = {
        {"no partner", {{"kid", 0}}, "供应商"},
        {"unknown supplier", {{"kid", supplier + customer + 100}}, "供应商"},
        {"unknown account", {{"zhid", 999}}, "账户"},
        {"unknown method", {{"fsid", 999}}, "方式"},
        {"year only", {{"rq_ym", "2026"}}, "终止帐月格式为yyyymm格式！"},
        {"month 13", {{"rq_ym", "202613"}}, "终止帐月格式为yyyymm格式！"},
    };
    for (const auto& c : cases) {
        try {
            save(dh, c.change);
            // Records the failure without leaving the loop, so the row is still compared and the
            // remaining cases still run.
            ADD_FAILURE() << c.what << " was saved";
        } catch (const tl::db::DbError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.reason)) << c.what << ": " << e.what();
        }
        EXPECT_EQ(row(dh), before) << c.what;
    }
}

TEST_P(PrepaymentProcedures, AnApprovedDocumentIsNeitherSavedNorDeletedUntilReversed) {
    const QString dh = savedPrepayment();
    callNamed("jxc_cg_yf_zhu_en", {{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
    // While approved, the document refuses a save, a deletion and a second approval alike. The
    // amount is read afterwards to show that the refused save did not turn 500 into 1.
    EXPECT_THROW(save(dh, {{"je", 1}}), tl::db::DbError);
    EXPECT_THROW(callNamed("jxc_cg_yf_zhu_del", {{"dh", dh}}), tl::db::DbError);
    EXPECT_THROW(callNamed("jxc_cg_yf_zhu_en", {{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}}),
                 tl::db::DbError);
    EXPECT_EQ(scalar("select je from jxc_cg_yf_zhu where dh=?", {dh}).toDouble(), 500);

    // Reversal works once. The second attempt is refused because the document is no longer
    // approved, and only in that state does the deletion below go through.
    callNamed("jxc_cg_yf_zhu_en_f", {{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
    EXPECT_THROW(callNamed("jxc_cg_yf_zhu_en_f", {{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}}),
                 tl::db::DbError);
    callNamed("jxc_cg_yf_zhu_del", {{"dh", dh}});
    EXPECT_EQ(scalar("select count(*) from jxc_cg_yf_zhu").toInt(), 0);
}

// What was paid ahead never goes below zero: a refund (a negative prepayment or advance) is
// approved only while the partner's prepayments (advances) cover it, and its refusal names
// both amounts, and what was paid ahead as the partner's side calls it.
TEST_P(PrepaymentProcedures, ARefundTakesNoMoreThanWasPaidAhead) {
    // Returns the refusal's text, or an empty string when the approval went through, so both
    // outcomes can be checked with a plain comparison.
    const auto approve = [&](const Side& side, const QString& dh) {
        try {
            callNamed(QString(side.key) + "_zhu_en", {{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
        return QString();
    };
    const struct {
        const Side& side;
        QString refused;
    } cases[] = {
        {kPrepayment, "预付款余额不足，不能审核：本单金额-50，供应商现有预付款余额0。"},
        {kAdvance, "预收款余额不足，不能审核：本单金额-50，客户现有预收款余额0。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side.key);
        const QString refund = savedPrepayment(c.side);
        // Overwrites the 500 from savedPrepayment(). With nothing approved for this partner yet,
        // the balance is 0 and cannot cover 50.
        save(refund, {{"je", -50}}, c.side);
        EXPECT_EQ(approve(c.side, refund), c.refused);
        EXPECT_EQ(scalar(QString("select bit_en from %1_zhu where dh=?").arg(c.side.key), {refund}).toInt(), 0);
        const QString paid = savedPrepayment(c.side);
        save(paid, {{"je", 100}}, c.side);
        EXPECT_EQ(approve(c.side, paid), "");
        // The same refund, unchanged, now passes: the approved 100 covers its 50 and leaves 50
        // paid ahead.
        EXPECT_EQ(approve(c.side, refund), "");
    }
}

// The period close freezes prepayments and advances like every other document.
TEST_P(PrepaymentProcedures, TheApprovalOfAClosedPeriodIsNotTakenBack) {
    const QString dh = savedPrepayment();
    const QString advance =
        callNamed("jxc_xs_ys_zhu_dh",
                  {{"kid", customer}, {"rq", kTime}, {"wid", 1}, {"uid", tl::shell::cur_uid}, {"my_head", "XS"}})
            .toString();
    callNamed("jxc_xs_ys_save", {{"dh", advance},
                                 {"rq", kTime},
                                 {"rq_ym", "202603"},
                                 {"kid", customer},
                                 {"zhaiyao", ""},
                                 {"je", 300},
                                 {"zhid", cash},
                                 {"fsid", method}});
    // Both must be approved before the close, since the test is about taking back an approval that
    // already stands.
    for (const QString& procedure : {QString("jxc_cg_yf_zhu_en"), QString("jxc_xs_ys_zhu_en")})
        callNamed(procedure,
                  {{"dh", procedure.startsWith("jxc_cg") ? dh : advance}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
    // Closes up to the last second of March 2026, which takes in both documents of period 202603.
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_jiezhang", {"2026-03-31 23:59:59"});

    for (const auto& [procedure, number] :
         {std::pair{QString("jxc_cg_yf_zhu_en_f"), dh}, std::pair{QString("jxc_xs_ys_zhu_en_f"), advance}}) {
        try {
            callNamed(procedure, {{"dh", number}, {"uid", tl::shell::cur_uid}, {"rq", kTime}});
            ADD_FAILURE() << procedure.toStdString() << " reversed a closed document";
        } catch (const tl::db::DbError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("本数据已经结帐")) << e.what();
        }
    }
    // The refused reversal must also leave the flag alone, not merely report an error.
    EXPECT_EQ(scalar("select bit_en from jxc_xs_ys_zhu where dh=?", {advance}).toInt(), 1);
}

TL_ENGINES(PrepaymentProcedures);

}  // namespace
}  // namespace tl::test
