// The other issue's procedures: a reason is required whatever the window checked, and many
// clients issuing one item at once never take more than the stock, at the batches' cost.
#include "platform/db/named_call.h"
#include "server_documents/document_fixture.h"
#include "server_documents/issues_at_once.h"

using tl::db::call;
using tl::db::Connection;
using tl::db::NamedArgs;

namespace tl::test {
namespace {

const QString kIssue = QStringLiteral("jxc_qtchu");

class InOutProcedures : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        if (IsSkipped()) return;
        issueKind = conn->scalar("select autoid from zl_churu where name = '其他出库'").toLongLong();
    }

    QString number(Connection& c, const QString& reason) const {
        return call(c, kIssue + "_zhu_dh",
                    NamedArgs{{"zhaiyao", reason},
                              {"churuid", issueKind},
                              {"bmid", department},
                              {"sellid", employee},
                              {"rq", "2024-03-10 09:30:00"},
                              {"wid", 1},
                              {"uid", 0},
                              {"my_head", "QC"}})
            .output("dh")
            .toString();
    }

    // One line of `quantity` of tea at the typed price 1, for `reason`.
    void saveLine(Connection& c, const QString& dh, double quantity, const QString& reason = "报损") const {
        call(c, kIssue + "_save",
             NamedArgs{{"dh", dh},
                       {"ckid", store},
                       {"hid", tea},
                       {"hkid", attribute},
                       {"jy_hjid", unit},
                       {"h_dj_zl", 0},
                       {"h_dj", 1},
                       {"h_sl", quantity},
                       {"h_je", quantity},
                       {"ht_je", quantity},
                       {"h_memo", ""},
                       {"h_pihao", ""},
                       {"h_scrq", ""},
                       {"h_yxrq", ""},
                       {"rq", "2024-03-10 09:30:00"},
                       {"bmid", department},
                       {"sellid", employee},
                       {"zhaiyao", reason},
                       {"yw_kind", "其他出库"},
                       {"jy_h_bv", 1},
                       {"jy_h_dj", 1},
                       {"jy_h_sl", quantity},
                       {"canshua", 0},
                       {"canshub", 0},
                       {"canshuc", 0},
                       {"canshud", 0},
                       {"canshue", 0},
                       {"canshuf", 0},
                       {"orderid", ""},
                       {"canshu_kong", ""},
                       {"churuid", issueKind}});
    }

    qint64 issueKind = 0;
};

// No line is stored without a reason, whatever the window checked; the department and the
// employee of the header are every line's too.
TEST_P(InOutProcedures, RefusesALineWithoutAReason) {
    const QString dh = number(*conn, "报损");
    EXPECT_TRUE(dh.startsWith("QC")) << dh.toStdString();
    EXPECT_EQ(refusal([&] { saveLine(*conn, dh, 2, ""); }), "原因/摘要不能为空。");
    EXPECT_EQ(value("select count(*) from jxc_qtchu_mx"), 0);
    saveLine(*conn, dh, 2);
    EXPECT_EQ(value("select bmid from jxc_qtchu_mx where dh = ?", {dh}), double(department))
        << "the line names the header's";
    EXPECT_EQ(value("select sellid from jxc_qtchu_zhu where dh = ?", {dh}), double(employee));
}

// 50 in stock in batches of 20 at 5 and 30 at 6; every client issues 2 at a time at the
// system cost, all at once, asking for more than there is: each approval takes what the
// stock still holds or is refused for the shortage. Nothing more than the stock goes, and
// stock, batches and the lines' costs come out exact.
TEST_P(InOutProcedures, ClientsIssuingOneItemAtOnceNeverTakeMoreThanTheStock) {
    posted({{tea, 20, 100}});
    posted({{tea, 30, 180}});
    const int issued = issue_at_once(
        settings(), GetParam() == Engine::Postgres,
        [&](Connection& c) {
            const QString dh = number(c, "报损");
            saveLine(c, dh, 2);
            return dh;
        },
        kIssue + "_zhu_en");
    EXPECT_EQ(issued, 50) << "the demand exceeds the stock, so all of it goes";
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 0);
    EXPECT_EQ(value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ?", {tea}), 0);
    EXPECT_EQ(value("select sum(h_sl_c) from jxc_kucun"), 50);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(*) from jxc_qtchu_zhu where bit_en = 1"), 25);
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where doc_kind = ?", {kIssue}), 100 + 180);
    EXPECT_EQ(value("select sum(M.h_je) from jxc_qtchu_mx M join jxc_qtchu_zhu Z on Z.dh = M.dh where Z.bit_en = 1"),
              100 + 180)
        << "each approved line priced at what it took";
    EXPECT_EQ(value("select count(*) from jxc_qtchu_mx M join jxc_qtchu_zhu Z on Z.dh = M.dh where Z.bit_en = 0 and "
                    "M.h_je <> 2"),
              0)
        << "a refused issue keeps its typed price";
}

TL_ENGINES(InOutProcedures);

}  // namespace
}  // namespace tl::test
