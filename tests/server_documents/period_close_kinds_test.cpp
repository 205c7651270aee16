// The period close freezes the documents that posted to the ledger; orders and quotations
// move no stock and stay open to change and reverse.
#include "document_fixture.h"
#include "server/documents/register_document_kind.h"

using tl::db::call;
using tl::server::documents::DocumentKind;
using tl::server::documents::FieldType;

namespace tl::test {

using PeriodCloseKinds = DocumentTest;

TEST_P(PeriodCloseKinds, ClosesTheLedgerKindsAndLeavesOrdersAndQuotationsOpen) {
    const QMap<QString, int> closed{{"jxc_cg_yd", 0}, {"jxc_cg_rk", 1}, {"jxc_cg_th", 1}, {"jxc_xs_bj", 0},
                                    {"jxc_xs_yd", 0}, {"jxc_xs_ck", 1}, {"jxc_xs_th", 1}, {"jxc_kc_db", 1}};
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶客', 1)");
    QMap<QString, QString> documents;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        QVariantList args;
        for (const auto& key : kind->numberKeys)
            args << (key.type == FieldType::Id ? conn->scalar("select min(autoid) from " + key.refTable)
                                               : QVariant(""));
        args << "2024-03-10 09:30:00" << 1 << 0 << "";
        documents[kind->key] = call(*conn, kind->procedure("_zhu_dh"), args).output("dh").toString();
    }
    EXPECT_EQ(documents.keys(), closed.keys()) << "every kind says whether the period close covers it";

    call(*conn, "jxc_jiezhang", {"2024-03-10 23:59:59"});
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        const QString &key = it.key(), &dh = it.value();
        const QString header = key + "_zhu";
        EXPECT_EQ(conn->scalar("select bit_jz from " + header + " where dh = ?", {dh}).toInt(), closed.value(key))
            << key.toStdString();
        const QString deleting = refusal([&] { call(*conn, key + "_zhu_del", {dh}); });
        EXPECT_EQ(deleting, closed.value(key) ? "本数据已经结帐，如要操作请进行反结帐。" : "") << key.toStdString();
    }
}

TL_ENGINES(PeriodCloseKinds);

}  // namespace tl::test
