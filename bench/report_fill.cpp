#include "report_fill.h"

#include "bench_account_sets.h"
#include "money_journal_fill.h"

#include "server/assembly/assembly_kinds.h"
#include "server/documents/kind_parts.h"
#include "server/documents/register_document_kind.h"

#include <QDate>
#include <QStringList>

namespace db = tl::db;
using tl::server::documents::DocumentKind;
using tl::server::documents::StockDirection;

namespace bench {

namespace {

constexpr int kGoods = 10000;
constexpr int kLinesPerDocument = 10;
constexpr int kSuppliers = 10;
// Customers: the first ten trade on account, the rest are members (a card number each).
constexpr int kCustomers = 1000;
constexpr int kTradingCustomers = 10;
// Every tenth goods item is kept by size and colour (two colours by two sizes), the one five
// after it by S/N; every twentieth has a stock limit it is past.
constexpr int kSizeColourEvery = 10;
constexpr int kSerialsFrom = 5;

// The first of the kReportDays days that end today.
QString first_day() { return QDate::currentDate().addDays(1 - kReportDays).toString(Qt::ISODate); }

QString number(const char* expression) { return QStringLiteral("cast(%1 as varchar(10))").arg(expression); }

bool has_column(db::Connection& c, const QString& table, const char* column) {
    const QString sql = c.engine() == db::Engine::Postgres
                            ? QStringLiteral(
                                  "select count(*) from information_schema.columns where table_schema = "
                                  "current_schema() and table_name = ? and column_name = ?")
                            : QStringLiteral("select count(*) from pragma_table_info(?) where name = ?");
    return c.scalar(sql, {table, column}).toInt() > 0;
}

// Goods (some kept by size and colour, some by S/N), two colours and two sizes, two
// warehouses, an employee, suppliers and customers.
void fill_masters(db::Connection& c) {
    c.exec("insert into zl_ck (name) values ('主仓'), ('二仓')");
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, '张三')");
    c.exec(QStringLiteral("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_cc, bit_xlh) "
                          "select 'HP' || %1, '货品' || %1, 1, 1, 1, 1, case when i % %2 = 0 then 1 else 0 end, "
                          "case when i % %2 = %3 then 1 else 0 end from %4")
               .arg(number("i"))
               .arg(kSizeColourEvery)
               .arg(kSerialsFrom)
               .arg(series(c.engine(), kGoods)));
    c.exec("insert into zl_color (code, name) values ('BC1', '红'), ('BC2', '蓝')");
    c.exec("insert into zl_chima (code, name) values ('BS1', 'M'), ('BS2', 'L')");
    c.exec(QStringLiteral("insert into zl_qy_gys (K_code, K_name, qyid) select 'P' || %1, '往来' || %1, 1 from %2")
               .arg(number("i"), series(c.engine(), kSuppliers)));
    c.exec(QStringLiteral("insert into zl_qy_kehu (K_code, K_name, qyid, H_code) select 'P' || %1, '往来' || %1, 1, "
                          "case when i > %2 then 'HY' || %1 else '' end from %3")
               .arg(number("i"))
               .arg(kTradingCustomers)
               .arg(series(c.engine(), kCustomers)));
}

// The columns of `table` a row must be given (not null, no default, not generated), each
// with the value every benchmark row gets: 1 for a number, the row's moment for a date, ''
// for a text.
QStringList required_columns(db::Connection& c, const QString& table, QStringList* values, const QString& moment) {
    const bool pg = c.engine() == db::Engine::Postgres;
    const QString sql = pg ? QStringLiteral(
                                 "select column_name, data_type from information_schema.columns "
                                 "where table_schema = current_schema() and table_name = ? and "
                                 "is_nullable = 'NO' and column_default is null and is_identity = 'NO'")
                           : QStringLiteral(
                                 "select name, lower(type) from pragma_table_info(?) "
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

// The partner a header of `kind` names, over the series' `i`: a supplier or a customer by
// the table its kid names; empty for a kind without one.
QString partner_of_i(const DocumentKind& kind) {
    for (const auto& f : kind.saveFields) {
        if (f.name != QLatin1String("kid")) continue;
        const int count = f.refTable == QLatin1String("zl_qy_gys") ? kSuppliers : kCustomers;
        return QStringLiteral("(select min(autoid) from %1 where K_code like 'P%') + i % %2")
            .arg(f.refTable)
            .arg(count);
    }
    return {};
}

// `lines` approved lines of `kind`, kLinesPerDocument to a header numbered <prefix><n>;
// line i names goods item i % kGoods, header n is dated day n % kReportDays and names
// partner n. A receiving line carries its batch number <dh>-<orderid>; a line that earns
// member points the points of its amount.
void fill_kind(db::Connection& c, const DocumentKind& kind, int lines, bool withHeader) {
    const QString header =
        QStringLiteral("'%1' || cast((i - 1) / %2 + 1 as varchar(10))").arg(kind.prefix).arg(kLinesPerDocument);
    const QString moment = moment_of_i(c.engine(), first_day(), kReportDays);
    if (withHeader) {
        QStringList columns{"dh", "rq", "wid", "uid", "bit_en", "zhaiyao"};
        QStringList values{
            QStringLiteral("'%1' || cast(i as varchar(10))").arg(kind.prefix), moment, "1", "0", "1", "''"};
        if (const QString partner = partner_of_i(kind); !partner.isEmpty()) {
            columns << "kid";
            values << partner;
        }
        insert_rows(c, kind.header(), (lines + kLinesPerDocument - 1) / kLinesPerDocument, columns, values, moment);
    }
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
        values << "(select min(autoid) from zl_ck) + (i + 1) % 2"
               << "(select min(autoid) from zl_hk)";
    }
    if (has_column(c, kind.lines(), "fen_kou")) {
        columns << "fen"
                << "fen_kou";
        values << "0.1"
               << "0.2 * (1 + i % 5)";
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
        const QString store =
            kind.stock == StockDirection::Transfer ? "M." + kind.inSide.warehouse : QStringLiteral("M.ckid");
        c.exec(
            QStringLiteral("insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_sl_c, h_dj, h_pihao, "
                           "h_scrq, h_yxrq, doc_kind, dh, orderid, doc_rq, yw_kind, zhaiyao, wid, uid, bmid, h_memo, "
                           "line_table, mxid, line_dj, line_je) "
                           "select '%1' || M.picino, M.hid, %2, M.hkid, M.sellid, M.h_sl, 0, M.h_dj, '', ZH.rq, ZH.rq, "
                           "'%3', M.dh, M.orderid, ZH.rq, '%4', '', ZH.wid, ZH.uid, M.bmid, '', '%5', M.autoid, "
                           "M.h_dj, M.h_je from %6")
                .arg(kind.stock == StockDirection::Transfer ? "T" : "", store, kind.key, kind.caption, kind.lines(),
                     lines));
    }
    if (issues)
        c.exec(QStringLiteral("insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid, "
                              "doc_rq, yw_kind, zhaiyao, wid, uid, bmid, sellid, h_memo, h_pihao, h_yxrq) "
                              "select 'CR' || substr(M.picino, %1), M.hid, M.ckid, M.hkid, M.h_sl, M.h_dj, '%2', M.dh, "
                              "M.orderid, ZH.rq, '%3', '', ZH.wid, ZH.uid, M.bmid, M.sellid, '', '', ZH.rq from %4")
                   .arg(kind.prefix.size() + 1)
                   .arg(kind.key, kind.caption, lines));
}

// Where a document's lines of `table` moved stock: the side's warehouse and attribute
// columns and the sign of the movement there.
struct StockMove {
    QString warehouse, attribute;
    int sign;
};

QList<StockMove> moves_of(const DocumentKind& kind) {
    switch (kind.stock) {
    case StockDirection::Receive:
    case StockDirection::Difference: return {{"ckid", "hkid", 1}};
    case StockDirection::Issue: return {{"ckid", "hkid", -1}};
    case StockDirection::Transfer: return {{"ckid", "hkid", -1}, {kind.inSide.warehouse, kind.inSide.attribute, 1}};
    case StockDirection::None: break;
    }
    return {};
}

// What the rows of `details` (their `own` columns, a line's by mxid) moved in the stock
// `ledger` keeps of them, at each of `moves`.
void book_details(db::Connection& c, const QString& ledger, const QStringList& own, const QString& details,
                  const QString& lines, const QString& docKind, const QList<StockMove>& moves) {
    const QString read = "D." + own.join(", D.");
    for (const StockMove& m : moves)
        c.exec(QStringLiteral("insert into %1 (%2, hid, ckid, hkid, sl, doc_kind, dh, mxid) select %3, M.hid, M.%4, "
                              "M.%5, %6 * D.sl, '%7', D.dh, D.mxid from %8 D join %9 M on M.autoid = D.mxid")
                   .arg(ledger, own.join(", "), read, m.warehouse, m.attribute)
                   .arg(m.sign)
                   .arg(docKind, details, lines));
}

// The details of the lines of `lines` whose goods are kept by them: four cells (each
// colour by each size) sharing a line's quantity into `cells`, one S/N number a unit into
// `serials` (named by the line's number in its document, which the purchase receipt's line
// of the same number shares); and what they moved in the S/N and size-colour stock.
// `prefix` is the length of the documents' number prefix; `docKind` names the ledger's.
void fill_details(db::Connection& c, const QString& lines, const QString& cells, const QString& serials, int prefix,
                  const QString& docKind, const QList<StockMove>& moves) {
    if (!cells.isEmpty()) {
        c.exec(QStringLiteral("insert into %1 (dh, mxid, colorid, chimaid, sl) select M.dh, M.autoid, CO.autoid, "
                              "CM.autoid, M.h_sl / 4.0 from %2 M join zl_hp H on H.autoid = M.hid and H.bit_cc = 1 "
                              "cross join zl_color CO cross join zl_chima CM where CO.code like 'BC%' and "
                              "CM.code like 'BS%'")
                   .arg(cells, lines));
        book_details(c, "jxc_kucun_cc", {"colorid", "chimaid"}, cells, lines, docKind, moves);
    }
    if (serials.isEmpty()) return;
    c.exec(QStringLiteral("insert into %1 (dh, mxid, xlh, sl) select M.dh, M.autoid, 'SN' || substr(M.picino, %2) || "
                          "'-' || cast(S.i as varchar(10)), 1 from %3 M join zl_hp H on H.autoid = M.hid and "
                          "H.bit_xlh = 1 join %4 on S.i <= M.h_sl")
               .arg(serials)
               .arg(prefix + 1)
               .arg(lines, series(c.engine(), 5)));
    book_details(c, "jxc_kucun_xlh", {"xlh"}, serials, lines, docKind, moves);
}

// The kinds the benchmark fills: every registered one, the assembly documents' two sets
// of lines and the POS's sales (its customers members).
QList<DocumentKind> kinds_to_fill() {
    QList<DocumentKind> kinds;
    for (const DocumentKind* kind : tl::server::documents::registered_document_kinds()) kinds << *kind;
    const tl::server::assembly::AssemblyKind assembly = tl::server::assembly::assembly_document();
    kinds << assembly.incoming << assembly.outgoing;
    DocumentKind pos;
    pos.key = QStringLiteral("pos");
    pos.prefix = QStringLiteral("PS");
    pos.caption = QStringLiteral("POS");
    pos.stock = StockDirection::None;
    pos.keepsSerials = pos.keepsCells = false;
    pos.saveFields << tl::server::documents::customer_field();
    kinds << pos;
    return kinds;
}

// Every kind's documents, what they booked and their details; the purchase receipts ("CR")
// and sales deliveries get `lines` lines each, every other kind `otherLines`. As in a
// long-kept set, the batches are used up but the newest two per goods item.
void fill_documents(db::Connection& c, int lines, int otherLines) {
    QStringList headersFilled;
    for (const DocumentKind& kind : kinds_to_fill()) {
        const bool main = kind.key == QLatin1String("jxc_cg_rk") || kind.key == QLatin1String("jxc_xs_ck");
        fill_kind(c, kind, main ? lines : otherLines, !headersFilled.contains(kind.header()));
        headersFilled << kind.header();
        book_kind(c, kind);
        fill_details(c, kind.lines(), kind.keepsCells ? kind.cells() : QString(),
                     kind.keepsSerials ? kind.serials() : QString(), int(kind.prefix.size()), kind.key, moves_of(kind));
    }
    c.exec(QStringLiteral("update jxc_kucun set h_sl_c = h_sl where autoid <= (select max(autoid) from jxc_kucun) - %1")
               .arg(2 * kGoods));
}

// The opening stock: a row per goods item, entered over the days as each was taken in, with
// its S/N numbers and cells (the ledger's opening batches long used up, so not booked).
// Each day takes in items of every kind: item i on day (i + i / 10), not on day i, whose
// items would all be kept alike.
void fill_opening_stock(db::Connection& c) {
    const QString moment = moment_of_i(c.engine(), first_day(), kReportDays, QStringLiteral("(i + i / 10)"));
    insert_rows(
        c, "jxc_kucun_csh", kGoods,
        {"dh", "orderid", "rq", "hid", "ckid", "hkid", "jy_hjid", "h_sl", "jy_h_sl", "h_dj", "jy_h_dj", "h_je", "wid",
         "uid", "picino"},
        {"'CS' || " + number("i"), "i", moment, "(select min(autoid) from zl_hp) + i - 1",
         "(select min(autoid) from zl_ck)", "(select min(autoid) from zl_hk)", "(select min(autoid) from zl_h_jldw)",
         "1 + i % 5", "1 + i % 5", "2", "2", "2 * (1 + i % 5)", "1", "0", "'CS' || " + number("i")},
        moment);
    fill_details(c, "jxc_kucun_csh", "jxc_kucun_csh_cc", "jxc_kucun_csh_xlh", 0, "jxc_kucun_csh", {});
}

// Members' top-ups of stored value, and the POS's daily handovers of its takings.
void fill_members_and_pos(db::Connection& c, int count) {
    const QString moment = moment_of_i(c.engine(), first_day(), kReportDays);
    insert_rows(c, "h_chong", count, {"dh", "rq", "kid", "fen", "je", "zhid", "wid", "uid", "bit_en"},
                {"'HC' || " + number("i"), moment,
                 QStringLiteral("(select min(autoid) from zl_qy_kehu where H_code <> '') + i % %1")
                     .arg(kCustomers - kTradingCustomers),
                 "10", "100 + i % 5 * 100", "(select min(autoid) from zl_zhanghu)", "1", "0", "1"},
                moment);
    insert_rows(c, "pos_jk_zhu", kReportDays, {"dh", "rq", "jwid", "je", "wid", "uid", "bit_en"},
                {"'JK' || " + number("i"), moment, "1", "1000", "1", "0", "1"}, moment);
    insert_rows(c, "pos_jk_mx", 2 * kReportDays, {"dh", "zhid", "fsid", "je"},
                {"'JK' || " + number("(i + 1) / 2"), "(select min(autoid) from zl_zhanghu)",
                 "(select min(autoid) from zl_fangshi)", "500"},
                moment);
}

// The goods' stock as the ledger holds it, and a stock limit on every twentieth item that
// its stock is past (a floor above it, or a ceiling below it).
void fill_stock_limits(db::Connection& c) {
    c.exec(
        "update zl_hp set kc_sl = coalesce((select sum(K.h_sl - K.h_sl_c) from jxc_kucun K where K.hid = "
        "zl_hp.autoid), 0)");
    c.exec("update zl_hp set h_kc_xia = kc_sl + 10 where autoid % 20 = 0");
    c.exec("update zl_hp set h_kc_sh = 1 where autoid % 20 = 10 and kc_sl > 1");
}

}  // namespace

void fill_report_account_set(db::Connection& c, int lines, int otherLines, int money) {
    {
        db::Transaction t(c);
        fill_masters(c);
        fill_documents(c, lines, otherLines);
        fill_opening_stock(c);
        fill_stock_limits(c);
        t.commit();
    }
    fill_money_journal(c, money, first_day(), kReportDays);
    fill_other_funds(c, money / 10, first_day(), kReportDays);
    db::Transaction t(c);
    fill_members_and_pos(c, otherLines);
    t.commit();
}

}  // namespace bench
