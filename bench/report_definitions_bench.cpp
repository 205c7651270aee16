// How fast every shipped report answers over a long-kept account set: approved documents
// of every registered goods-document kind (purchase receipts and sales deliveries by the
// hundred thousand, every other kind by the ten thousand) over 10,000 goods and the last
// 1,000 days, with the stock ledger rows their approval books, and a journal of money;
// about 1,000,000 movement rows in all, written by set-based inserts. Then, for every
// report window the client registers and every enabled type of its definition table, the
// statement its 查询 runs with the controls as the window opens (its default dates, the
// texts and ticks its filters open with), read through the layer into a dataset; the types of definition tables no
// window reads run as they are stored. Next to each, the floor: the same statement,
// prepared once, run and every row held by the engine's own client library. Prints the
// medians of the runs (a report slower than 3 s: its one run) and the ratios.
//   report_definitions_bench [--lines N] [--other-lines N] [--money N] [--runs N] [--max-ms MS]
// --lines: lines of purchase receipts and of sales deliveries each (400,000 unless given);
// --other-lines: lines of each other kind (10,000); --money: movements of money (100,000).
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a report's median took longer than --max-ms (1000 unless given; 0: none).
#include "bench_account_sets.h"
#include "bench_timing.h"
#include "money_journal_fill.h"
#include "report_statements.h"

#include "client/register_client.h"
#include "platform/db/dataset.h"
#include "reportengine/reading_statement.h"
#include "server/documents/register_document_kind.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <cstdio>

namespace db = tl::db;
using namespace bench;
using tl::server::documents::DocumentKind;
using tl::server::documents::StockDirection;

namespace {

constexpr int kGoods = 10000;
constexpr int kDays = 1000;
constexpr int kLinesPerDocument = 10;

// The first of the kDays days that end today.
QString first_day() { return QDate::currentDate().addDays(1 - kDays).toString(Qt::ISODate); }

// Goods, two warehouses, an employee, ten suppliers and ten customers.
void fill_masters(db::Connection& c) {
    c.exec("insert into zl_ck (name) values ('主仓'), ('二仓')");
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, '张三')");
    c.exec(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) select 'HP' || cast(i as varchar(10)), "
        "'货品' || cast(i as varchar(10)), 1, 1, 1, 1 from " +
        series(c.engine(), kGoods));
    for (const char* table : {"zl_qy_gys", "zl_qy_kehu"})
        c.exec(QStringLiteral("insert into %1 (K_code, K_name, qyid) select 'P' || cast(i as varchar(10)), "
                              "'往来' || cast(i as varchar(10)), 1 from %2")
                   .arg(QLatin1String(table), series(c.engine(), 10)));
}

// The columns of `table` a row must be given (not null, no default, not generated), each
// with the value every benchmark row gets: 1 for a number, the row's moment for a date, ''
// for a text.
QStringList required_columns(db::Connection& c, const QString& table, QStringList* values, const QString& moment) {
    const bool pg = c.engine() == db::Engine::Postgres;
    const QString sql = pg ? QStringLiteral("select column_name, data_type from information_schema.columns "
                                            "where table_schema = current_schema() and table_name = ? and "
                                            "is_nullable = 'NO' and column_default is null and is_identity = 'NO'")
                           : QStringLiteral("select name, lower(type) from pragma_table_info(?) "
                                            "where \"notnull\" = 1 and dflt_value is null and pk = 0");
    QStringList columns;
    for (const QVariantList& row : c.select(sql, {table}).rows) {
        const QString type = row[1].toString();
        columns << row[0].toString().toLower();
        if (type.contains("int") || type.contains("numeric") || type.contains("double")) *values << "1";
        else if (type.contains("time") || type.contains("date")) *values << moment;
        else *values << "''";
    }
    return columns;
}

// Inserts `count` rows of the series into `table`: `given` columns with their values, and
// every other column a row requires.
void insert_rows(db::Connection& c, const QString& table, int count, QStringList columns, QStringList values,
                 const QString& moment) {
    QStringList requiredValues;
    const QStringList required = required_columns(c, table, &requiredValues, moment);
    for (qsizetype k = 0; k < required.size(); ++k)
        if (!columns.contains(required[k])) {
            columns << required[k];
            values << requiredValues[k];
        }
    c.exec(QStringLiteral("insert into %1 (%2) select %3 from %4")
               .arg(table, columns.join(", "), values.join(", "), series(c.engine(), count)));
}

