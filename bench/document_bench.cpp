#include "document_bench.h"

#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/procedures.h"

#include <cstdio>
#include <string>

namespace db = tl::db;

namespace bench {

namespace {

const char* const kSaved = "2024-03-10 09:30:00";
const char* const kApproved = "2024-03-10 10:00:00";

// The masters, and for a document that issues stock the opening batches it issues from.
Masters fill(db::Connection& c, const DocumentKind& kind, int lines) {
    const QString partners = QString::fromUtf8(kind.partnerTable);
    db::Transaction t(c);
    c.exec("insert into zl_ck (name) values ('主仓')");
    c.exec("insert into " + partners + " (K_code, K_name, qyid) values (?, ?, 1)",
           {QString::fromUtf8(kind.partnerCode), QString::fromUtf8(kind.partnerName)});
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, '张三')");
    db::PreparedStatement goods = c.prepare(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, kc_sl) values (?, ?, 1, 1, 1, 1, ?)");
    const double stock = kind.issuesStock ? kOpeningQuantity : 0;
    for (int i = 1; i <= lines; ++i)
        goods.exec({QStringLiteral("HP%1").arg(i, 5, 10, QChar('0')), QStringLiteral("货品%1").arg(i), stock});
    const auto id = [&c](const QString& query) { return c.scalar(query).toLongLong(); };
    Masters m{id("select autoid from zl_ck"), id("select autoid from " + partners),
              id("select autoid from zl_yg"), id("select autoid from zl_h_jldw where name = '个'"),
              id("select autoid from zl_hk where name = '无'"), id("select autoid from zl_bumen where name = '综合部'"),
              id("select autoid from zl_tv where t_name = '无税'"), {}};
    for (const QVariantList& row : c.select("select autoid from zl_hp order by autoid").rows) m.goods << row[0].toLongLong();
    if (kind.issuesStock) {
        db::PreparedStatement batch = c.prepare(
            "insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, doc_kind, "
            "dh, orderid) values (?, ?, ?, ?, ?, ?, ?, '', '2000-01-01', '2000-01-01', 'jxc_kucun_csh', 'CS', ?)");
        for (int k = 0; k < lines; ++k)
            batch.exec({openingBatch(k), m.goods[k], m.store, m.attribute, m.employee, kOpeningQuantity,
                        kOpeningUnitCost, k + 1});
    }
    t.commit();
    return m;
}

// Line k as the window's line save passes it.
QVariantList saveArgs(const DocumentKind& kind, const Masters& m, const QString& dh, int k) {
    const double sl = quantity(k);
    const double je = sl * kPrice;
    QVariantList args{dh, m.store, m.goods[k], m.attribute, m.unit, m.department, m.employee, kPrice, kPrice, sl, je,
                      100, kPrice, 0, 0.13, 14.125, je * 0.13, je * 1.13, "", "", "2000-01-01", "2000-01-01", "0",
                      kSaved, m.partner, "", "", "", "2024-04-10 00:00:00", "", QString::fromUtf8(kind.businessKind),
                      0, m.taxType, "", 0, "1", kPrice, sl};
    if (kind.points) args << "0.1" << je * 0.1;
    return args << "0" << "0" << "0" << "0" << "0" << "0" << "";
}

// The window's save and the approval.
void saveAndApprove(db::Connection& c, const DocumentKind& kind, const Masters& m, int lines) {
    const QString stem = QString::fromUtf8(kind.stem);
    QString dh;
    db::in_transaction(c, [&] {
        dh = db::call(c, stem + "_zhu_dh", {m.partner, kSaved, 1, 0, kind.numberPrefix}).output("dh").toString();
        for (int k = 0; k < lines; ++k) db::call(c, stem + "_save", saveArgs(kind, m, dh, k));
    });
    db::call(c, stem + "_zhu_en", {dh, 0, kApproved, 0});
}

void prepareFloor(Floor& f, const DocumentKind& kind) {
    const QByteArray headers = QByteArray(kind.stem) + "_zhu";
    f.prepare(HeaderStatement, "insert into " + headers + " (kid, dh, rq, wid, uid, yw_kind) values (?, ?, ?, 1, 0, '" +
                                   kind.businessKind + "')");
    f.prepare(ApprovalStatement, "update " + headers +
                                     " set bit_en = 1, shid = 0, shrq = ?, h_je = ?, ys_je = ?, ws_je = ? where dh = ?");
    kind.prepareFloor(f, kind);
}

// The same rows as saveAndApprove, written bare.
void floorRun(Floor& f, const DocumentKind& kind, const Masters& m, int lines, int run) {
    const QString dh = QStringLiteral("FL%1").arg(run);
    f.exec("begin");
    f.run(HeaderStatement, {integer(m.partner), text(dh), text(kSaved)});
    double total = 0;
    for (int k = 0; k < lines; ++k) {
        total += quantity(k) * kPrice;
        kind.writeFloorLine(f, kind, m, dh, k);
    }
    f.run(ApprovalStatement, {text(kApproved), real(total), real(total * 1.13), real(total * 1.13), text(dh)});
    f.exec("commit");
}

}  // namespace

