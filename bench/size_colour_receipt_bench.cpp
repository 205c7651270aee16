// How fast a size-colour document saves: a purchase receipt of 500 lines, each a goods item
// kept by size and colour, saved as the window saves it, then each line's matrix of four
// cells (two colours by two sizes) confirmed as the size-colour dialog's 确定 does (the line
// saved with the matrix total and its cells stored, in one transaction), and approved, which
// receives the batches and the cells' stock; on each engine, next to the floor.
// The floor commits each of the operator's actions on its own, as the product does: the very
// rows each action wrote, written again the fastest way the engine allows and checked row
// for row (rewrite.h). The save (the number, the header, the lines) and the approval (each
// line's batch number, one batch per line, the goods' stock, the cells' stock, the header's
// approval) are a transaction each. Each 确定's rows (the line's quantity and amounts, its cells, the
// header's totals) are a transaction of their own, one per 确定, of one prepared statement
// per table (the cells one statement of four rows): the operator confirms one matrix at a
// time, seconds apart, and each 确定 is a save of its own, stored when the dialog closes, so
// rows of two 确定 can never share a transaction. Those are the rows the product's document
// holds, checked with the rest.
// Prints the median, the worst run and the ratios, and the median 确定 against its floor.
//   size_colour_receipt_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

#include "bench_timing.h"

#include "docengine/document_model.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/os/process_setup.h"
#include "platform/ui/error_box.h"
#include "sizecolour/matrix_confirm.h"

#include <QCoreApplication>
#include <stdexcept>

using namespace bench;

namespace {

// A 确定's statements.
enum StepStatement { StepLine, StepCells, StepTotals };

// The colours and sizes every goods item is kept by; Masters::own holds their ids in this order.
const char* const kColours[] = {"红", "蓝"};
const char* const kSizes[] = {"M", "L"};
constexpr int kCells = 4;

// Line k's cells share its quantity evenly.
double cellQuantity(int k) { return quantity(k) / kCells; }
qint64 colourId(const Masters& m, int cell) { return m.own[cell / 2]; }

const tl::sizecolour::SizeColourKind& matrixKind() {
    static const tl::sizecolour::SizeColourKind kind =
        tl::sizecolour::document_member(QStringLiteral("jxc_cg_rk"), QStringLiteral("DM_JXC_CG"), false);
    return kind;
}

QVector<qint64> keepBySizeAndColour(tl::db::Connection& c, const Masters&) {
    QVector<qint64> ids;
    for (int i = 0; i < 2; ++i) {
        c.exec("insert into zl_color (code, name) values (?, ?)", {QStringLiteral("C%1").arg(i), kColours[i]});
        ids << c.scalar("select autoid from zl_color where name = ?", {kColours[i]}).toLongLong();
    }
    for (int i = 0; i < 2; ++i) {
        c.exec("insert into zl_chima (code, name) values (?, ?)", {QStringLiteral("S%1").arg(i), kSizes[i]});
        ids << c.scalar("select autoid from zl_chima where name = ?", {kSizes[i]}).toLongLong();
    }
    c.exec("insert into zl_zuco (name) values ('两色')");
    c.exec("insert into zl_zucm (name) values ('两码')");
    c.exec("insert into zl_colorzu (zuid, colorid) select Z.autoid, C.autoid from zl_zuco Z, zl_color C");
    c.exec("insert into zl_chimazu (zuid, chimaid) select Z.autoid, M.autoid from zl_zucm Z, zl_chima M");
    c.exec("update zl_hp set bit_cc = 1, zucoid = (select autoid from zl_zuco), zucmid = (select autoid from zl_zucm)");
    return ids;
}

// Each line's matrix as the operator fills it in and confirms it; the time of each 确定.
std::vector<double> confirmMatrices(tl::docengine::DocumentModel& model, const Masters& m, int lines) {
    tl::sizecolour::ModelLineOwner owner(model, QStringLiteral("jy_h_sl"));
    std::vector<double> ms;
    for (int k = 0; k < lines; ++k) {
        model.lines().moveTo(k);
        tl::sizecolour::MatrixCells read;
        double total = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            const double sl = cellQuantity(k);
            read.cells.append({QString::fromUtf8(kColours[cell / 2]), colourId(m, cell),
                               QString::fromUtf8(kSizes[cell % 2]), QString::number(sl), sl});
            total += sl;
        }
        read.total = tl::db::numberText(total);
        ms.push_back(timedMs([&] {
            try {
                tl::sizecolour::confirm_matrix(owner, matrixKind(), read);
            } catch (const tl::ui::AbortAction&) {
                throw std::runtime_error("the line's save was refused");
            }
        }));
    }
    return ms;
}

