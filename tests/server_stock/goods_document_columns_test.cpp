// The header and line columns every goods document has are written once, as the blocks a
// kind's tables start with. The blocks are what the documents before them were written
// with, and every goods-document table has them, and the shared line columns added after
// the block: the registered kinds', and the transfer's and count's, which were created for
// their reports and then altered to be documents.
#include "platform/goodsline/goods_line_columns.h"
#include "server/documents/register_document_kind.h"
#include "server/sql_script.h"
#include "stock_kind_fixture.h"

#include <QSet>

using namespace tl::server::documents;

namespace tl::test {

using GoodsDocumentColumns = StockKindTest;

namespace {

QStringList columns_of(tl::db::Connection& c, const QString& table) {
    QStringList names;
    for (const QString& name : c.select("select * from " + table + " where 1 = 0").columns) names << name.toLower();
    return names;
}

QStringList block_columns(tl::db::Connection& c, Engine engine, const QString& block) {
    for (const QString& statement :
         tl::server::script_statements("create table block_columns (" + block + ");", engine))
        c.exec(statement);
    const QStringList names = columns_of(c, "block_columns");
    c.exec("drop table block_columns");
    return names;
}

// The shared line columns added to every line table after the block landed.
QStringList later_line_columns() {
    QStringList names;
    for (const tl::goodsline::Column& c : tl::goodsline::columns())
        if (!c.inBlock) names << QString::fromLatin1(c.name).toLower();
    return names;
}

QStringList missing(const QStringList& wanted, const QStringList& present) {
    QStringList gone;
    for (const QString& name : wanted)
        if (!present.contains(name)) gone << name;
    return gone;
}

}  // namespace

TEST_P(GoodsDocumentColumns, AreTheBlocksTheDocumentsHaveAndEveryGoodsDocumentTableHasThem) {
    const QStringList header = block_columns(*conn, GetParam(), "@GOODS_DOCUMENT_HEADER@");
    const QStringList line = block_columns(*conn, GetParam(), "@GOODS_DOCUMENT_LINE@") + later_line_columns();
    EXPECT_EQ(line, columns_of(*conn, "jxc_cg_rk_mx"));
    QStringList receiptHeader = columns_of(*conn, "jxc_cg_rk_zhu");
    for (const char* own : {"kid", "lxr", "tel", "fk_rq", "fp_no", "tid", "fsid"}) receiptHeader.removeOne(own);
    EXPECT_EQ(QSet<QString>(header.cbegin(), header.cend()),
              QSet<QString>(receiptHeader.cbegin(), receiptHeader.cend()));

    QStringList keys{"jxc_kc_db", "jxc_kc_pd"};
    for (const DocumentKind* kind : registered_document_kinds()) keys << kind->key;
    for (const QString& key : keys) {
        EXPECT_EQ(missing(header, columns_of(*conn, key + "_zhu")), QStringList()) << key.toStdString();
        EXPECT_EQ(missing(line, columns_of(*conn, key + "_mx")), QStringList()) << key.toStdString();
    }
    for (const char* table : {"jxc_kc_db_xlh", "jxc_kc_db_cc", "jxc_kc_db_gs", "jxc_kc_pd_xlh", "jxc_kc_pd_cc"})
        EXPECT_FALSE(columns_of(*conn, table).isEmpty()) << table;
}

TL_ENGINES(GoodsDocumentColumns);

}  // namespace tl::test
