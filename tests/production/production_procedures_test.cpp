// The production documents' procedures, whatever the window checked: many clients issuing
// one item at once never take more than the stock; a return takes back at most what an
// approved issue gave, less earlier returns.
#include "server/production/production_kinds.h"
#include "server_documents/document_fixture.h"
#include "server_documents/issues_at_once.h"

using tl::db::call;
using tl::db::Connection;

namespace tl::test {
namespace {

class ProductionProcedures : public DocumentTest {
protected:
    // A new document of `kind` for the fixture's department and employee.
    QString numberFor(Connection& c, const QString& kind) const {
        return NamedValues{{"bmid", department}, {"sellid", employee}, {"rq", "2024-03-10 09:30:00"},
                           {"wid", 1},           {"uid", 0},           {"my_head", ""}}
            .call(c, kind + "_zhu_dh")
            .output("dh")
            .toString();
    }

    // A line of `quantity` tea at price 1, taken from the issue line `source` when given.
    NamedValues line(const tl::server::documents::DocumentKind& kind, const QString& dh, double quantity,
                     const QString& sourceDh = {}, qint64 sourceOrderid = 0) {
        QVariantHash given{{"h_sl", quantity}, {"jy_h_sl", quantity}, {"h_dj", 1},          {"jy_h_dj", 1},
                           {"h_je", quantity}, {"ht_je", quantity},   {"bmid", department}, {"sellid", employee}};
        if (!sourceDh.isEmpty()) {
            given.insert("old_dh", sourceDh);
            given.insert("orderid1", sourceOrderid);
        }
        return kindLine(kind, dh, given);
    }

    // An issue of `quantity` tea, approved unless told not to; its number and line key.
    std::pair<QString, qint64> issue(double quantity, bool approved = true) {
        const QString dh = numberFor(*conn, "jxc_ling");
        const qint64 orderid = line(tl::server::production::material_issue(), dh, quantity)
                                   .call(*conn, "jxc_ling_save")
                                   .results.value(0)
                                   .rows.value(0)
                                   .value(0)
                                   .toLongLong();
        if (approved) call(*conn, "jxc_ling_zhu_en", {dh, 0, "2024-03-10 10:00:00", 1});
        return {dh, orderid};
    }

    // A return of `quantity` taken from the issue line; the refusal of its approval.
    QString returned(const std::pair<QString, qint64>& source, double quantity) {
        const QString dh = numberFor(*conn, "jxc_ltui");
        line(tl::server::production::material_return(), dh, quantity, source.first, source.second)
            .call(*conn, "jxc_ltui_save");
        return refusal([&] { call(*conn, "jxc_ltui_zhu_en", {dh, 0, "2024-03-10 11:00:00"}); });
    }
};

// Of 5 issued, 3 come back, then 2 more; a third return of 1 finds nothing left, and an
// issue not approved gives nothing back. A refused return leaves the stock as it was.
TEST_P(ProductionProcedures, AReturnTakesBackAtMostWhatTheApprovedIssueGave) {
    posted({{tea, 10, 30}});
    const auto source = issue(5);
    EXPECT_EQ(returned(source, 3), "");
    EXPECT_EQ(returned(source, 2), "");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 10);
    EXPECT_EQ(returned(source, 1), "T01红茶的数量超过来源单据尚未退回的数量。");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 10);
    EXPECT_EQ(value("select old_sl from jxc_ling_mx where dh = ?", {source.first}), 5);
    const auto unapproved = issue(2, false);
    EXPECT_EQ(returned(unapproved, 1), QStringLiteral("来源单据“%1”未审核，不能审核。").arg(unapproved.first));
}

// Batches of 2 at 9 and 2 at 12; an issue of 4 at the system cost is priced at their
// average, 10.5. A return of 2 taken from it carries that price, as the window copies it,
// and brings 2 × 10.5 = 21 back into stock: the document and the ledger agree.
TEST_P(ProductionProcedures, AReturnBringsBackIntoStockTheValueItShows) {
    posted({{tea, 2, 18}});
    posted({{tea, 2, 24}});
    const auto source = issue(4);
    ASSERT_EQ(value("select h_dj from jxc_ling_mx where dh = ?", {source.first}), 10.5);
    const QString dh = numberFor(*conn, "jxc_ltui");
    kindLine(tl::server::production::material_return(), dh,
             {{"h_sl", 2},
              {"jy_h_sl", 2},
              {"h_dj", 10.5},
              {"jy_h_dj", 10.5},
              {"h_je", 21},
              {"ht_je", 21},
              {"bmid", department},
              {"sellid", employee},
              {"old_dh", source.first},
              {"orderid1", source.second}})
        .call(*conn, "jxc_ltui_save");
    call(*conn, "jxc_ltui_zhu_en", {dh, 0, "2024-03-10 11:00:00"});
    EXPECT_EQ(value("select h_je from jxc_ltui_mx where dh = ?", {dh}), 21);
    EXPECT_EQ(value("select sum(h_sl * h_dj) from jxc_kucun where doc_kind = 'jxc_ltui' and dh = ?", {dh}), 21);
    EXPECT_EQ(value("select sum((h_sl - h_sl_c) * h_dj) from jxc_kucun where hid = ?", {tea}), 21);
}

// 50 in stock in batches of 20 at 5 and 30 at 6; every client issues 2 at a time at the
// system cost, all at once, asking for more than there is: nothing more than the stock
// goes, and stock, batches and the lines' costs come out exact.
TEST_P(ProductionProcedures, ClientsIssuingOneItemAtOnceNeverTakeMoreThanTheStock) {
    posted({{tea, 20, 100}});
    posted({{tea, 30, 180}});
    const NamedValues plain = line(tl::server::production::material_issue(), {}, 2);
    const int issued = issue_at_once(
        settings(), GetParam() == Engine::Postgres,
        [&](Connection& c) {
            const QString dh = numberFor(c, "jxc_ling");
            NamedValues(plain).set("dh", dh).call(c, "jxc_ling_save");
            return dh;
        },
        "jxc_ling_zhu_en");
    EXPECT_EQ(issued, 50) << "the demand exceeds the stock, so all of it goes";
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 0);
    EXPECT_EQ(value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ?", {tea}), 0);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(*) from jxc_ling_zhu where bit_en = 1"), 25);
    EXPECT_EQ(value("select sum(M.h_je) from jxc_ling_mx M join jxc_ling_zhu Z on Z.dh = M.dh where Z.bit_en = 1"),
              100 + 180)
        << "each approved line priced at what it took";
}

TL_ENGINES(ProductionProcedures);

}  // namespace
}  // namespace tl::test
