#pragma once
// What makes one goods-document kind (purchase receipt, sales delivery, stock transfer, ...):
// its tables, procedures, header fields, line columns by name, checks, save parameters,
// approval, reverse and delete steps, printing and dialogs. The document model and the
// document window read nothing kind-dependent from anywhere else, so a new kind is one
// descriptor plus the code for what truly differs.
#include "docengine/line_recalc.h"
#include "platform/db/column_types.h"
#include "platform/goodsline/goods_line_columns.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace tl::docengine {

// The partner of a document (supplier, customer); a kind without one leaves `table` empty.
struct PartnerSpec {
    QString table;          // "zl_qy_gys": rows found by `caption`
    QString label;          // header label, "供应商："
    QString comboSql;       // rows of the partner combo, column `name`
    QString headerSelect;   // its columns in the header query, "K.caption,K.k_code,..."
    // The credit check's balance rows by partner caption (qc_je owed at the opening, ys_je
    // owed by documents, ss_je received, zk_je written off); empty: no credit check.
    QString balanceView;
    // A new line's price and discount are the last ones of the goods to this partner;
    // false: to any partner.
    bool lastPriceOfPartner = true;
};

// What Enter does in a line column, where a combo or pick list takes its items from, and the
// pop-up a line column opens: declared with the shared line columns.
using goodsline::EnterAction;
using goodsline::LinePopup;
using goodsline::ListSource;

// A table a line column reads its name from beyond the line's own, joined by the line's
// key column; the lines query keeps only the lines it resolves.
struct LineLookup {
    QString table;  // "zl_ck"
    QString alias;  // "CM"; the column's select reads "CM.name ck_name_m"
    QString key;    // the line's column holding the row's autoid, "ckid_m"
};

// One column of the line grid, addressed by its field name.
struct LineColumn {
    QString field;          // field name in the lines dataset, "jy_h_jldw"
    QString select;         // select expression of the lines query, "J.name jy_h_jldw"
    QString sourceSelect;   // its expression when taken over from a source; empty: `select`
    QString title;          // the title a first show gives the column
    EnterAction enter = EnterAction::Nothing;
    QString enterTarget;    // the column EnterAction::*SelectTarget selects
    ListSource list = ListSource::None;  // its pick list (Warehouses, Attributes)
    QString fromHeader;                  // the header key a picked goods item's line copies when set ("ckid")
    LineLookup lookup;                   // empty table: the name comes with the line's own joins
    LinePopup popup = LinePopup::None;
    bool hidden = false;  // a field the line carries that the grid never shows
    tl::db::ColumnType type;             // what the cell takes when typed; Kind::Other: as the query says
};

// What taking over a source document does to a header field.
enum class OnTakeOver {
    Load,       // shown from the source's header
    Keep,       // stays as it was (the document date; a type the source does not have)
    Clear,      // emptied (the invoice number, the approver)
    ServerNow,  // the server's current time (the payment date)
};

// How a header field is shown and typed.
enum class ControlKind {
    Text,      // a line edit
    Combo,     // an editable drop-down over its `list`
    Date,      // a date and time; a new document starts with the current one
    ReadOnly,  // shown, never typed (the outlet, the maker, the approver)
};

// What the operator's change of a header field does.
enum class OnChange {
    Nothing,
    FillFromPartner,  // every field with a `fromPartner` value takes the chosen partner's
    TakeTaxRate,      // new lines take the invoice type's rate; a rate of 0 hides the base-unit columns
    NarrowEmployees,  // the employee lists offer the department's employees
};

// What a header field takes from the partner when the partner changes.
enum class PartnerValue {
    None,
    Contact,    // K_lxr
    Telephone,  // K_tel, then "/" and K_shouji when it has a mobile number
    Address,    // K_dizhi
};

// The panel a header field shows on: above the lines or below them.
enum class Placement { Top, Bottom };

// The key of the document date: every header table keeps it in `rq`.
inline const QString kDocumentDateKey = QStringLiteral("rq");

// One header field (header table column) and the control that shows it.
struct HeaderField {
    QString key;          // the model's key: the header column it is saved into ("kid", "rq")
    QString control;      // objectName of the window's control ("combox_kid", "dtp_rq")
    QString label;        // label caption, "供应商："
    QString loadColumn;   // the header query column it is shown from ("caption")
    ControlKind controlKind = ControlKind::Text;
    ListSource list = ListSource::None;  // a combo's items and a new document's value
    OnChange onChange = OnChange::Nothing;
    PartnerValue fromPartner = PartnerValue::None;
    Placement placement = Placement::Top;
    bool enterChain = true;  // Enter here moves on to the next field of its panel
    bool startsEmpty = false;  // a new document leaves it empty, though its list has a first entry
    OnTakeOver onTakeOver = OnTakeOver::Load;
    // The source header's column it is loaded from when taken over; empty: `loadColumn`.
    QString sourceColumn;

