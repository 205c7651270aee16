// The assembly template's and document's procedures, whatever the window checked: approval
// posts both sets of stored lines only when their amounts are equal to the 4 places they
// are stored with; goods kept by S/N or size-colour never enter either set; many clients
// assembling from one component never take more than its stock.
#include "server/assembly/assembly_kinds.h"
#include "server_documents/document_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>

using tl::db::call;
using tl::db::Connection;
using tl::server::assembly::AssemblyKind;
using tl::server::documents::DocumentKind;

namespace tl::test {
namespace {

const QString kUnequal = QStringLiteral("入货和出货双方金额不相等，不能审核。");
const QString kTime = QStringLiteral("2024-03-10 10:00:00");

class AssemblyProcedures : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        if (IsSkipped()) return;
        conn->exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_sell) values "
            "('P01', '礼盒', 1, 1, 1, 1, 0)");
        box = conn->scalar("select autoid from zl_hp where h_code = 'P01'").toLongLong();
    }

    // A new document of `kind` for the fixture's department and employee.
    QString numberFor(Connection& c, const AssemblyKind& kind) const {
        return NamedValues{{"bmid", department}, {"sellid", employee}, {"rq", "2024-03-10 09:30:00"},
                           {"wid", 1},           {"uid", 0},           {"my_head", ""}}
            .call(c, kind.incoming.procedure("_zhu_dh"))
            .output("dh")
            .toString();
    }

    // One line of `set`: `quantity` of `hid` for `amount`.
    NamedValues line(const DocumentKind& set, const QString& dh, qint64 hid, double quantity, double amount) {
        const double price = quantity != 0 ? amount / quantity : 0;
        return kindLine(set, dh,
                        {{"hid", hid},
                         {"h_sl", quantity},
                         {"jy_h_sl", quantity},
                         {"h_dj", price},
                         {"jy_h_dj", price},
                         {"h_je", amount},
                         {"ht_je", amount},
                         {"bmid", department},
                         {"sellid", employee},
                         {"ckid", store}});
    }

    struct Goods {
        qint64 hid;
        double quantity, amount;
    };

    // A document of `kind` with these incoming and outgoing lines, saved in one transaction.
    QString saved(const AssemblyKind& kind, const QVector<Goods>& in, const QVector<Goods>& out) {
        QString dh;
        tl::db::in_transaction(*conn, [&] {
            dh = numberFor(*conn, kind);
            for (const Goods& g : in)
                line(kind.incoming, dh, g.hid, g.quantity, g.amount).call(*conn, kind.incoming.lineProcedure("_save"));
            for (const Goods& g : out)
                line(kind.outgoing, dh, g.hid, g.quantity, g.amount).call(*conn, kind.outgoing.lineProcedure("_save"));
        });
        return dh;
    }

    QString approval(Connection& c, const AssemblyKind& kind, const QString& dh) {
        return refusal([&] { call(c, kind.incoming.procedure("_zhu_en"), {dh, 0, kTime}); });
    }
    QString approval(const AssemblyKind& kind, const QString& dh) { return approval(*conn, kind, dh); }

    qint64 box = 0;  // the product assembled from tea
};

// Stored amounts are compared as stored: 100 against 40 + 60, or against a split whose
// remainder sits on the last line, is equal; three equal thirds of 100 are not, nor is an
// outgoing side a cent short. A refused approval leaves the template as it was.
TEST_P(AssemblyProcedures, ApprovalNeedsEqualStoredAmountsOnBothSides) {
    const AssemblyKind templ = tl::server::assembly::assembly_template();
    const struct {
        QVector<double> outgoing;
        QString refusal;
    } cases[] = {
        {{40, 60}, ""},
        {{33.3333, 33.3333, 33.3334}, ""},
        {{33.3333, 33.3333, 33.3333}, kUnequal},
        {{40, 59.99}, kUnequal},
    };
    for (const auto& c : cases) {
        QVector<Goods> out;
        for (double amount : c.outgoing) out.append({tea, 1, amount});
        const QString dh = saved(templ, {{box, 1, 100}}, out);
        EXPECT_EQ(approval(templ, dh), c.refusal) << c.outgoing.size();
        EXPECT_EQ(value("select bit_en from jxc_zuchai_mb_zhu where dh = ?", {dh}), c.refusal.isEmpty() ? 1 : 0);
        EXPECT_EQ(value("select ys_je from jxc_zuchai_mb_zhu where dh = ?", {dh}), 100) << "the incoming amount";
    }
    EXPECT_EQ(value("select count(*) from jxc_kucun"), 0) << "a template moves no stock";
}