// `lines` approved lines of `kind`, kLinesPerDocument to a header numbered <prefix><n>;
// line i names goods item i % kGoods, header n is dated day n % kDays. A receiving line
// carries its batch number <dh>-<orderid>.
void fill_kind(db::Connection& c, const DocumentKind& kind, int lines, bool withHeader) {
    const QString header = QStringLiteral("'%1' || cast((i - 1) / %2 + 1 as varchar(10))")
                               .arg(kind.prefix)
                               .arg(kLinesPerDocument);
    const QString moment = moment_of_i(c.engine(), first_day(), kDays);
    if (withHeader)
        insert_rows(c, kind.header(), (lines + kLinesPerDocument - 1) / kLinesPerDocument,
                    {"dh", "rq", "wid", "uid", "bit_en", "zhaiyao"},
                    {QStringLiteral("'%1' || cast(i as varchar(10))").arg(kind.prefix), moment, "1", "1", "1", "''"},
                    moment);
    const QString orderid = QStringLiteral("(i - 1) % %1 + 1").arg(kLinesPerDocument);
    QStringList columns{"dh",   "orderid", "hid",  "jy_hjid", "hkid", "ckid", "bmid",  "sellid",
                        "h_sl", "jy_h_sl", "h_dj", "jy_h_dj", "h_je", "t_je", "picino"};
    QStringList values{header,
                       orderid,
                       QStringLiteral("(select min(autoid) from zl_hp) + i % %1").arg(kGoods),
                       "(select min(autoid) from zl_h_jldw)",
                       "(select min(autoid) from zl_hk)",
                       "(select min(autoid) from zl_ck) + i % 2",
                       "(select min(autoid) from zl_bumen)",
                       "(select min(autoid) from zl_yg)",
                       "1 + i % 5",
                       "1 + i % 5",
                       "2",
                       "2",
                       "2 * (1 + i % 5)",
                       "2 * (1 + i % 5)",
                       header + " || '-' || cast(" + orderid + " as varchar(10))"};
    if (kind.stock == StockDirection::Transfer) {
        columns << kind.inSide.warehouse << kind.inSide.attribute;
        values << "(select min(autoid) from zl_ck) + (i + 1) % 2" << "(select min(autoid) from zl_hk)";
    }
    insert_rows(c, kind.lines(), lines, columns, values, moment);
}

// What the approval of `kind`'s lines books in the ledger: a batch per line received (a
// transfer's in side too), a consumption per line issued (of the purchase receipt's batch
// of the same line number, which holds the same goods).
void book_kind(db::Connection& c, const DocumentKind& kind) {
    const QString lines = QStringLiteral("%1 M join %2 ZH on ZH.dh = M.dh").arg(kind.lines(), kind.header());
    const bool receives = kind.stock == StockDirection::Receive || kind.stock == StockDirection::Transfer;
    const bool issues = kind.stock == StockDirection::Issue || kind.stock == StockDirection::Transfer;
    if (receives) {
        const QString store = kind.stock == StockDirection::Transfer ? "M." + kind.inSide.warehouse : QStringLiteral("M.ckid");
        c.exec(QStringLiteral("insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_sl_c, h_dj, h_pihao, "
                              "h_scrq, h_yxrq, doc_kind, dh, orderid, doc_rq, yw_kind, zhaiyao, wid, uid, bmid, h_memo, "
                              "line_table, mxid, line_dj, line_je) "
                              "select '%1' || M.picino, M.hid, %2, M.hkid, M.sellid, M.h_sl, 0, M.h_dj, '', ZH.rq, ZH.rq, "
                              "'%3', M.dh, M.orderid, ZH.rq, '%4', '', ZH.wid, ZH.uid, M.bmid, '', '%5', M.autoid, "
                              "M.h_dj, M.h_je from %6")
                   .arg(kind.stock == StockDirection::Transfer ? "T" : "", store, kind.key, kind.caption,
                        kind.lines(), lines));
    }
    if (issues)
        c.exec(QStringLiteral("insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid, "
                              "doc_rq, yw_kind, zhaiyao, wid, uid, bmid, sellid, h_memo, h_pihao, h_yxrq) "
                              "select 'CR' || substr(M.picino, %1), M.hid, M.ckid, M.hkid, M.h_sl, M.h_dj, '%2', M.dh, "
                              "M.orderid, ZH.rq, '%3', '', ZH.wid, ZH.uid, M.bmid, M.sellid, '', '', ZH.rq from %4")
                       .arg(kind.prefix.size() + 1)
                       .arg(kind.key, kind.caption, lines));
}

