#pragma once
// The frame of the benchmarks that save and approve a goods document: the masters its lines
// name over a ledger of other goods' history (--ledger rows, 1,000,000 unless given), the
// window's whole save (the checks and recalculation of every line, the number, every line in
// one call, in one transaction, the stored line keys written back into the grid and the
// lines dataset applied) and its 审核 as the window walks it (the kind's checks and guards,
// the question answered yes, the approval and the header read back); and the run that times
// both on each engine against the floor (save_bench.h) and prints them. A kind of document
// gives what sets it apart.
#include "save_bench.h"

#include "docengine/document_kind.h"
#include "docengine/document_model.h"
#include "platform/db/connection.h"

#include <QStringList>
#include <QVector>

namespace bench {

// The masters a document names: the seed's attribute, and a warehouse, a partner (supplier or
// customer; none for a kind without one), an employee and one goods item per line (the
// document names the seed's unit, department and tax type by their names).
struct Masters {
    qint64 store, partner, employee, attribute;
    QVector<qint64> goods;
    QString partnerCaption;  // as the header's partner list shows it
    QVector<qint64> own;     // what a kind's own masters keep (DocumentKind::fillOwn)
};

// The stock an issuing document draws from: one opening batch per goods item, line k's
// numbered openingBatch(k), of kOpeningQuantity at kOpeningUnitCost.
constexpr double kOpeningQuantity = 10000;
constexpr double kOpeningUnitCost = 8;
QString openingBatch(int k);

// The date every document is saved under.
inline const char* const kSaved = "2024-03-10 09:30:00";
// Line k's quantity, k % 7 + 1, at kPrice.
constexpr double kPrice = 12.5;
double quantity(int k);

// What one kind of goods document sets apart.
struct DocumentKind {
    const char* program;       // the program, named in its error lines
    const char* noun;          // "receipt": "a 500-line receipt saved and approved in ..."
    const char* stem;          // its tables' and procedures' common start, e.g. "jxc_cg_rk"
    const char* businessKind;  // its yw_kind, e.g. "采购入库"
    // The partner's table and the partner's code and name in it; null for a kind whose
    // header names a department and an employee instead.
    const char* partnerTable;
    const char* partnerCode;
    const char* partnerName;
    bool issuesStock;  // the goods start with an opening batch each, which every run issues from
    bool points;       // its lines carry member points (fen, fen_kou), 0.1 per unit of money
    // The kind as its window knows it.
    const tl::docengine::DocumentKind& (*window)();
    // Enters the lines of a new document whose header is chosen, as the operator does before
    // 保存 (the count imports them); null: each line's goods, unit, quantity, price and tax typed.
    void (*typeLines)(tl::docengine::DocumentModel& model, tl::db::Connection& c, const Masters& m,
                      int lines) = nullptr;
    // Adds the kind's own masters after the others, giving what Masters::own keeps; null: none.
    QVector<qint64> (*fillOwn)(tl::db::Connection& c, const Masters& m) = nullptr;
    // What the operator does between 保存 and 审核 a step at a time, each committed on its own
    // (SaveSteps), timed with them: each step's time; null: nothing. The rest is its floor,
    // needed with it: what one step is, the table only the steps write, their statements,
    // and a run's steps: the very rows the product's document `productDh` holds, read from
    // `product`.
    std::vector<double> (*afterSave)(tl::docengine::DocumentModel& model, const Masters& m, int lines) = nullptr;
    const char* stepNoun = nullptr;
    const char* stepsTable = nullptr;
    void (*prepareSteps)(Floor& f) = nullptr;
    std::vector<FloorWork> (*floorSteps)(tl::db::Connection& product, const QString& productDh) = nullptr;
};

// A purchase receipt from supplier 茶园, the benchmark `program`'s, which calls it `noun`.
DocumentKind purchase_receipt_of(const char* program, const char* noun);

// The benchmark's program (run_save_bench()): the kind's document typed as the operator
// does, saved and approved as its window does; reads --ledger besides run_save_bench()'s options.
int run_document_bench(const DocumentKind& kind, const QStringList& arguments);

}  // namespace bench