    bool isDate() const { return controlKind == ControlKind::Date; }
};

// A header field that must be chosen before a goods item can be picked.
struct PickPrecondition {
    QString key;          // header key ("kid")
    QString panelText;    // written to Panel_err, "供应商不能为空"
    QString messageText;  // message box "提示", "供应商不能为空！"
};

// A name typed on the header or a line that must exist in a master table.
struct NameCheck {
    QString key;          // header key or line field whose text is looked up
    QString table;        // "zl_ck"; empty: the text must only not be empty (a reason)
    QString nameColumn;   // "name"
    QString text;         // refusal written to Panel_err
    QString condition;    // what the row must also satisfy, "bit_ru=1"; empty: nothing
};

// How one parameter of `<kind>_save` gets its value.
enum class ParamSource {
    Number,        // the document number
    DocumentDate,  // the document date rule (stored date, or server/picker date)
    KindText,      // the kind's `yw_kind` text
    OrderId,       // the line's key, drawn by the server when empty
    HeaderText,    // `from` is a header key; text as typed
    HeaderId,      // autoid in `lookupTable` whose `lookupColumn` is the header key's text
    LineText,      // `from` is a line field; text ("" becomes `whenEmpty`)
    LineNumber,    // `from` is a line field; number (empty is 0)
    LineId,        // autoid in `lookupTable` whose `lookupColumn` is the line field's text
    Fixed,         // always `whenEmpty`: a value the kind's lines do not carry
    // the letters of the line's formula parameters (canshua to canshuf) that are empty
    EmptyParameters,
};

struct SaveParam {
    QString name;          // ":ckid" without the colon: "ckid"
    ParamSource source = ParamSource::LineText;
    QString from;          // header key or line field
    QString whenEmpty;     // LineText: sent in place of an empty text; Fixed: always sent
    QString lookupTable;   // HeaderId, LineId
    QString lookupColumn;  // HeaderId, LineId
};

// The refusal of every action on a document in a closed period.
inline const QString kClosedPeriodText = QStringLiteral("本数据已经结帐，如要操作请进行反结帐。");
// What a change to an approved document's lines is told.
inline const QString kApprovedLinesText = QStringLiteral("本数据已经审核，如要操作请进行反审核。");

// How a refusal or question reaches the operator.
enum class Shown {
    PanelErr,  // plain text in Panel_err
    InfoBox,   // message box, information icon
    ErrorBox,  // message box, error icon
    Question,  // Yes/No question; anything but Yes stops
};

// One step of approval, reverse approval or deletion, walked in order by the window.
enum class StepKind {
    SaveWhenSetting,    // run the whole save when sys_bit_1 is set; its outcome stops the walk only by failure
    RequireNumber,      // a document never saved stops here, silently
    SerialCheck,        // check_doc_serials with the kind's tables
    SerialStockCheck,   // check_serials_in_stock with the kind's tables (issuing kinds)
    ClosedPeriod,       // bit_jz of the header
    NotApproved,        // the document must not be approved (delete)
    MustBeApproved,     // the document must be approved (reverse)
    SaveWhenModified,   // save when lines have unsaved edits; a failure stops with `text`
    Confirm,            // question `text`; with `sql`, `warning` in its place when `sql` counts rows
    SizeColourCheck,    // check_size_colour_qty with the kind's tables
    Guard,              // the server's read-only `check` procedure; its refusal is shown
    StockCheck,         // the lines beyond the stock, which the Call after it refuses (the server
                        // checks them under its locks of the goods), or with `check` the server's
                        // read-only guard before: the short lines go into Panel_err, `text` into
                        // a message box, and the window's stock_short is set
    MinimumPriceCheck,  // under sys_bit_ls_jia: no saved line sold below its goods' minimum price
    CreditCheck,        // under sys_bit_k_je: the document's amount within the partner's balance and limit
    Call,               // the action's procedure
};

struct Step {
    StepKind kind = StepKind::Call;
    QString text;     // refusal, confirmation or failure text
    Shown shown = Shown::InfoBox;
    QString title;    // message box title
    QString sql;      // Confirm: one '?' = the number
    QString warning;  // Confirm: the question asked instead of `text` when `sql` counts rows
    QString check;    // Guard, StockCheck: the procedure, called with the kind's key and the number
};