// Every registered kind's documents and what they booked; the purchase receipts ("CR")
// and sales deliveries get `lines` lines each, every other kind `otherLines`. As in a
// long-kept set, the batches are used up but the newest two per goods item.
void fill_documents(db::Connection& c, int lines, int otherLines) {
    QStringList headersFilled;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) {
        const bool main = kind->key == QLatin1String("jxc_cg_rk") || kind->key == QLatin1String("jxc_xs_ck");
        fill_kind(c, *kind, main ? lines : otherLines, !headersFilled.contains(kind->header()));
        headersFilled << kind->header();
        book_kind(c, *kind);
    }
    c.exec(QStringLiteral("update jxc_kucun set h_sl_c = h_sl where autoid <= (select max(autoid) from jxc_kucun) - %1")
               .arg(2 * kGoods));
}

struct Timed {
    int rows = 0;
    double ms = 0;
    double floorMs = 0;
};

// The median of `runs` after a first run; a statement whose first run took longer than
// kOnceMs is timed by that run alone, so that a slow report costs no more than one run.
constexpr double kOnceMs = 3000;
double timed_ms(int runs, const std::function<void()>& work) {
    QElapsedTimer first;
    first.start();
    work();
    const double once = double(first.nsecsElapsed()) / 1e6;
    return once > kOnceMs ? once : medianMs(runs, [&](int run) {
        if (run > 0) work();
    });
}

// The statement through the layer into a dataset, as the window reads it, and on the floor
// as statement `id`.
Timed time_statement(db::Connection& c, Floor& floor, int id, const QString& sql, int runs) {
    Timed t;
    db::Dataset rows(&c);
    t.ms = timed_ms(runs, [&] {
        tl::reportengine::run_reading_statement(c, sql, [&] { rows.open(sql); });
        t.rows = rows.recordCount();
    });
    floor.prepare(id, sql.toUtf8());
    t.floorMs = timed_ms(runs, [&] { floor.run(id, {}); });
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const Options args(app.arguments());
    const int lines = args.count("--lines", 400000);
    const int otherLines = args.count("--other-lines", 10000);
    const int money = args.count("--money", 100000);
    const int runs = args.count("--runs", 3);
    const double maxMs = args.limit("--max-ms", 1000);
    tl::server::register_procedures();
    tl::client::register_client();
    return run_on_account_sets(
        "report_definitions_bench", "a report", maxMs, [&](const BenchEngine& engine, db::Connection& c) {
            QElapsedTimer filling;
            filling.start();
            {
                db::Transaction t(c);
                fill_masters(c);
                fill_documents(c, lines, otherLines);
                t.commit();
            }
            fill_money_journal(c, money, first_day(), kDays);
            c.exec(c.engine() == db::Engine::Postgres ? "vacuum analyze" : "analyze");
            std::printf("%s: %d movement rows (ledger and money) written in %.1f s\n", engine.label.c_str(),
                        c.scalar("select (select count(*) from jxc_kucun) + (select count(*) from jxc_kucun_xh) + "
                                 "(select count(*) from va_rijirep)")
                            .toInt(),
                        filling.elapsed() / 1000.0);
            const auto floor = engine.openFloor(engine.database);
            double slowest = 0;
            int id = 0;
            for (const ReportStatement& s : report_statements(c, QDate::currentDate())) {
                const Timed t = time_statement(c, *floor, id++, s.sql, runs);
                std::printf("%s: %s, %d rows in %.1f ms; floor %.1f ms; ratio %.2f\n", engine.label.c_str(),
                            qPrintable(s.name), t.rows, t.ms, t.floorMs, t.ms / std::max(t.floorMs, 0.001));
                std::fflush(stdout);
                slowest = std::max(slowest, t.ms);
            }
            return slowest;
        });
}
