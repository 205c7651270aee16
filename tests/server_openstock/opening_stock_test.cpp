#include "opening_stock_fixture.h"

#include "server/documents/refusals.h"
#include "server/stock/opening_stock.h"

using tl::db::call;

namespace tl::test {

using tl::server::documents::kClosedPeriod;
using tl::server::stock::kOpeningStockTwice;

// A row becomes one batch at its cost, numbered "CS" + date by the server with keys of the
// server's; the batch pop-up and the stock views show it, and a later issue takes it
// before the batch of a receipt approved after it.
TEST_P(OpeningStockTest, RowBecomesBatchThatIssuesTakeFirst) {
    const OpeningKeys keys = save_opening({tea, 4, 2.5, "P-7"});
    EXPECT_TRUE(keys.dh.startsWith("CS20240301")) << keys.dh.toStdString();
    EXPECT_GT(keys.orderid, 0);
    EXPECT_EQ(value("select autoid from jxc_kucun_csh where dh = ? and orderid = ?", {keys.dh, keys.orderid}),
              keys.mxid);
    const QString picino = keys.dh + "-" + QString::number(keys.orderid);
    EXPECT_EQ(conn->scalar("select picino from jxc_kucun_csh where dh = ?", {keys.dh}).toString(), picino);
    EXPECT_EQ(value("select h_sl from jxc_kucun where picino = ?", {picino}), 4);
    EXPECT_EQ(value("select h_dj from jxc_kucun where picino = ?", {picino}), 2.5);
    EXPECT_EQ(value("select kc_sl from vjxc_zl_ph where hid = ? and h_pihao = 'P-7'", {tea}), 4);
    EXPECT_EQ(value("select kc_je from vjxc_kucun_zhu where hid = ?", {tea}), 10);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 4);

    posted({{tea, 10, 50}});
    posted({{tea, 5, 0}}, kReturnKind);
    EXPECT_EQ(value("select h_sl_c from jxc_kucun where picino = ?", {picino}), 4);
    EXPECT_EQ(value("select sum(sl * h_dj) from jxc_kucun_xh"), 4 * 2.5 + 1 * 5);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 9);
}

// A change moves the row's stock with it; a delete takes row and batch away.
TEST_P(OpeningStockTest, ChangeAndDeleteOfAnUnusedRowMoveItsStock) {
    const OpeningKeys keys = save_opening({tea, 4, 2.5});
    const OpeningKeys changed = save_opening({tea, 6, 3, "", otherStore}, keys.dh);
    EXPECT_EQ(changed.dh, keys.dh);
    EXPECT_EQ(changed.orderid, keys.orderid);
    EXPECT_EQ(value("select count(*) from jxc_kucun_csh"), 1);
    EXPECT_EQ(value("select kc_sl from vjxc_kucun_zhu where hid = ? and ckid = ?", {tea, otherStore}), 6);
    EXPECT_EQ(value("select count(*) from vjxc_kucun_zhu where ckid = ?", {store}), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 6);

    delete_opening(keys.mxid);
    EXPECT_EQ(value("select count(*) from jxc_kucun_csh"), 0);
    EXPECT_EQ(value("select count(*) from jxc_kucun"), 0);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 0);
}

// One row per goods item, warehouse and attribute, also when a change would make a second.
TEST_P(OpeningStockTest, SecondRowOfOneItemWarehouseAndAttributeIsRefused) {
    save_opening({tea, 4, 2.5});
    const OpeningKeys other = save_opening({tea, 1, 2, "", otherStore});
    const QString before = opening_state();
    EXPECT_EQ(refusal([&] { save_opening({tea, 9, 1}); }), kOpeningStockTwice);
    EXPECT_EQ(refusal([&] { save_opening({tea, 9, 1}, other.dh); }), kOpeningStockTwice);
    EXPECT_EQ(opening_state(), before);
}