// A check box above the lines whose state approval sends as its last argument (1 ticked,
// 0 not): ticked when the window opens and kept while it stays open, whatever document it
// shows; it is no part of the document and never saved with it.
struct ApprovalOption {
    QString control;  // objectName, "CheckBox1"; empty: the kind has none
    QString caption;  // "以系统成本价作为其他出库单价"
};

// A column the goods pop-up shows beyond the goods' own.
struct PopupColumn {
    QString field;  // "scrw_dh"
    QString title;  // "任务单号"
    int width = 90;
};

// A check box above the lines that turns the goods look-up into one over rows the goods
// items stand in (the production receipt's open production tasks). Ticked, a typed code
// lists the rows of `sql`, whose "%1" takes the ids of the goods the goods search finds
// (a select of every item's id for an empty code); a row picked fills the line as a goods
// row does and writes those of its `columns` the line has into the line (a pick of plain
// goods writes them empty). The goods pop-up shows `columns` whether ticked or not; ticked
// when the window opens, kept while it stays open, never saved. With `sql` and no check
// box the look-up is always over its rows.
// A number a row of the look-up proposes for a field of the line it fills: `sql` gives it
// from `params`, each a column of the row picked or, for "dh", the document's number (the
// production receipt's 材料 from what its task consumed). The operator may change it.
struct RowProposal {
    QString field;
    QString sql;
    QStringList params;
};

struct LookupOption {
    QString control;  // objectName, "CheckBox2"; empty: no check box
    QString caption;  // "选择生产任务单"
    QString sql;      // the goods columns of the goods pop-up, then `columns`, over the goods H
    QVector<PopupColumn> columns;
    QVector<RowProposal> proposals;  // filled when a row of `sql` is picked
};

// Where printing takes its template from.
struct PrintSpec {
    // the kind's default row of sys_print_frf first, and the print menu's 模板 item that
    // chooses it; false: the file only
    bool fromCatalogue = true;
    // fixed or fallback file under the program folder; empty: the kind's key in capitals,
    // "rep/JXC_CG_RK.frf"
    QString file;
};

// The window classes a kind opens by name; empty: the kind has none.
struct KindDialogs {
    QString list;          // document list, "Tfrm_jxc_cg_rk_select"
    QString sourcePicker;  // source-document picker, "Tfrm_jxc_cg_rk_yddh"
    QString cash;          // cash settlement, "Tfrm_jxc_cg_rk_xk"
    QString serials;       // S/N dialog, "Tfrm_jxc_cg_rk_xlh"
    QString sizeColour;    // size-colour dialog, "Tfrm_jxc_cg_rk_cc"
    QString formulas;      // formula editor, "Tfrm_jxc_cg_rk_gs"
    QString columnLayout;  // column-layout dialog, "Tfrm_jxc_cg_rk_set"
    QString cardReader;    // member-card reader behind 读卡, "Tfrm_jxc_xs_ck_read"
};

// The system names of a tool bar button that differ between kinds.
struct ButtonNames {
    QString button;   // the button's objectName, "tb_xk"
    QString action;   // its action's objectName, "Action_xk"
    QString caption;  // "现款[&K]"
};

// The buttons of the cash dialog (when the kind has one) and of the member-card reader
// (when it has one: first on the tool bar), and the caption of the S/N button.
struct ToolbarNames {
    ButtonNames cash{"tb_xk", "Action_xk", "现款[&K]"};
    ButtonNames cardReader{"ToolButton1", "ToolButton1", "读卡"};
    QString serialsCaption = QStringLiteral("S/N码");
};

// The source a kind takes its lines over from (a purchase order for the receipt).
struct SourceSpec {
    QString headerTable;   // "jxc_cg_yd_zhu"; empty: no source
    QString linesTable;    // "jxc_cg_yd_mx"
    QString missingPartnerMessage;  // "请选择供应商后再选择订单。"
    bool hasTaxType = false;        // its header has an invoice type (`tid`)
    QString pickCaption;            // the grid menu's item that opens the picker, "选择订单"
    // The header lists that must be chosen before the picker opens; one left empty shows
    // `missingPartnerMessage`.
    QVector<ListSource> requiredLists = {ListSource::Partners};
};

// A goods item the single-line save requires something of: `sql` (one '?' = the line's
// goods code) counts rows; 0 refuses with `text`.
struct GoodsCheck {
    QString sql;
    QString text;
};

// Where the window refuses a document in a closed period before the server would.
struct ClosedPeriodTests {
    bool onSave = true;       // the whole and the single-line save
    bool onRowChange = true;  // adding and deleting a line
};

