// The count's procedures: approval posts each line's difference, refuses a loss beyond the
// stock whatever the window sent and a line counted below nothing, and refuses lines whose
// book quantity is no longer the stock rather than post a difference counted against it;
// clients counting one item at once post only against the stock as it stands.
#include "platform/db/named_call.h"
#include "server_documents/document_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>

using tl::db::call;
using tl::db::Connection;

namespace tl::test {
namespace {

struct CountLine {
    double book = 0;
    double counted = 0;
    double difference = 0;
    double price = 0;
};

class CountProcedures : public DocumentTest {
protected:
    // A saved count of `lines` of the tea at the first warehouse.
    QString savedCount(Connection& c, const QVector<CountLine>& lines) {
        QString dh;
        tl::db::in_transaction(c, [&] {
            dh = call(c, "jxc_kc_pd_zhu_dh", {supplier, "2024-03-12 09:30:00", 1, 0, "PD"}).output("dh").toString();
            for (const CountLine& l : lines)
                call(c, "jxc_kc_pd_save",
                     tl::db::NamedArgs{{"dh", dh},
                                       {"ckid", store},
                                       {"hid", tea},
                                       {"hkid", attribute},
                                       {"hjid", unit},
                                       {"bmid", department},
                                       {"sellid", employee},
                                       {"kc_sl", l.book},
                                       {"pd_sl", l.counted},
                                       {"h_sl", l.difference},
                                       {"h_dj_zl", 0},
                                       {"h_dj", l.price},
                                       {"h_je", l.difference * l.price},
                                       {"h_memo", ""},
                                       {"h_pihao", ""},
                                       {"h_scrq", "2000-01-01"},
                                       {"h_yxrq", "2000-01-01"},
                                       {"rq", "2024-03-12 09:30:00"},
                                       {"kid", supplier},
                                       {"zhaiyao", "月末"},
                                       {"yw_kind", "盘点"},
                                       {"orderid", ""}});
        });
        return dh;
    }
    void approveCount(Connection& c, const QString& dh) { call(c, "jxc_kc_pd_zhu_en", {dh, 0, "2024-03-12 10:00:00"}); }
    double teaStock() {
        return value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_pd where hid = ? and ckid = ?", {tea, store});
    }
};

TEST_P(CountProcedures, PostsTheDifferencesAndReverseTakesThemBack) {
    posted({{tea, 10, 25}});  // 10 at 2.5
    const QString before = state();
    const struct {
        double counted;
        double price;
        double stock;
        double value;
    } cases[] = {{7, 5, 7, 17.5}, {12, 4, 12, 33}};
    for (const auto& c : cases) {
        const QString dh = savedCount(*conn, {{10, c.counted, c.counted - 10, c.price}});
        approveCount(*conn, dh);
        EXPECT_EQ(teaStock(), c.stock) << c.counted;
        EXPECT_EQ(value("select sum(kc_je) from vjxc_kucun_zhu where hid = ?", {tea}), c.value) << c.counted;
        call(*conn, "jxc_kc_pd_zhu_en_f", {dh, 0, "2024-03-12 11:00:00"});
        call(*conn, "jxc_kc_pd_zhu_del", {dh});
        EXPECT_EQ(state(), before) << c.counted;
    }
}

TEST_P(CountProcedures, RefusesALossBeyondTheStockWhateverTheWindowSent) {
    posted({{tea, 2, 10}});
    const QString dh = savedCount(*conn, {{2, 0, -3, 5}});
    const QString before = state();
    EXPECT_EQ(refusal([&] { approveCount(*conn, dh); }), "T01红茶库存不够。");
    EXPECT_EQ(state(), before);
}

TEST_P(CountProcedures, RefusesALineCountedBelowNothing) {
    posted({{tea, 2, 10}});
    const QString dh = savedCount(*conn, {{2, 2, 0, 0}, {2, -1, -3, 5}});
    const QString before = state();
    EXPECT_EQ(refusal([&] { approveCount(*conn, dh); }), "第2行货品“T01红茶”的盘点数量为负数，不能审核。");
    EXPECT_EQ(state(), before);
}

TEST_P(CountProcedures, RefusesLinesWhoseStockMovedSinceTheyWereCounted) {
    posted({{tea, 10, 25}});
    // the second line's book is already the stock the receipt below leaves: the refusal
    // names the others by their place among all the lines
    const QString dh = savedCount(*conn, {{10, 10, 0, 0}, {12, 12, 0, 0}, {10, 7, -3, 5}});
    posted({{tea, 2, 5}});  // a receipt after the count was taken
    const QString before = state();
    EXPECT_EQ(refusal([&] { approveCount(*conn, dh); }),
              "盘点后库存已变动，请重新引入当前库存后再审核：第1行“T01红茶”账面数量10，现有库存12；"
              "第3行“T01红茶”账面数量10，现有库存12；");
    EXPECT_EQ(state(), before);
    EXPECT_EQ(teaStock(), 12);
}

// Each client reads the book as it stands, counts one short and approves: a count whose
// book another count moved meanwhile is refused, so the losses posted are exactly those
// approved, and the stock never goes below what was there.
TEST_P(CountProcedures, ClientsCountingOneItemAtOncePostOnlyAgainstTheStockAsItStands) {
    const int clients = GetParam() == Engine::Postgres ? 12 : 3;
    const int rounds = 3;
    posted({{tea, 20, 50}});
    QMutex lock;
    int approved = 0;
    const QStringList errors = run_concurrent_clients(settings(), clients, [&](Connection& c, int) {
        for (int round = 0; round < rounds; ++round) {
            const double book = tl::db::valueDouble(
                c.scalar("select coalesce(sum(kc_sl), 0) from vjxc_kucun_pd where hid = ? and ckid = ?", {tea, store}));
            if (book < 1) return;
            const QString dh = savedCount(c, {{book, book - 1, -1, 0}});
            const QString refused = refusal([&] { approveCount(c, dh); });
            if (refused.startsWith(QStringLiteral("盘点后库存已变动"))) continue;
            if (!refused.isEmpty()) throw tl::db::DbError(refused);
            QMutexLocker hold(&lock);
            ++approved;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_GT(approved, 0);
    EXPECT_EQ(teaStock(), 20 - approved);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 20 - approved);
    EXPECT_EQ(value("select count(*) from jxc_kucun where h_sl_c > h_sl or h_sl_c < 0"), 0);
    EXPECT_EQ(value("select sum(kc_je) from vjxc_kucun_zhu where hid = ?", {tea}), (20 - approved) * 2.5);
}

TL_ENGINES(CountProcedures);

}  // namespace
}  // namespace tl::test