// Once an issue has drawn on the batch, the row can be neither changed nor deleted.
TEST_P(OpeningStockTest, RowWhoseBatchWasUsedCannotChange) {
    const OpeningKeys keys = save_opening({tea, 4, 2.5});
    posted({{tea, 1, 0}}, kReturnKind);
    const QString before = opening_state();
    EXPECT_EQ(refusal([&] { save_opening({tea, 8, 2.5}, keys.dh); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(refusal([&] { delete_opening(keys.mxid); }), "本数据已经被销售，无法反审核。");
    EXPECT_EQ(opening_state(), before);
}

// A period close that covers the row freezes it; its reversal frees it again.
TEST_P(OpeningStockTest, ClosedPeriodFreezesTheRow) {
    const OpeningKeys keys = save_opening({tea, 4, 2.5});
    const OpeningKeys later = save_opening({service, 1, 1, "", store, "2024-05-01 08:00:00"});
    call(*conn, "jxc_jiezhang", {"2024-03-31 23:59:59"});
    EXPECT_EQ(value("select bit_jz from jxc_kucun_csh where dh = ?", {keys.dh}), 1);
    const QString before = opening_state();
    EXPECT_EQ(refusal([&] { save_opening({tea, 8, 2.5}, keys.dh); }), kClosedPeriod);
    EXPECT_EQ(refusal([&] { delete_opening(keys.mxid); }), kClosedPeriod);
    EXPECT_EQ(opening_state(), before);
    EXPECT_EQ(refusal([&] { save_opening({service, 2, 1, "", store, "2024-05-01 08:00:00"}, later.dh); }), "");

    call(*conn, "jxc_jiezhang_fan", {"2024-03-31 23:59:59"});
    EXPECT_EQ(refusal([&] { delete_opening(keys.mxid); }), "");
}

// What the row says by itself is checked before anything is written.
TEST_P(OpeningStockTest, BadRowsAreRefusedWithTheirReason) {
    conn->exec("update zl_hp set bit_ph = 1 where autoid = ?", {service});
    const QString before = opening_state();
    const auto refused = [&](const std::function<QVariantList(QVariantList)>& change) {
        return refusal([&] { call(*conn, "jxc_kucun_csh_save", change(save_args({}, {tea, 4, 2.5}))); });
    };
    const struct {
        const char* what;
        std::function<QVariantList(QVariantList)> change;
        QString text;
    } cases[] = {
        {"quantity not a number",
         [](QVariantList a) {
             a[6] = "4x";
             return a;
         },
         "“h_sl”的值“4x”不是数字。"},
        {"negative quantity",
         [](QVariantList a) {
             a[6] = -1;
             return a;
         },
         "库存数量不能小于0。"},
        {"missing warehouse",
         [](QVariantList a) {
             a[3] = 999;
             return a;
         },
         "找不到仓库（编号“999”）"},
        {"bad date",
         [](QVariantList a) {
             a[1] = "2024-13-01";
             return a;
         },
         "“rq”的值“2024-13-01”不是日期时间。"},
        {"foreign prefix",
         [](QVariantList a) {
             a[14] = "CR";
             return a;
         },
         "单号前缀“CR”不是存货初始化的前缀“CS”。"},
        {"batch-tracked goods without batch number",
         [this](QVariantList a) {
             a[2] = service;
             return a;
         },
         "S01安装的批号/生产批号不能为空"},
        {"unknown number",
         [](QVariantList a) {
             a[0] = "CS202403010099";
             return a;
         },
         "本数据已经不存在，请刷新后再操作。"},
    };
    for (const auto& c : cases) EXPECT_EQ(refused(c.change), c.text) << c.what;
    // what no column of the ledger can hold
    const struct {
        int at;
        QVariant value;
        QString text;
    } unfit[] = {
        {6, "nan", "“h_sl”的值“nan”不是数字。"},
        {7, "inf", "“h_dj”的值“inf”不是数字。"},
        {6, 1e308, "“h_sl”的值“1e+308”超出了可保存的范围（绝对值须小于100000000000000）。"},
        {6, "4.00005", "“h_sl”的值“4.00005”有5位小数，最多只能有4位。"},
        {9, QString(4000, u'批'), "“h_pihao”的内容有4000个字符，最多只能有50个字符。"},
    };
    for (const auto& u : unfit) {
        const auto change = [&](QVariantList a) {
            a[u.at] = u.value;
            return a;
        };
        EXPECT_EQ(refused(change), u.text);
    }
    EXPECT_EQ(opening_state(), before);
}

TL_ENGINES(OpeningStockTest);

}  // namespace tl::test
