// The goods search as the operator types: an account set holding 100,000 goods on each
// engine, and for every keystroke of a few typed texts (a code, a search code, a name,
// a model, part of a barcode, a text that matches nothing) the time our routine
// (search_goods) takes, next to the same indexed statement run bare on the connection
// and on the engine's own client library (the floor). Prints the median of the runs per
// keystroke and the ratios, and a summary line per engine.
//   goods_search_bench [--goods N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. With --max-ms it
// ends with status 1 when a keystroke's median took longer.
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "masterdata/search/goods_search.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace db = tl::db;
using namespace bench;

namespace {

struct Goods {
    QString code, pym, name, model, barcode;
};

// Goods as a shop has them: codes in sequence, Chinese names of two to six characters
// with their initials as search code, models and 13-digit barcodes. The same every run.
QVector<Goods> makeGoods(int count) {
    static const QString kChars = QStringLiteral("茶叶红绿白黑花果杯盘碗筷刀叉瓶罐盒袋纸笔本书灯线包鞋帽衣裤袜巾伞表钟");
    static const QString kInitials = QStringLiteral("cyhlbhhgbpwkdcpghdzbbsdxbxmyksjsbz");
    std::mt19937 random(7);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    QVector<Goods> goods;
    goods.reserve(count);
    for (int i = 1; i <= count; ++i) {
        Goods g;
        g.code = QStringLiteral("HP%1").arg(i, 6, 10, QChar('0'));
        for (int k = 2 + pick(5); k > 0; --k) {
            const int c = pick(int(kChars.size()));
            g.name += kChars[c];
            g.pym += kInitials[c];
        }
        g.model = QStringLiteral("XH-%1%2").arg(1 + pick(999)).arg(QChar('A' + pick(8)));
        g.barcode = QStringLiteral("69%1").arg(qint64(random()) * 100 + pick(100), 11, 10, QChar('0')).left(13);
        goods << g;
    }
    return goods;
}

void fill(db::Connection& c, const QVector<Goods>& goods) {
    db::Transaction t(c);
    db::PreparedStatement insert = c.prepare(
        "insert into zl_hp (h_code, h_pym, h_name, h_xh, h_tm, h_kindid, h_Pid, h_Jid, h_kmid) "
        "values (?, ?, ?, ?, ?, 1, 1, 1, 1)");
    for (const Goods& g : goods) insert.exec({g.code, g.pym, g.name, g.model, g.barcode});
    t.commit();
    if (c.engine() == db::Engine::Postgres) c.exec("vacuum analyze zl_hp");
}

// What the operator types, one keystroke at a time.
QStringList typedTexts(const Goods& g) {
    return {g.code.toLower(), g.pym, g.name, g.model, g.barcode.mid(4, 7), QStringLiteral("qqzx9")};
}

FloorRow floorValues(const QVariantList& params) {
    FloorRow row;
    for (const QVariant& v : params) {
        const bool number = v.typeId() == QMetaType::Int;
        row.push_back({number ? FloorValue::Type::Integer : FloorValue::Type::Text, number ? v.toInt() : 0, 0,
                       v.toString().toUtf8()});
    }
    return row;
}

struct Keystroke {
    QString text;
    int hits = 0;
    double routine = 0, bare = 0, floor = 0;
};

// Each keystroke of each typed text on one engine.
QVector<Keystroke> timeKeystrokes(db::Connection& c, Floor& floor, const QStringList& typed, int runs) {
    QHash<QString, int> prepared;  // statement text -> floor statement id
    QVector<Keystroke> all;
    for (const QString& text : typed) {
        for (int n = 1; n <= text.size(); ++n) {
            Keystroke k{text.left(n)};
            const auto s = tl::masterdata::goods_search_statement(c.engine(), k.text, tl::masterdata::kGoodsSearchLimit);
            if (!prepared.contains(s.sql)) {
                prepared.insert(s.sql, int(prepared.size()));
                floor.prepare(prepared.value(s.sql), s.sql.toUtf8());
            }
            const FloorRow values = floorValues(s.params);
            k.routine = medianMs(runs, [&](int) { k.hits = int(tl::masterdata::search_goods(c, k.text).size()); });
            k.bare = medianMs(runs, [&](int) { c.select(s.sql, s.params); });
            k.floor = medianMs(runs, [&](int) { floor.run(prepared.value(s.sql), values); });
            all << k;
        }
    }
    return all;
}

// The table of one engine; the slowest keystroke's median.
double report(const BenchEngine& engine, int goods, const QVector<Keystroke>& all) {
    std::printf("\n%s: goods search over %d goods (ms per keystroke, median)\n", engine.label.c_str(), goods);
    std::printf("  %-12s %5s %9s %9s %9s %8s %8s\n", "typed", "hits", "routine", "bare", "floor", "/bare",
                "/floor");
    std::vector<double> toBare, toFloor;
    const Keystroke* slowest = &all.front();
    for (const Keystroke& k : all) {
        std::printf("  %-12s %5d %9.3f %9.3f %9.3f %8.2f %8.2f\n", qPrintable(k.text), k.hits, k.routine, k.bare,
                    k.floor, k.routine / k.bare, k.routine / k.floor);
        toBare.push_back(k.routine / k.bare);
        toFloor.push_back(k.routine / k.floor);
        if (k.routine > slowest->routine) slowest = &k;
    }
    std::printf("ratio %s / goods search: %.2f x bare, %.2f x floor; slowest keystroke %.3f ms (%s)\n",
                engine.label.c_str(), median(toBare), median(toFloor), slowest->routine, qPrintable(slowest->text));
    return slowest->routine;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int goodsCount = args.count("--goods", 100000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 0);
    const QVector<Goods> goods = makeGoods(goodsCount);
    const QStringList typed = typedTexts(goods[goods.size() * 54 / 100]);
    return run_on_account_sets("goods_search_bench", "a keystroke", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
        fill(c, goods);
        const auto floor = engine.openFloor(engine.database);
        return report(engine, goodsCount, timeKeystrokes(c, *floor, typed, runs));
    });
}
