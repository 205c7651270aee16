// How fast a size-colour document saves: a purchase receipt of 500 lines, each a goods item
// kept by size and colour, saved as the window saves it, then each line's matrix of four
// cells (two colours by two sizes) confirmed as the size-colour dialog's 确定 does (the line
// saved with the matrix total and its cells stored, in one transaction), and approved, which
// receives the batches and the cells' stock; on each engine, next to the floor: on SQLite the
// same rows written by the engine's own client library with prepared statements, a
// transaction for the save and the matrices (the number, the header, the lines, the cells)
// and one for the approval (each line's batch number, one batch per line, the goods' stock,
// the cells' stock, the header's approval), on PostgreSQL the very rows each of them wrote,
// written again by COPY and one statement per table in a transaction each. Prints the median, the worst run and
// the ratios.
//   size_colour_receipt_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "document_bench.h"

#include "docengine/document_model.h"
#include "platform/db/dataset.h"
#include "platform/ui/error_box.h"
#include "purchasing/purchase_receipt_kind.h"
#include "sizecolour/matrix_confirm.h"

#include <QCoreApplication>
#include <stdexcept>

using namespace bench;

namespace {

enum Statement { Cell = ReceiptStatements, CellStock };

// The colours and sizes every goods item is kept by; Masters::own holds their ids in this order.
const char* const kColours[] = {"红", "蓝"};
const char* const kSizes[] = {"M", "L"};
constexpr int kCells = 4;

// Line k's cells share its quantity evenly.
double cellQuantity(int k) { return quantity(k) / kCells; }
qint64 colourId(const Masters& m, int cell) { return m.own[cell / 2]; }
qint64 sizeId(const Masters& m, int cell) { return m.own[2 + cell % 2]; }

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

// Each line's matrix as the operator fills it in and confirms it.
void confirmMatrices(tl::docengine::DocumentModel& model, const Masters& m, int lines) {
    tl::sizecolour::ModelLineOwner owner(model, QStringLiteral("jy_h_sl"));
    for (int k = 0; k < lines; ++k) {
        model.lines().moveTo(k);
        tl::sizecolour::MatrixCells read;
        for (int cell = 0; cell < kCells; ++cell) {
            const double sl = cellQuantity(k);
            read.cells.append({QString::fromUtf8(kColours[cell / 2]), colourId(m, cell),
                               QString::fromUtf8(kSizes[cell % 2]), QString::number(sl), sl});
            read.total += sl;
        }
        try {
            tl::sizecolour::confirm_matrix(owner, matrixKind(), read);
        } catch (const tl::ui::AbortAction&) {
            throw std::runtime_error("the line's save was refused");
        }
    }
}

void prepareFloor(Floor& f, const DocumentKind& kind) {
    prepareReceiptFloor(f, kind);
    f.prepare(Cell, "insert into jxc_cg_rk_cc (dh, mxid, colorid, chimaid, sl) values (?, "
                    "(select autoid from jxc_cg_rk_mx where dh = ? and orderid = ?), ?, ?, ?)");
    f.prepare(CellStock, "insert into jxc_kucun_cc (hid, ckid, hkid, colorid, chimaid, sl, doc_kind, dh, mxid) "
                         "values (?, ?, ?, ?, ?, ?, 'jxc_cg_rk', ?, (select autoid from jxc_cg_rk_mx where dh = ? "
                         "and orderid = ?))");
}

// The receipt's line and its cells; approved, their stock.
void floorLine(FloorWork& work, const DocumentKind& kind, const Masters& m, const QString& dh, int k, Action action) {
    receiptFloorLine(work, kind, m, dh, k, action);
    for (int cell = 0; cell < kCells; ++cell) {
        const FloorValue sl = real(cellQuantity(k));
        if (action == Action::Save)
            work.push_back({Cell, {text(dh), text(dh), integer(k + 1), integer(colourId(m, cell)),
                                   integer(sizeId(m, cell)), sl}});
        else
            work.push_back({CellStock, {integer(m.goods[k]), integer(m.store), integer(m.attribute),
                                    integer(colourId(m, cell)), integer(sizeId(m, cell)), sl, text(dh), text(dh),
                                    integer(k + 1)}});
    }
}

DocumentKind sizeColourReceipt() {
    DocumentKind k{"size_colour_receipt_bench",
                   "size-colour receipt",
                   "jxc_cg_rk",
                   "采购入库",
                   "zl_qy_gys",
                   "G01",
                   "茶园",
                   /*issuesStock=*/false,
                   /*points=*/false,
                   tl::purchasing::purchase_receipt_kind,
                   prepareFloor,
                   floorLine};
    k.fillOwn = keepBySizeAndColour;
    k.afterSave = confirmMatrices;
    return k;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return run_document_bench(sizeColourReceipt(), app.arguments());
}
