// The stock history reads the ledger, whose rows carry what the reports show of their
// document. Every registered kind that moves stock (the test kinds with it) must show in it
// with its document's date, business kind, outlet, maker, department and employee: a kind
// the history cannot see fails here.
#include "server/documents/register_document_kind.h"
#include "stock_kind_fixture.h"

using tl::db::call;
using namespace tl::server::documents;

namespace tl::test {

using StockHistory = StockKindTest;

namespace {

// The line columns a posting reads: where the goods are (and go) and what they cost.
QStringList line_columns(const DocumentKind& kind) {
    QStringList columns{"dh",     "orderid", "hid",  "jy_hjid",           "bmid",
                        "sellid", "h_sl",    "h_je", kind.side.warehouse, kind.side.attribute};
    if (kind.stock == StockDirection::Transfer) columns << kind.inSide.warehouse << kind.inSide.attribute;
    return columns;
}

}  // namespace

TEST_P(StockHistory, ShowsEveryStockMovingKindWithItsDocument) {
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '茶客', 1)");
    posted({{tea, 100, 500}});
    int kinds = 0;
    for (const DocumentKind* kind : registered_document_kinds()) {
        if (kind->stock == StockDirection::None) continue;
        ++kinds;
        QVariantList args;
        for (const SaveField& key : kind->numberKeys)
            args << (key.type == FieldType::Id ? conn->scalar("select min(autoid) from " + key.refTable)
                                               : QVariant(""));
        args << "2024-03-11 08:00:00" << 1 << 0 << "";
        const QString dh = call(*conn, kind->procedure("_zhu_dh"), args).output("dh").toString();
        QStringList columns = line_columns(*kind);
        QVariantList values{dh, 1, tea, unit, department, employee, 2, 10, store, attribute};
        if (kind->stock == StockDirection::Transfer) values << otherStore << attribute;
        if (!kind->bookQuantity.isEmpty()) {  // counted against the stock as it stands
            columns << kind->bookQuantity;
            values << value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ? and ckid = ? and "
                            "hkid = ?",
                            {tea, store, attribute});
        }
        conn->exec("insert into " + kind->lines() + " (" + columns.join(", ") + ") values (" +
                       QStringList(columns.size(), "?").join(", ") + ")",
                   values);
        conn->exec("update " + kind->header() + " set zhaiyao = '抽查' where dh = ?", {dh});
        QVariantList approval{dh, 0, "2024-03-11 09:00:00"};
        if (kind->approvalTakesFlag) approval << 0;
        call(*conn, kind->procedure("_zhu_en"), approval);

        const double moved = value(
            "select (select count(*) from jxc_kucun where dh = ?) + "
            "(select count(*) from jxc_kucun_xh where dh = ?)",
            {dh, dh});
        EXPECT_GT(moved, 0) << kind->key.toStdString();
        EXPECT_EQ(value("select count(*) from vjxc_kucun_his H join " + kind->header() +
                            " ZH on ZH.dh = H.dh where H.dh = ? and H.doc_kind = ? and H.rq = ZH.rq and "
                            "H.yw_kind = ZH.yw_kind and H.zhaiyao = '抽查' and H.wid = 1 and H.uid = 0 and "
                            "H.bmid = ? and H.sellid = ? and H.hid = ?",
                        {dh, kind->key, department, employee, tea}),
                  moved)
            << kind->key.toStdString();
    }
    EXPECT_GE(kinds, 6);
}

TL_ENGINES(StockHistory);

}  // namespace tl::test
