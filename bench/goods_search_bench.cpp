// The goods search as the operator types: an account set holding 100,000 goods on each
// engine (one in ten disabled), and for every keystroke of a few typed texts (a code, a
// search code, a name, pieces from inside a name and a model, part of a barcode, a text
// that matches nothing) the time until the goods pop-up holds its rows as the document
// window loads them (goods_popup_statement, then its dataset opened), next to the same
// statements run bare on the connection and on the engine's own client library (the
// floor). Prints the median of the runs per keystroke and the ratios, and a summary line
// per engine.
// Before the keystrokes it times the goods browser opening on those goods.
//   goods_search_bench [--goods N] [--runs N] [--max-ms MS] [--max-open-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. With --max-ms it
// ends with status 1 when a keystroke's median took longer, with --max-open-ms when the
// browser's opening did.
#include "bench_account_sets.h"
#include "bench_timing.h"

#include "masterdata/browser/goods_lists.h"
#include "masterdata/search/goods_search.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_pages.h"
#include "platform/os/process_setup.h"
#include "platform/ui/data_grid.h"

#include <QApplication>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <stdexcept>

namespace db = tl::db;
using namespace bench;
using tl::masterdata::GoodsSearchStatement;

namespace {

struct Goods {
    QString code, pym, name, model, barcode;
    int enabled = 1;
};

// Goods as a shop has them: codes in sequence, Chinese names of two to six characters
// with their initials as search code, models and 13-digit barcodes, every tenth disabled.
// The same every run.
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
        g.enabled = i % 10 == 0 ? 0 : 1;
        goods << g;
    }
    return goods;
}

void fill(db::Connection& c, const QVector<Goods>& goods) {
    db::Transaction t(c);
    db::PreparedStatement insert = c.prepare(
        "insert into zl_hp (h_code, h_pym, h_name, h_xh, h_tm, bit_en, h_kindid, h_Pid, h_Jid, h_kmid) "
        "values (?, ?, ?, ?, ?, ?, 1, 1, 1, 1)");
    for (const Goods& g : goods) insert.exec({g.code, g.pym, g.name, g.model, g.barcode, g.enabled});
    t.commit();
    if (c.engine() == db::Engine::Postgres) c.exec("vacuum analyze zl_hp");
}

// What the operator types, one keystroke at a time.
QStringList typedTexts(const Goods& g) {
    return {g.code.toLower(),       g.pym, g.name, g.name.mid(1), g.model.mid(3), g.barcode.mid(4, 7),
            QStringLiteral("qqzx9")};
}

// The columns of the document window's goods pop-up.
const QString kPopupColumns = QStringLiteral(
    "H.h_code,H.h_name,H.h_xh,J.name h_jldw,H.h_jia_cg_can h_danjia,H.kc_sl,K.caption K_caption,P.name h_pp");

FloorRow floorValues(const QVariantList& params) {
    FloorRow row;
    for (const QVariant& v : params) {
        const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong;
        row.push_back({number ? FloorValue::Type::Integer : FloorValue::Type::Text, number ? v.toLongLong() : 0, 0,
                       v.toString().toUtf8()});
    }
    return row;
}

// The statements the pop-up runs for the text, in order: the typed code's goods, the
// enabled goods, the disabled ones when the enabled fall short of the limit (as
// search_goods decides), and the pop-up's rows.
QVector<GoodsSearchStatement> popupWork(db::Connection& c, const QString& text) {
    const int limit = tl::masterdata::kGoodsSearchLimit;
    const GoodsSearchStatement code = tl::masterdata::goods_code_statement(c.engine(), text);
    const GoodsSearchStatement enabled = tl::masterdata::goods_search_statement(c.engine(), text, 1, limit);
    QVector<GoodsSearchStatement> work{code, enabled};
    if (c.select(enabled.sql, enabled.params).rows.size() + c.select(code.sql, code.params).rows.size() < limit)
        work << tl::masterdata::goods_search_statement(c.engine(), text, 0, limit);
    work << tl::masterdata::goods_popup_statement(c, text, kPopupColumns);
    return work;
}

struct Keystroke {
    QString text;
    int rows = 0;
    double window = 0, bare = 0, floor = 0;
};

