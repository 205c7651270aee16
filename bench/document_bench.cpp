#include "document_bench.h"


#include "docengine/document_model.h"
#include "docengine/line_dataset.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"

#include <memory>
#include <stdexcept>

namespace db = tl::db;

namespace bench {

namespace {

const char* const kApproved = "2024-03-10 10:00:00";
// The names the window's header and lines show.
const char* const kStore = "主仓";
const char* const kEmployee = "张三";
const char* const kUnit = "个";
const char* const kAttribute = "无";
const char* const kDepartment = "综合部";
const char* const kTaxType = "无税";
// The floor's counter of document numbers.
const char* const kFloorCounter = "bench_floor_dh";

QString goodsCode(int k) { return QStringLiteral("HP%1").arg(k + 1, 5, 10, QChar('0')); }

// The masters, and for a document that issues stock the opening batches it issues from.
Masters fill(db::Connection& c, const DocumentKind& kind, int lines) {
    const QString partners = QString::fromUtf8(kind.partnerTable);
    db::Transaction t(c);
    c.exec("insert into zl_ck (name) values (?)", {kStore});
    if (kind.partnerTable)
        c.exec("insert into " + partners + " (K_code, K_name, qyid) values (?, ?, 1)",
               {QString::fromUtf8(kind.partnerCode), QString::fromUtf8(kind.partnerName)});
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, ?)", {kEmployee});
    c.exec("insert into csys_counter (name) values (?)", {kFloorCounter});
    db::PreparedStatement goods = c.prepare(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, kc_sl) values (?, ?, 1, 1, 1, 1, ?)");
    const double stock = kind.issuesStock ? kOpeningQuantity : 0;
    for (int i = 1; i <= lines; ++i)
        goods.exec({goodsCode(i - 1), QStringLiteral("货品%1").arg(i), stock});
    const auto id = [&c](const QString& query, const char* name) { return c.scalar(query, {name}).toLongLong(); };
    Masters m{id("select autoid from zl_ck where name = ?", kStore),
              kind.partnerTable ? id("select autoid from " + partners + " where K_name = ?", kind.partnerName) : 0,
              id("select autoid from zl_yg where Y_name = ?", kEmployee),
              id("select autoid from zl_h_jldw where name = ?", kUnit),
              id("select autoid from zl_hk where name = ?", kAttribute),
              id("select autoid from zl_bumen where name = ?", kDepartment),
              id("select autoid from zl_tv where t_name = ?", kTaxType),
              {}};
    for (const QVariantList& row : c.select("select autoid from zl_hp order by autoid").rows) m.goods << row[0].toLongLong();
    if (kind.fillOwn) m.own = kind.fillOwn(c, m);
    if (kind.partnerTable)
        m.partnerCaption = c.scalar("select caption from " + partners + " where autoid = ?", {m.partner}).toString();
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

// The window's document: its model over the lines dataset, as the window holds them.
struct Window {
    Window(const DocumentKind& kind, db::Connection& c) : lines(&c), model(kind.window(), c, lines) {
        lines.setBatchOptimistic(true);
    }
    db::Dataset lines;
    tl::docengine::DocumentModel model;
};

// A new document as the operator leaves it before 保存: the header chosen and every line's
// goods, unit, quantity, price and tax typed (the save recalculates them).
void typeIn(Window& w, db::Connection& c, const DocumentKind& kind, const Masters& m, int lines) {
    w.model.newDocument();
    tl::docengine::DocumentHeader& header = w.model.header();
    header.set("kid", m.partnerCaption);
    header.set("ckid", kStore);
    header.set("tid", kTaxType);
    header.set("bmid", kDepartment);
    header.set("sellid", kEmployee);
    header.set("rq", kSaved);
    header.set("fk_rq", "2024-04-10 00:00:00");
    if (kind.typeLines) return kind.typeLines(w.model, c, m, lines);
    for (int k = 0; k < lines; ++k) {
        w.lines.append();
        tl::docengine::LineFields line = tl::docengine::read_line(w.lines);
        line.set("h_code", goodsCode(k));
        line.set("ck_name", kStore);
        line.set("hk_name", kAttribute);
        line.set("jy_h_jldw", kUnit);
        line.set("jy_h_bv", 1);
        line.set("jy_h_sl", quantity(k));
        line.set("jy_h_dj", kPrice);
        line.set("h_dj_zl", kPrice);
        line.set("zk_bl", 100);
        line.set("T_lv", 0.13);
        if (kind.points) line.set("fen", 0.1);
        tl::docengine::write_line(w.lines, line);
        w.lines.post();
    }
}

// The window's 保存.
void save(Window& w) {
    const tl::docengine::SaveResult saved = w.model.save();
    if (!saved.ok()) throw std::runtime_error(saved.panelText.toStdString());
}

// The window's 审核.
void approve(Window& w) {
    // a kind whose approval takes its check box's state prices at the system cost, ticked
    const bool ticked = !w.model.kind().approvalOption.control.isEmpty();
    const tl::docengine::CallResult approved =
        w.model.approve(db::parseDateText(kApproved), ticked ? QVariantList{1} : QVariantList{});
    if (!approved.ok) throw std::runtime_error(approved.reason.toStdString());
}

void prepareFloor(Floor& f, const DocumentKind& kind) {
    const QByteArray headers = QByteArray(kind.stem) + "_zhu";
    f.prepare(CounterStatement, "update csys_counter set last_no = last_no + 1 where name = ? returning last_no");
    const QByteArray people = kind.partnerTable ? "kid" : "bmid, sellid";
    const QByteArray markers = kind.partnerTable ? "?" : "?, ?";
    f.prepare(HeaderStatement, "insert into " + headers + " (" + people +
                                   ", dh, rq, wid, uid, yw_kind, h_je, ys_je) values (" + markers + ", ?, ?, 1, 0, '" +
                                   kind.businessKind + "', ?, ?)");
    f.prepare(ApprovalStatement, "update " + headers + " set bit_en = 1, shid = 0, shrq = ?, ws_je = ? where dh = ?");
    kind.prepareFloor(f, kind);
}

// The floor's document of run `run`.
QString floorNumber(int run) { return QStringLiteral("FL%1").arg(run); }

// The same rows as save and approve write, as values for the floor's statements.
FloorWork floorWork(const DocumentKind& kind, const Masters& m, int lines, int run) {
    const QString dh = floorNumber(run);
    double total = 0;
    for (int k = 0; k < lines; ++k) total += quantity(k) * kPrice;
    FloorRow header = kind.partnerTable ? FloorRow{integer(m.partner)}
                                        : FloorRow{integer(m.department), integer(m.employee)};
    header.insert(header.end(), {text(dh), text(kSaved), real(total), real(total * 1.13)});
    FloorWork work{{CounterStatement, {text(kFloorCounter)}}, {HeaderStatement, header}};
    for (int k = 0; k < lines; ++k) kind.floorLine(work, kind, m, dh, k, Action::Save);
    work.push_back({kNextAction, {}});
    for (int k = 0; k < lines; ++k) kind.floorLine(work, kind, m, dh, k, Action::Approve);
    work.push_back({ApprovalStatement, {text(kApproved), real(total * 1.13), text(dh)}});
    return work;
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

void prepareReceiptFloor(Floor& f, const DocumentKind& kind) {
    f.prepare(ReceiptLine, lineInsert(kind, {}));
    f.prepare(ReceiptLineBatch,
              "update " + QByteArray(kind.stem) + "_mx set picino = ? where dh = ? and orderid = ?");
    // what the ledger records of the batch: its document's date and kind too, which the stock's
    // month and year sums are kept by
    f.prepare(ReceiptBatch,
              "insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_dj, h_pihao, h_scrq, h_yxrq, doc_kind, "
              "dh, orderid, doc_rq, yw_kind, zhaiyao, wid, uid, bmid, h_memo) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '" +
                  QByteArray(kind.stem) + "', ?, ?, ?, '" + kind.businessKind + "', '', 1, 0, ?, '')");
    f.prepare(ReceiptStock, "update zl_hp set kc_sl = kc_sl + ? where autoid = ?");
}

void receiptFloorLine(FloorWork& work, const DocumentKind& kind, const Masters& m, const QString& dh, int k,
                      Action action) {
    if (action == Action::Save) return work.push_back({ReceiptLine, lineValues(kind, m, dh, k)});
    const double sl = quantity(k);
    const FloorValue picino = text(dh + "-" + QString::number(k + 1));
    const FloorValue date = text("2000-01-01 00:00:00");
    work.push_back({ReceiptLineBatch, {picino, text(dh), integer(k + 1)}});
    work.push_back({ReceiptBatch, {picino, integer(m.goods[k]), integer(m.store), integer(m.attribute),
                                   integer(m.employee), real(sl), real(kPrice), text(""), date, date, text(dh),
                                   integer(k + 1), text(kSaved), integer(m.department)}});
    work.push_back({ReceiptStock, {real(sl), integer(m.goods[k])}});
}

namespace {

enum IssueStatement { IssueLine = KindStatements, IssueBatch, IssueConsumed, IssueStock };

}  // namespace

void prepareIssueFloor(Floor& f, const DocumentKind& kind) {
    f.prepare(IssueLine, lineInsert(kind, {}));
    f.prepare(IssueBatch, "update jxc_kucun set h_sl_c = h_sl_c + ? where picino = ?");
    // what the ledger records of each consumption: its document's date, kind and people too,
    // which the stock's month and year sums are kept by
    f.prepare(IssueConsumed,
              "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid, doc_rq, yw_kind, "
              "zhaiyao, wid, uid, bmid, sellid, h_memo, h_pihao, h_yxrq) values (?, ?, ?, ?, ?, ?, '" +
                  QByteArray(kind.stem) + "', ?, ?, ?, '" + kind.businessKind + "', '', 1, 0, ?, ?, '', '', null)");
    f.prepare(IssueStock, "update zl_hp set kc_sl = kc_sl - ? where autoid = ?");
}

void issueFloorLine(FloorWork& work, const DocumentKind& kind, const Masters& m, const QString& dh, int k,
                    Action action) {
    if (action == Action::Save) return work.push_back({IssueLine, lineValues(kind, m, dh, k)});
    const double sl = quantity(k);
    const FloorValue batch = text(openingBatch(k));
    work.push_back({IssueBatch, {real(sl), batch}});
    work.push_back({IssueConsumed, {batch, integer(m.goods[k]), integer(m.store), integer(m.attribute), real(sl),
                                    real(kOpeningUnitCost), text(dh), integer(k + 1), text(kSaved),
                                    integer(m.department), integer(m.employee)}});
    work.push_back({IssueStock, {real(sl), integer(m.goods[k])}});
}

int run_document_bench(const DocumentKind& kind, const QStringList& arguments) {
    Masters m;  // the same on the product's database and on the floor's copy
    std::unique_ptr<Window> window;
    return run_save_bench(
        kind.program, kind.noun, arguments, [&](db::Connection& c, int lines) { m = fill(c, kind, lines); },
        [&](db::Connection& c, int lines) {
            window = std::make_unique<Window>(kind, c);
            SaveBench bench{[&, lines] { typeIn(*window, c, kind, m, lines); },
                            {[&] { save(*window); }, [&] { approve(*window); }},
                            [&](Floor& f) { prepareFloor(f, kind); },
                            [&, lines](int run) { return floorWork(kind, m, lines, run); },
                            std::nullopt};
            if (kind.afterSave)
                bench.steps = SaveSteps{
                    kind.stepNoun,
                    [&, lines] { return kind.afterSave(window->model, m, lines); },
                    [&, engine = c.engine()](Floor& f) { kind.prepareSteps(f, engine); },
                    [&, lines](int run) {
                        return kind.floorSteps(c, window->model.number(), m, floorNumber(run), lines);
                    },
                    kind.stepsTable};
            return bench;
        });
}

}  // namespace bench