// Which default settings a new line takes (purchase or sales side of the settings).
struct LineDefaultsSpec {
    QString unitFlag;                 // zl_hp_hj column of the default unit, "bit_cg"; empty: the base unit
    const QString* attribute = nullptr;  // name of the default attribute, &def_cg_hk_name
    const QString* warehouse = nullptr;  // name of the default warehouse, &def_cg_ck_name
    QString referencePrice;           // zl_hp column of h_dj_zl, "h_jia_cg_can"
    // An item never priced on a document of the kind (for the partner) starts at its
    // reference price, per the line's unit; false: at 0.
    bool referenceWhenUnpriced = false;
};

// Where one set of a document's lines is stored: its table, its procedures and their
// parameters, and the table a source's lines of it are taken over from.
struct LineTarget {
    QString linesTable;
    QString saveProc;
    QString lineDeleteProc;
    QVector<SaveParam> saveParams;
    QString sourceLinesTable;
};

// A second set of lines under the same header, on a page of its own beside the kind's own
// lines (an assembly: the goods that enter on the first page, the goods that leave on the
// second). Its lines have the kind's columns, entry and checks; the stock check reads them,
// as the lines that leave stock; a whole save stores both sets in one transaction.
struct SecondLines {
    QString firstPage;  // the page of the kind's own lines, "入货信息"
    QString page;       // "出货信息"
    LineTarget target;
};

// Recalculates a line's units and amounts after the formulas (the stock count, which
// works on a difference, brings its own).
using RecalcFn = void (*)(LineFields&, const LineGoods&);

// The line columns an invoice type of rate 0 hides and one with a rate shows again, as the
// type is chosen; `onShow`: after every show too, whatever the column layout says.
struct RateColumns {
    QStringList fields = {"h_sl", "h_dj", "zk_bl"};
    bool onShow = false;
};

struct DocumentKind {
    // identity
    QString key;            // "jxc_cg_rk"
    QString caption;        // window caption, goods-browser label and `yw_kind`, "采购入库"
    QString browserLabel;   // the goods-browser label when not the caption, "仓库调拨"
    QString businessKind;   // the line save's `yw_kind` when not the caption, "调拨"
    QString windowClass;    // "Tfrm_jxc_cg_rk_zhu"
    QString prefix;         // number prefix, "CR"
    QString layoutName;     // the layout file's name when not "<key>.ini", "h_huan_zhu.ini"

    // tables (header `<key>_zhu`, lines `<key>_mx`, S/N, size-colour, formulas)
    QString headerTable;
    QString linesTable;
    QString serialTable;    // empty: no S/N
    QString sizeColourTable;
    QString formulaTable;   // empty: no line formulas

    // procedures
    QString numberProc;     // `<key>_zhu_dh`: (:kid,:rq,:wid,:uid,:my_head,:dh output)
    QString saveProc;       // `<key>_save` with `saveParams`; returns the row `orderid`
    QString lineDeleteProc; // `<key>_mx_del` (:dh,:orderid)
    QString approveProc;    // `<key>_zhu_en` (dh, uid, time[, flag])
    std::optional<int> approvalFlag;  // the receipt's flag 0 after the time
    ApprovalOption approvalOption;    // a check box whose state is sent as the flag
    LookupOption lookupOption;        // a check box that looks up other rows than goods
    QString reverseProc;    // `<key>_zhu_en_f` (dh, uid, time); empty: no reverse approval
    QString deleteProc;     // `<key>_zhu_del` (dh)

    PartnerSpec partner;
    // The kind's own columns of the header query beyond the engine's (a name its header
    // keeps by id: "(select CR.name from zl_churu CR where CR.autoid=ZH.churuid) churuname").
    QString headerSelect;
    QVector<HeaderField> header;
    // How the fields above the lines lie: so many to a row, the read-only number after the
    // field of this key.
    struct HeaderLayout {
        int perRow = 3;
        QString numberAfter = kDocumentDateKey;
    } headerLayout;
    QVector<LineColumn> columns;     // in grid order
    QString footerLabelColumn;       // shows "合计"
    QStringList footerSums;          // summed columns
    RateColumns rateColumns;
    QVector<PickPrecondition> pickPreconditions;

    // header lists (columns `name`)
    bool inputTaxTypes = true;       // invoice types with bit_ru=1 (purchase) or bit_ru<>1 (sales)
    bool receivingInOutKinds = true;  // in/out kinds with bit_ru=1 (receipts) or bit_ru=0 (issues)
    LineDefaultsSpec lineDefaults;
    RecalcFn recalc = recalc_goods_line;