// Each keystroke of each typed text on one engine.
QVector<Keystroke> timeKeystrokes(db::Connection& c, Floor& floor, const QStringList& typed, int runs) {
    QHash<QString, int> prepared;  // statement text -> floor statement id
    QVector<Keystroke> all;
    db::Dataset popup(&c);
    popup.setReadOnly(true);  // as DM's pop-up query is
    for (const QString& text : typed) {
        for (int n = 1; n <= text.size(); ++n) {
            Keystroke k{text.left(n)};
            const QVector<GoodsSearchStatement> work = popupWork(c, k.text);
            std::vector<std::pair<int, FloorRow>> floorWork;
            for (const GoodsSearchStatement& s : work) {
                if (!prepared.contains(s.sql)) {
                    prepared.insert(s.sql, int(prepared.size()));
                    floor.prepare(prepared.value(s.sql), s.sql.toUtf8());
                }
                floorWork.emplace_back(prepared.value(s.sql), floorValues(s.params));
            }
            k.window = medianMs(runs, [&](int) {
                const GoodsSearchStatement s = tl::masterdata::goods_popup_statement(c, k.text, kPopupColumns);
                popup.open(s.sql, s.params);
            });
            k.rows = popup.recordCount();
            k.bare = medianMs(runs, [&](int) {
                for (const GoodsSearchStatement& s : work) c.select(s.sql, s.params);
            });
            k.floor = medianMs(runs, [&](int) {
                for (const auto& [id, values] : floorWork) floor.run(id, values);
            });
            all << k;
        }
    }
    return all;
}

// The table of one engine; the slowest keystroke's median.
double report(const BenchEngine& engine, int goods, const QVector<Keystroke>& all) {
    std::printf("\n%s: goods pop-up over %d goods (ms per keystroke, median)\n", engine.label.c_str(), goods);
    std::printf("  %-12s %5s %9s %9s %9s %8s %8s\n", "typed", "rows", "window", "bare", "floor", "/bare", "/floor");
    std::vector<double> toBare, toFloor;
    const Keystroke* slowest = &all.front();
    for (const Keystroke& k : all) {
        std::printf("  %-12s %5d %9.3f %9.3f %9.3f %8.2f %8.2f\n", qPrintable(k.text), k.rows, k.window, k.bare,
                    k.floor, k.window / k.bare, k.window / k.floor);
        toBare.push_back(k.window / k.bare);
        toFloor.push_back(k.window / k.floor);
        if (k.window > slowest->window) slowest = &k;
    }
    std::printf("ratio %s / goods pop-up: %.2f x bare, %.2f x floor; slowest keystroke %.3f ms (%s)\n",
                engine.label.c_str(), median(toBare), median(toFloor), slowest->window, qPrintable(slowest->text));
    return slowest->window;
}

// The goods browser's result list as the browser opens it, into its grid shown, next to
// the same first page read bare and to every goods item read at once; the first's median.
double timeBrowserOpen(const BenchEngine& engine, db::Connection& c, int runs) {
    namespace md = tl::masterdata;
    db::Dataset list(&c);
    db::DatasetPages pages(list, md::kGoodsListPage);
    tl::ui::DataGrid grid;
    grid.setColumns(md::goods_columns());
    grid.setDataset(&list);
    grid.resize(960, 480);
    grid.show();
    const QString sql = md::kGoodsListSql + md::kGoodsListOrder;
    const auto shown = [&](const std::function<void()>& open, int times) {
        return medianMs(times, [&](int) {
            open();
            QCoreApplication::processEvents();
        });
    };
    const double paged = shown([&] { pages.open(sql); }, runs);
    const int read = list.recordCount();
    const double bare = medianMs(runs, [&](int) { c.select(sql + " limit ? offset ?", {md::kGoodsListPage + 1, 0}); });
    const double whole = shown([&] { list.open(sql); }, 1);
    std::printf("%s: goods browser opens in %.3f ms (%d rows read; the bare page %.3f ms, %.2f x; "
                "every goods item read %.3f ms)\n",
                engine.label.c_str(), paged, read, bare, paged / bare, whole);
    return paged;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tl::os::set_up_process();
    QApplication app(argc, argv);
    const Options args(app.arguments());
    const int goodsCount = args.count("--goods", 100000);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 0);
    const double maxOpenMs = args.limit("--max-open-ms", 0);
    const QVector<Goods> goods = makeGoods(goodsCount);
    const QStringList typed = typedTexts(goods[goods.size() * 54 / 100]);
    return run_on_account_sets("goods_search_bench", "a keystroke", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
        fill(c, goods);
        const double open = timeBrowserOpen(engine, c, runs);
        if (maxOpenMs > 0 && open > maxOpenMs)
            throw std::runtime_error(QStringLiteral("the goods browser opened in %1 ms, more than %2 ms")
                                         .arg(open)
                                         .arg(maxOpenMs)
                                         .toStdString());
        const auto floor = engine.openFloor(engine.database);
        return report(engine, goodsCount, timeKeystrokes(c, *floor, typed, runs));
    });
}
