// The period close freezes the documents that posted to the ledger; orders and quotations
// move no stock and stay open to change and reverse.
#include "document_fixture.h"
#include "platform/db/named_call.h"
#include "server/documents/register_document_kind.h"

using tl::db::call;
using tl::db::NamedArgs;
using tl::server::documents::DocumentKind;

namespace tl::test {

using PeriodCloseKinds = DocumentTest;

namespace {

const QString kClosed = QStringLiteral("本数据已经结帐，如要操作请进行反结帐。");
const QString kDate = QStringLiteral("2024-03-10 09:30:00");

}  // namespace

TEST_P(PeriodCloseKinds, ClosesTheLedgerKindsAndLeavesOrdersAndQuotationsOpen) {
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶客', 1)");
    QHash<const DocumentKind*, QString> documents;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        documents[kind] = numberOf(*kind);
        if (QStringList{"jxc_cg_yd", "jxc_xs_yd", "jxc_xs_bj"}.contains(kind->key)) {
            EXPECT_FALSE(kind->closable) << kind->key.toStdString() << " moves no stock";
        }
    }

    call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"});
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        const DocumentKind& kind = *it.key();
        const QString& dh = it.value();
        EXPECT_EQ(conn->scalar("select bit_jz from " + kind.header() + " where dh = ?", {dh}).toInt(),
                  kind.closable ? 1 : 0)
            << kind.key.toStdString();
        const QString deleting = refusal([&] { call(*conn, kind.procedure("_zhu_del"), NamedArgs{{"dh", dh}}); });
        EXPECT_EQ(deleting, kind.closable ? kClosed : "") << kind.key.toStdString();
    }
}

// A document of any kind with one line of goods, made by its procedures from what its
// descriptor declares: two pieces at 5.
class ClosedDocuments : public DocumentTest {
protected:
    qint64 saveLine(const DocumentKind& kind, const QString& dh) {
        const QVariantHash line{{"h_sl", 2}, {"jy_h_sl", 2}, {"h_dj", 5}, {"jy_h_dj", 5}, {"h_je", 10}, {"ht_je", 10}};
        return kindLine(kind, dh, line)
            .call(*conn, kind.procedure("_save"))
            .results.value(0)
            .rows.value(0)
            .value(0)
            .toLongLong();
    }
    QString document(const DocumentKind& kind) {
        const QString dh = numberOf(kind);
        saveLine(kind, dh);
        return dh;
    }
};

// Every kind the period close covers refuses each change to a document it froze, in the
// closed-period words, and the refused change leaves it as it was.
TEST_P(ClosedDocuments, EveryClosableKindRefusesEveryChangeInAClosedPeriod) {
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶客', 1)");
    posted({{tea, 100, 1000}});  // stock for the kinds that issue
    struct Frozen {
        const DocumentKind* kind;
        QString open, approved;
    };
    QVector<Frozen> frozen;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        if (!kind->closable) continue;
        const QString approved = document(*kind);
        call(*conn, kind->procedure("_zhu_en"), approvalOf(*kind, approved));
        frozen.append({kind, document(*kind), approved});
    }
    ASSERT_FALSE(frozen.isEmpty());
    call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"});

    for (const Frozen& f : frozen) {
        const DocumentKind& kind = *f.kind;
        const auto header = [&] {
            return conn
                ->select("select dh, bit_en, ys_je, (select count(*) from " + kind.lines() +
                         " M where M.dh = Z.dh)"
                         " from " +
                         kind.header() + " Z order by dh")
                .rows;
        };
        const auto before = header();
        const qint64 orderid =
            conn->scalar("select orderid from " + kind.lines() + " where dh = ?", {f.open}).toLongLong();
        const struct {
            const char* what;
            std::function<void()> work;
        } changes[] = {
            {"save a line", [&] { saveLine(kind, f.open); }},
            {"delete a line",
             [&] {
                 call(*conn, kind.procedure("_mx_del"), NamedArgs{{"dh", f.open}, {"orderid", orderid}});
             }},
            {"approve", [&] { call(*conn, kind.procedure("_zhu_en"), approvalOf(kind, f.open)); }},
            {"reverse",
             [&] {
                 call(*conn, kind.procedure("_zhu_en_f"), NamedArgs{{"dh", f.approved}, {"uid", 0}, {"time", kDate}});
             }},
            {"delete the approved",
             [&] {
                 call(*conn, kind.procedure("_zhu_del"), NamedArgs{{"dh", f.approved}});
             }},
            {"delete",
             [&] {
                 call(*conn, kind.procedure("_zhu_del"), NamedArgs{{"dh", f.open}});
             }},
        };
        for (const auto& c : changes) EXPECT_EQ(refusal(c.work), kClosed) << kind.key.toStdString() << ": " << c.what;
        EXPECT_EQ(header(), before) << kind.key.toStdString();
    }
}

// A document made after the close and dated inside it was never frozen by the close; its
// approval is refused all the same, for every kind the close covers, and moves no stock,
// until a reversal reaches back to its date (one reaching less far leaves it closed).
// A document dated inside a closed period is not made after the close either: it could never
// be approved, and its lines would change the closed period's figures.
TEST_P(ClosedDocuments, NoDocumentIsMadeAfterTheCloseDatedInsideIt) {
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶客', 1)");
    posted({{tea, 100, 1000}});
    call(*conn, "jxc_jiezhang", {"2024-03-31 23:59:59"});
    const QString inside = QStringLiteral("2024-03-05 08:00:00");
    QVector<const DocumentKind*> closable;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds())
        if (kind->closable) closable.append(kind);
    ASSERT_FALSE(closable.isEmpty());
    const QString before = state();
    call(*conn, "jxc_jiezhang_fan", {"2024-03-04 23:59:59"});
    for (const DocumentKind* kind : closable)
        EXPECT_EQ(refusal([&] { numberOf(*kind, inside); }), kClosed) << kind->key.toStdString();
    EXPECT_EQ(state(), before);

    call(*conn, "jxc_jiezhang_fan", {"2024-03-31 23:59:59"});
    const DocumentKind& kind = *closable.first();
    const QString dh = numberOf(kind, inside);
    kindLine(kind, dh, {{"rq", inside}, {"h_sl", 2}, {"jy_h_sl", 2}, {"h_dj", 5}, {"jy_h_dj", 5}, {"h_je", 10}})
        .call(*conn, kind.procedure("_save"));
    EXPECT_EQ(refusal([&] { call(*conn, kind.procedure("_zhu_en"), approvalOf(kind, dh)); }), "")
        << kind.key.toStdString();
}

TL_ENGINES(PeriodCloseKinds);
TL_ENGINES(ClosedDocuments);

}  // namespace tl::test
