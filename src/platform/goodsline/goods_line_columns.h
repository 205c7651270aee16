#pragma once
// The columns every goods-document line table shares, declared once: each column's SQL type,
// how the line save sends and stores it, the master row it names, and the grid columns that
// show it. The schema's line block, the server's line-save fields, the window's line columns
// and its save parameters are all made from this list, so they cannot drift apart.
#include <QString>
#include <QVector>

namespace tl::goodsline {

// What Enter does in a line column.
enum class EnterAction {
    Nothing,             // Enter is left to the grid
    SearchCode,          // the typed-code search of the goods column
    NextVisible,         // select the next visible column
    RecalcNextVisible,   // recalculate the line, then select the next visible column
    SelectTarget,        // select `enterTarget`, visible or not
    RecalcSelectTarget,  // recalculate, then select `enterTarget`
    AppendLine,          // append a new line
};

// Where a header combo or a line column's pick list takes its items from; each list also
// says what a new document starts with.
enum class ListSource {
    None,
    Partners,     // the kind's partners (PartnerSpec::comboSql); starts empty
    Warehouses,   // the outlet's or every enabled warehouse (DocumentKind::outletWarehouses); starts empty
    Attributes,   // every enabled attribute, a line's narrowed to its goods' own; starts empty
    Departments,  // every enabled department; starts with the first
    Employees,    // the outlet's enabled employees; starts with the first
    TaxTypes,     // the invoice types of the kind's side; starts with the side's default
    InOutKinds,   // the enabled in/out kinds of the kind's way (receivingInOutKinds); starts empty
};

// The pop-up a line column opens under its cell.
enum class LinePopup {
    None,
    Stock,   // the item's stock; a size-colour item opens the kind's size-colour dialog instead
    Prices,  // the last prices of the item to the partner
    Batch,   // the batches of the item at the line's warehouse and attribute; a pick (or Esc)
             // moves on to the next column
};

// How the line save takes a column. Its parameter is named as the column in lower case
// ("t_lv" for T_lv).
enum class SaveAs {
    Nothing,         // the save does not send it
    DocumentNumber,  // dh: with the line key it selects the line
    LineKey,         // orderid: drawn by the server when empty
    SourceLine,      // orderid1: the key of the line a line was copied from, stored with a new
                     // line only; empty for a line entered by hand
    Id,              // the autoid of a row of `link.table`
    Number,          // an amount, ratio, rate or formula parameter, rounded to its column
    Exact,           // a quantity or a price as the line holds it: finer than its column is
                     // refused, never rounded
    Text,
    DateTime,
    Flag,
    ServerKept,  // sent, never written: the server keeps it (old_sl)
    // canshu_kong: the letters of the formula parameters the line leaves empty, which are
    // stored as 0 and read back empty (an empty parameter counts as 1 in a formula, 0 as 0)
    EmptyParameters,
};

// The master row an id column names, which the window finds by the name typed.
struct IdLink {
    const char* table = nullptr;       // "zl_ck"
    const char* label = nullptr;       // what a refusal calls it, "仓库"
    const char* nameColumn = nullptr;  // the column the typed name is found in, "name"
    // The line field holding the typed name ("ck_name"); null: the header field named as the
    // column (the department and employee, chosen once for the whole document).
    const char* field = nullptr;
};

// Which title of the line's source a grid column first shows (what later documents took,
// the source's number and date, which each kind names its own way).
enum class SourceTitle { None, Quantity, Number, Date };

// One column of the line grid.
struct Shown {
    const char* field = nullptr;                  // field name in the lines dataset, "jy_h_jldw"
    const char* select = nullptr;                 // select expression of the lines query; null: "M.<field>"
    const char* title = nullptr;                  // the title a first show gives it
    SourceTitle sourceTitle = SourceTitle::None;  // in place of `title`
    EnterAction enter = EnterAction::Nothing;
    const char* enterTarget = nullptr;  // the column EnterAction::*SelectTarget selects
    ListSource list = ListSource::None;
    const char* fromHeader = nullptr;  // the header key a picked goods item's line copies
    LinePopup popup = LinePopup::None;
    // Taken over from a source line: what is still outstanding on it, in its share.
    bool outstanding = false;
    const char* sourceSelect = nullptr;  // otherwise its expression when taken over; null: `select`
    bool hidden = false;                 // a field the line carries that the grid never shows
};

struct Column {
    const char* name = nullptr;  // "T_lv"
    const char* type = nullptr;  // its SQL type and default, with the schema scripts' engine words
    SaveAs save = SaveAs::Nothing;
    double emptyNumber = 0;  // Number: what the server stores for an empty parameter
    // The window sends it as text, an empty one as this; null: as a number (empty is 0).
    const char* emptyText = nullptr;
    IdLink link;           // Id
    QVector<Shown> shown;  // the grid columns that show it (the goods: code, name and model)
    // Part of @GOODS_DOCUMENT_LINE@, which never changes once landed (the scripts that made
    // tables with it run again on a new database); false: added to every line table later by
    // a script of its own, and written out after the block by a line table made since.
    bool inBlock = true;

    QString parameter() const { return QString::fromLatin1(name).toLower(); }
    // Its type as the engine declares it, without its default: "numeric(18,6)", "timestamp".
    QString declaredType() const;
};

// Every shared line column, in the order the line tables have them.
const QVector<Column>& columns();
// The column whose save parameter or name is `name` (case does not matter). A name not
// declared is a programming error and stops the program.
const Column& column(const QString& name);

// The column definitions a line table starts with (@GOODS_DOCUMENT_LINE@).
QString schema_block();

// The line save's own parameters, with which every kind's save begins: the number, where the
// goods are, department and employee, prices, quantities, discount, tax, memo, batch and gift.
QVector<const Column*> line_save_columns();
// The six formula parameters, the line key and which parameters are empty, which close
// every kind's save.
QVector<const Column*> closing_save_columns();

// The formula parameters canshua to canshuf, each named by its last letter in canshu_kong.
inline constexpr int kFormulaParameterCount = 6;
const char* const* formula_parameters();
QChar formula_parameter_letter(int i);
// The i-th parameter as a line query reads it from its table M: empty where it was saved empty.
const char* formula_parameter_select(int i);

// The grid's line columns left to right, positions 0 to 37 (the last one hidden).
QVector<const Shown*> grid_columns();

}  // namespace tl::goodsline