QString openingBatch(int k) { return QStringLiteral("CS-%1").arg(k + 1); }

double quantity(int k) { return k % 7 + 1; }

QByteArray lineInsert(const DocumentKind& kind, const QByteArray& moreColumns) {
    QByteArray columns =
        "dh, orderid, ckid, hid, hkid, jy_hjid, bmid, sellid, h_dj_zl, h_dj, h_sl, h_je, zk_bl, zk_dj, zk_je, T_lv, "
        "t_dj, t_je, HT_je, h_memo, h_pihao, h_scrq, h_yxrq, bit_zp, fy_je, old_dh, old_sl, jy_h_bv, jy_h_dj, "
        "jy_h_sl";
    if (kind.points) columns += ", fen, fen_kou";
    columns += ", canshua, canshub, canshuc, canshud, canshue, canshuf";
    if (!moreColumns.isEmpty()) columns += ", " + moreColumns;
    QByteArray markers = "?";
    markers += QByteArray(", ?").repeated(int(columns.count(',')));
    return "insert into " + QByteArray(kind.stem) + "_mx (" + columns + ") values (" + markers + ")";
}

FloorRow lineValues(const DocumentKind& kind, const Masters& m, const QString& dh, int k) {
    const double sl = quantity(k);
    const double je = sl * kPrice;
    const FloorValue date = text("2000-01-01 00:00:00");
    FloorRow values{text(dh), integer(k + 1), integer(m.store), integer(m.goods[k]), integer(m.attribute),
                    integer(m.unit), integer(m.department), integer(m.employee), real(kPrice), real(kPrice), real(sl),
                    real(je), real(100), real(kPrice), real(0), real(0.13), real(14.125), real(je * 0.13),
                    real(je * 1.13), text(""), text(""), date, date, integer(0), real(0), text(""), real(0), real(1),
                    real(kPrice), real(sl)};
    if (kind.points) values.insert(values.end(), {real(0.1), real(je * 0.1)});
    values.insert(values.end(), 6, real(0));
    return values;
}

int run_document_bench(const DocumentKind& kind, const QStringList& arguments) {
    const Options args(arguments);
    const int lines = args.count("--lines", 500);
    const int runs = args.count("--runs", 5);
    const double maxMs = args.limit("--max-ms", 500);
    tl::server::register_procedures();
    const std::string what = std::string("a ") + kind.noun;
    return run_on_account_sets(kind.program, what.c_str(), maxMs, [&](const BenchEngine& engine, db::Connection& c) {
        const Masters m = fill(c, kind, lines);
        const double routine = medianMs(runs, [&](int) { saveAndApprove(c, kind, m, lines); });
        const auto floor = engine.openFloor(engine.database);
        prepareFloor(*floor, kind);
        const double bare = medianMs(runs, [&](int run) { floorRun(*floor, kind, m, lines, run); });
        std::printf("%s: a %d-line %s saved and approved in %.1f ms; floor %.1f ms; ratio %.2f\n",
                    engine.label.c_str(), lines, kind.noun, routine, bare, routine / bare);
        return routine;
    });
}

}  // namespace bench