// A 确定's statements: the line's quantity and amounts, its four cells in one statement, the
// header's totals, the product's rows as they are, keys included.
void prepareSteps(Floor& f) {
    f.prepare(StepLine,
              "update jxc_cg_rk_mx set h_sl = ?, jy_h_sl = ?, h_je = ?, zk_je = ?, t_je = ?, HT_je = ? "
              "where autoid = ?");
    const QList<QByteArray> cells(kCells, "(?, ?, ?, ?, ?, ?)");
    f.prepare(StepCells,
              "insert into jxc_cg_rk_cc (autoid, dh, mxid, colorid, chimaid, sl) values " + cells.join(", "));
    f.prepare(StepTotals, "update jxc_cg_rk_zhu set h_je = ?, zk_je = ?, t_je = ?, ys_je = ? where dh = ?");
}

FloorValue stored(const QVariant& v) { return text(tl::db::valueText(v)); }

// Each line's 确定, in the order the operator confirms them: the rows of the product's `productDh`.
std::vector<FloorWork> floorSteps(tl::db::Connection& product, const QString& productDh) {
    std::vector<FloorWork> steps;
    const QVariantList header =
        product.select("select h_je, zk_je, t_je, ys_je from jxc_cg_rk_zhu where dh = ?", {productDh}).rows.value(0);
    FloorRow totals;
    for (const QVariant& v : header) totals.push_back(stored(v));
    totals.push_back(text(productDh));
    const tl::db::ResultSet cells = product.select(
        "select autoid, dh, mxid, colorid, chimaid, sl from jxc_cg_rk_cc where dh = ? order by mxid, autoid",
        {productDh});
    const tl::db::ResultSet rows = product.select(
        "select h_sl, jy_h_sl, h_je, zk_je, t_je, HT_je, autoid from jxc_cg_rk_mx where dh = ? order by orderid",
        {productDh});
    if (cells.rows.size() != rows.rows.size() * kCells) throw std::runtime_error("a line's cells are not four");
    for (qsizetype k = 0; k < rows.rows.size(); ++k) {
        FloorRow line, lineCells;
        for (const QVariant& v : rows.rows[k]) line.push_back(stored(v));
        for (qsizetype at = k * kCells; at < (k + 1) * kCells; ++at) {
            if (cells.rows[at][2] != rows.rows[k][6]) throw std::runtime_error("a line's cells are not four");
            for (const QVariant& v : cells.rows[at]) lineCells.push_back(stored(v));
        }
        steps.push_back({{StepLine, line}, {StepCells, lineCells}, {StepTotals, totals}});
    }
    return steps;
}

DocumentKind sizeColourReceipt() {
    DocumentKind k = purchase_receipt_of("size_colour_receipt_bench", "size-colour receipt");
    k.fillOwn = keepBySizeAndColour;
    k.afterSave = confirmMatrices;
    k.stepNoun = "确定";
    k.stepsTable = "jxc_cg_rk_cc";
    k.prepareSteps = prepareSteps;
    k.floorSteps = floorSteps;
    return k;
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    return run_document_bench(sizeColourReceipt(), app.arguments());
}