// The incoming goods become batches at their own amounts: an incoming line of -25, though
// the outgoing side balances it, is refused, and nothing moves.
TEST_P(AssemblyProcedures, AnIncomingLineOfNegativeAmountIsRefused) {
    const AssemblyKind doc = tl::server::assembly::assembly_document();
    posted({{tea, 10, 30}});
    const QString dh = saved(doc, {{box, 1, -25}}, {{tea, 1, -25}});
    EXPECT_EQ(approval(doc, dh), QStringLiteral("第1行货品“P01礼盒”的金额为负数，不能审核。"));
    EXPECT_EQ(value("select bit_en from jxc_zuchai_zhu where dh = ?", {dh}), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 10);
    EXPECT_EQ(value("select count(*) from jxc_kucun where hid = ?", {box}), 0);
}

// Goods kept by size and colour or by S/N are refused by both sets of both kinds, and the
// refused line is not stored.
TEST_P(AssemblyProcedures, GoodsKeptBySizeColourOrSerialNumberAreRefusedInBothSets) {
    const QString sizeColour = QStringLiteral("此货品为颜色尺码类，无法进行组装拆分");
    const QString serial = QStringLiteral("此货品为S/N类，无法进行组装拆分");
    for (const auto& [flag, refused] : {std::pair{"bit_cc", sizeColour}, std::pair{"bit_xlh", serial}}) {
        conn->exec("update zl_hp set bit_cc = ?, bit_xlh = ? where autoid = ?",
                   {flag == QLatin1String("bit_cc") ? 1 : 0, flag == QLatin1String("bit_xlh") ? 1 : 0, box});
        for (const AssemblyKind& kind :
             {tl::server::assembly::assembly_template(), tl::server::assembly::assembly_document()}) {
            const QString dh = numberFor(*conn, kind);
            for (const DocumentKind* set : {&kind.incoming, &kind.outgoing}) {
                EXPECT_EQ(refusal([&] { line(*set, dh, box, 1, 10).call(*conn, set->lineProcedure("_save")); }),
                          refused)
                    << set->lines().toStdString();
                EXPECT_EQ(value("select count(*) from " + set->lines()), 0);
            }
        }
    }
}

// 10 tea in stock at 3; a box made of 4 tea for 12 and approved: the box is a batch at 12,
// the tea leaves at its batch cost. Once a box is issued the reverse is refused; the
// issue reversed, the assembly is reversed and stock is as before.
TEST_P(AssemblyProcedures, ApprovalMovesBothSetsAtBatchCostAndReverseWaitsForTheIncomingBatches) {
    const AssemblyKind doc = tl::server::assembly::assembly_document();
    posted({{tea, 10, 30}});
    const QString before = state();
    const QString dh = saved(doc, {{box, 1, 12}}, {{tea, 4, 12}});
    ASSERT_EQ(approval(doc, dh), "");
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 6);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {box}), 1);
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh where doc_kind = 'jxc_zuchai' and dh = ?", {dh}), 12)
        << "the tea left at the cost of its batch";
    EXPECT_EQ(value("select h_dj from jxc_kucun where hid = ?", {box}), 12);
    EXPECT_EQ(value("select count(*) from jxc_zuchai_zeng_mx where dh = ? and picino is not null", {dh}), 1);

    const QString issue = posted({{box, 1, 20}}, kReturnKind);
    EXPECT_EQ(refusal([&] {
                  call(*conn, "jxc_zuchai_zhu_en_f", {dh, 0, kTime});
              }),
              QStringLiteral("本数据已经被销售，无法反审核。"));
    EXPECT_EQ(value("select bit_en from jxc_zuchai_zhu where dh = ?", {dh}), 1);
    reverse(issue, kReturnKind);
    call(*conn, "jxc_zuchai_zhu_en_f", {dh, 0, kTime});
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 10);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {box}), 0);
    call(*conn, "jxc_zuchai_zhu_del", {dh});
    EXPECT_EQ(value("select count(*) from vjxc_zuchai_mx"), 0) << "both sets go with the document";
    call(*conn, "jxc_cg_th_zhu_del", {issue});
    EXPECT_EQ(state(), before);
}