    // checks in order: header (then "has lines" on a whole save), lines
    QVector<NameCheck> headerChecks;
    QString noLinesText;             // "请录入货品信息后再保存"
    QVector<NameCheck> lineChecks;
    QString batchNumberSuffix;       // after the code: "的批号/生产批号不能为空"
    QString expirySuffix;            // after the code: "有效日期不能为空"
    QString zeroQuantityText;        // "存在数量为0的货品，请重新录入"; empty: a line of 0 is saved
    // The whole save recalculates each line before its checks; false: each line is checked
    // and saved with the values it holds.
    bool recalcOnSave = true;
    // Goods the kind takes no lines of, refused after the names and before the batch and the
    // quantity: kept by size and colour ("此货品为颜色尺码类，无法进行组装拆分"), kept by S/N.
    // Empty: taken.
    QString sizeColourGoodsText;
    QString serialGoodsText;
    // After the code, refusing a line whose unit is neither its item's base unit nor one of
    // its units with a known relation; empty: such a unit counts as a fixed ratio of 1.
    QString unknownUnitSuffix;
    QString quantityField = "h_sl";  // the field that must not be 0
    // A count's lines: the book quantity's field ("kc_sl") and the counted one's ("pd_sl"),
    // the line's quantity their signed difference. A picked item's book is the stock of its
    // line's warehouse and attribute, counted as it stands, as 引入当前库存 gives it; a line
    // without a difference needs no S/N and no cells. Empty: the lines count nothing.
    QString bookQuantity;
    QString countedQuantity;
    QVector<GoodsCheck> lineSaveChecks;  // the single-line save's own, before the header checks
    ClosedPeriodTests closedPeriod;
    bool batchPopup = true;           // the batch column of a batch item opens the batch pop-up
    bool batchesInStockOnly = false;  // the batch pop-up offers only batches with stock
    // The lines bring goods in under a batch number of their own, typed into the batch
    // column: the batch pop-up lists the item's batches beside the cell and leaves the keys
    // to it. Otherwise a line takes a batch from the pop-up, which takes the keys. Of a kind
    // with two sets, its own lines only: the second set's goods leave.
    bool receivesBatches = false;
    // Every save deletes the stored lines and stores the grid's anew, in one transaction:
    // the lines carry no key of their own, a deleted row leaves only the grid, and there
    // is no single-line save.
    bool replaceLinesOnSave = false;
    // 增加 asks before it drops edits not yet saved; false: they are dropped unasked.
    bool newAsksBeforeDropping = true;
    bool outletWarehouses = true;     // the warehouse lists: the outlet's (else every enabled one)
    bool goodsPopupBrand = true;      // the goods pop-up shows the brand column
    // Lines carry member points: fen (the points rate when the goods were picked) and
    // fen_kou (fen x h_je, kept by every recalculation).
    bool memberPoints = false;

    QVector<SaveParam> numberKeys;   // `numberProc`'s keys before :rq (the partner's id)
    QVector<SaveParam> saveParams;   // `saveProc`'s parameters in order

    QVector<Step> approveSteps;
    QVector<Step> reverseSteps;      // empty: no reverse approval
    // Its button 反审核 shows to an operator with the right; false: it never shows, the
    // reverse approval staying with whoever runs tb_bit_shf by name.
    bool reverseButtonShown = true;
    QVector<Step> deleteSteps;
    QVector<Step> cashSteps;         // before the cash dialog opens on a document not approved
    // The header date sent as the time of approval and reverse approval (the order's
    // delivery date); empty: the action time.
    QString approvalDateKey;

    std::optional<SecondLines> secondLines;

    PrintSpec print;
    KindDialogs dialogs;
    ToolbarNames toolbar;
    SourceSpec source;

    QString layoutFile() const { return "set/" + (layoutName.isEmpty() ? key + ".ini" : layoutName); }
    QString goodsBrowserLabel() const { return browserLabel.isEmpty() ? caption : browserLabel; }
    QString businessText() const { return businessKind.isEmpty() ? caption : businessKind; }
    QString printFile() const { return print.file.isEmpty() ? "rep/" + key.toUpper() + ".frf" : print.file; }
    // The kind's own lines (0) or its second set (1).
    LineTarget lineTarget(int set) const;
    const LineColumn* column(const QString& field) const;  // null when the kind has none
    const HeaderField* headerField(const QString& key) const;
    bool hasHeader(const QString& key) const { return headerField(key) != nullptr; }
    // The first header field over `list` (the partner, the invoice type); null when none is.
    const HeaderField* listField(ListSource list) const;
    // The header carries an invoice type, whose rate new lines take.
    bool invoiced() const { return listField(ListSource::TaxTypes) != nullptr; }
};

}  // namespace tl::docengine
