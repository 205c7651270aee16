#include "document_bench.h"

#include "bench_account_sets.h"
#include "bench_timing.h"
#include "rewrite.h"

#include "docengine/document_model.h"
#include "docengine/line_dataset.h"
#include "docengine/step_walk.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "purchasing/purchase_receipt_kind.h"
#include "shell/dm.h"

#include <memory>
#include <stdexcept>

namespace db = tl::db;

namespace bench {

namespace {

// The goods the ledger's history is spread over, beside the document's.
constexpr int kHistoryGoods = 10000;
// The names the window's header and lines show.
const char* const kStore = "主仓";
const char* const kEmployee = "张三";
const char* const kUnit = "个";
const char* const kAttribute = "无";
const char* const kDepartment = "综合部";
const char* const kTaxType = "无税";

QString goodsCode(int k) { return QStringLiteral("HP%1").arg(k + 1, 5, 10, QChar('0')); }

// A ledger of `rows` batches of other goods than the document's in another warehouse, nine
// in ten used up, as the years before the document left them: what a check that reads more
// than the document's own keys pays for.
void fillHistory(db::Connection& c, const Masters& m, int rows) {
    const db::Engine engine = c.engine();
    c.exec("insert into zl_ck (name) values ('旧仓')");
    c.exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, kc_sl) "
           "select 'LS' || i, '历史货品' || i, 1, 1, 1, 1, 0 from " +
           series(engine, kHistoryGoods));
    c.exec("insert into jxc_kucun (picino, hid, ckid, hkid, sellid, h_sl, h_sl_c, h_dj, h_pihao, h_scrq, h_yxrq, "
           "doc_kind, dh, orderid) select 'LS-' || i, F.hid + i % " +
               QString::number(kHistoryGoods) +
               ", ?, ?, ?, 5, case when i % 10 = 0 then 0 else 5 end, 8, '', '2000-01-01', '2000-01-01', "
               "'jxc_kucun_csh', ?, i from " +
               series(engine, rows) + ", (select min(autoid) hid from zl_hp where h_code like 'LS%') F",
           {c.scalar("select autoid from zl_ck where name = '旧仓'"), m.attribute, m.employee, kHistoryDh});
}

// The masters, and for a document that issues stock the opening batches it issues from.
Masters fill(db::Connection& c, const DocumentKind& kind, int lines, int history) {
    const QString partners = QString::fromUtf8(kind.partnerTable);
    db::Transaction t(c);
    c.exec("insert into zl_ck (name) values (?)", {kStore});
    if (kind.partnerTable)
        c.exec("insert into " + partners + " (K_code, K_name, qyid) values (?, ?, 1)",
               {QString::fromUtf8(kind.partnerCode), QString::fromUtf8(kind.partnerName)});
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, ?)", {kEmployee});
    db::PreparedStatement goods = c.prepare(
        "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, kc_sl) values (?, ?, 1, 1, 1, 1, ?)");
    const double stock = kind.issuesStock ? kOpeningQuantity : 0;
    for (int i = 1; i <= lines; ++i) goods.exec({goodsCode(i - 1), QStringLiteral("货品%1").arg(i), stock});
    const auto id = [&c](const QString& query, const char* name) { return c.scalar(query, {name}).toLongLong(); };
    Masters m{id("select autoid from zl_ck where name = ?", kStore),
              kind.partnerTable ? id("select autoid from " + partners + " where K_name = ?", kind.partnerName) : 0,
              id("select autoid from zl_yg where Y_name = ?", kEmployee),
              id("select autoid from zl_hk where name = ?", kAttribute),
              {}};
    for (const QVariantList& row : c.select("select autoid from zl_hp where h_code like 'HP%' order by autoid").rows)
        m.goods << row[0].toLongLong();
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
    if (history > 0) fillHistory(c, m, history);
    t.commit();
    return m;
}

// The window's document: its model over the lines dataset, as the window holds them, on the
// client's one connection to the account set (the data module's, which the shared checks
// read on), opened on the database `product` is.
struct Window {
    Window(const DocumentKind& kind, const db::Connection& product)
        : dm(opened(product)), lines(dm->adoc_main), model(kind.window(), *dm->adoc_main, lines) {
        lines.setBatchOptimistic(true);
    }
    ~Window() { tl::shell::DM = nullptr; }
    static std::unique_ptr<tl::shell::TDM> opened(const db::Connection& product) {
        auto dm = std::make_unique<tl::shell::TDM>();
        dm->adoc_main->open(product.settings());
        dm->db_connected = true;
        tl::shell::DM = dm.get();
        return dm;
    }
    db::Connection& connection() { return *dm->adoc_main; }
    std::unique_ptr<tl::shell::TDM> dm;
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

// The operator before the window's 审核: every question answered yes, and a refusal or a
// line short of stock ends the run.
class Operator : public tl::docengine::StepWalker {
public:
    explicit Operator(Window& w) : w_(w) {}
    bool save() override {
        bench::save(w_);
        return true;
    }
    bool ask(const QString&, const tl::docengine::Step&) override { return true; }
    void refuse(const tl::docengine::Notice& notice) override { throw std::runtime_error(notice.text.toStdString()); }
    void stockChecked(const QStringList& shortages, const tl::docengine::Step&) override {
        throw std::runtime_error(shortages.join(QString()).toStdString());
    }

private:
    Window& w_;
};

// The window's 审核: the kind's steps walked (the checks, the guards, the question), then
// the approval at the action time; a kind whose approval takes its check box's state
// prices at the system cost, ticked.
void approve(Window& w) {
    Operator walker(w);
    bool called = false;
    tl::docengine::walk_steps(w.model, w.model.kind().approveSteps, walker, [&] {
        const bool ticked = !w.model.kind().approvalOption.control.isEmpty();
        const tl::docengine::CallResult approved =
            w.model.approve(w.model.actionTime(), ticked ? QVariantList{1} : QVariantList{});
        if (!approved.ok) throw std::runtime_error(approved.reason.toStdString());
        called = true;
        return approved;
    });
    if (!called) throw std::runtime_error("the approval's steps stopped before the approval");
}

}  // namespace

QString openingBatch(int k) { return QStringLiteral("CS-%1").arg(k + 1); }

double quantity(int k) { return k % 7 + 1; }

DocumentKind purchase_receipt_of(const char* program, const char* noun) {
    return {program,          noun,
            "jxc_cg_rk",      "采购入库",
            "zl_qy_gys",      "G01",
            "茶园",           /*issuesStock=*/false,
            /*points=*/false, tl::purchasing::purchase_receipt_kind};
}

int run_document_bench(const DocumentKind& kind, const QStringList& arguments) {
    Masters m;  // the same on the product's database and on the floor's copy
    const int history = int(Options(arguments).limit("--ledger", 1000000));
    return run_save_bench(
        kind.program, kind.noun, arguments, [&](db::Connection& c, int lines) { m = fill(c, kind, lines, history); },
        [&](db::Connection& c, int lines) {
            // the window's connection closes with the run's last use of it, before its database goes
            const auto window = std::make_shared<Window>(kind, c);
            SaveBench bench{[&, window, lines] { typeIn(*window, window->connection(), kind, m, lines); },
                            {[window] { save(*window); }, [window] { approve(*window); }},
                            std::nullopt};
            if (kind.afterSave)
                bench.steps =
                    SaveSteps{kind.stepNoun, [&, window, lines] { return kind.afterSave(window->model, m, lines); },
                              kind.prepareSteps, [&, window] { return kind.floorSteps(c, window->model.number()); },
                              kind.stepsTable};
            return bench;
        });
}

}  // namespace bench