// The period close freezes a template dated in it as it freezes the documents: its reverse
// approval, and any other change, is refused in the closed-period words until the close is
// reversed.
TEST_P(AssemblyProcedures, AClosedPeriodFreezesItsTemplatesAndDocuments) {
    const QString closed = QStringLiteral("本数据已经结帐，如要操作请进行反结帐。");
    posted({{tea, 10, 30}});
    for (const AssemblyKind& kind :
         {tl::server::assembly::assembly_template(), tl::server::assembly::assembly_document()}) {
        const QString key = kind.incoming.key;
        const QString dh = saved(kind, {{box, 1, 12}}, {{tea, 4, 12}});
        ASSERT_EQ(approval(kind, dh), "") << key.toStdString();
        call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"});
        EXPECT_EQ(value("select bit_jz from " + kind.incoming.header() + " where dh = ?", {dh}), 1)
            << key.toStdString();
        EXPECT_EQ(refusal([&] {
                      call(*conn, kind.incoming.procedure("_zhu_en_f"), {dh, 0, kTime});
                  }),
                  closed)
            << key.toStdString();
        EXPECT_EQ(refusal([&] { call(*conn, kind.incoming.procedure("_zhu_del"), {dh}); }), closed)
            << key.toStdString();
        EXPECT_EQ(value("select bit_en from " + kind.incoming.header() + " where dh = ?", {dh}), 1)
            << key.toStdString();
        call(*conn, "jxc_jiezhang_fan", {"2024-03-10 23:59:59"});
        EXPECT_EQ(refusal([&] {
                      call(*conn, kind.incoming.procedure("_zhu_en_f"), {dh, 0, kTime});
                  }),
                  "")
            << key.toStdString();
    }
}

// 30 tea in stock; every client assembles boxes of 2 tea, all at once, asking for more
// than there is: exactly the stock is used, never more.
TEST_P(AssemblyProcedures, ClientsAssemblingFromOneComponentNeverTakeMoreThanItsStock) {
    const AssemblyKind doc = tl::server::assembly::assembly_document();
    const int clients = GetParam() == Engine::Postgres ? 20 : 4;
    const int rounds = 30 / (2 * clients) + 2;
    posted({{tea, 30, 90}});
    QMutex lock;
    int used = 0;
    const NamedValues product = line(doc.incoming, {}, box, 1, 6);
    const NamedValues component = line(doc.outgoing, {}, tea, 2, 6);
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            QString dh;
            tl::db::in_transaction(c, [&] {
                dh = numberFor(c, doc);
                NamedValues(product).set("dh", dh).call(c, "jxc_zuchai_zeng_save");
                NamedValues(component).set("dh", dh).call(c, "jxc_zuchai_jian_save");
            });
            const QString refused = approval(c, doc, dh);
            if (refused == QStringLiteral("T01红茶库存不够。")) continue;
            if (!refused.isEmpty()) throw tl::db::DbError(refused);
            QMutexLocker hold(&lock);
            used += 2;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(used, 30);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {box}), 15);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl"), 0);
    EXPECT_EQ(value("select count(*) from jxc_zuchai_zhu where bit_en = 1"), 15);
}

TL_ENGINES(AssemblyProcedures);

}  // namespace
}  // namespace tl::test
