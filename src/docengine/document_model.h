#pragma once
// The headless goods document: one kind's header and lines, the lists and defaults of its
// header, line defaults of a pick, recalculation, checks, saving, approval, reverse
// approval, deletion and print data. It shows nothing: the window puts what it answers
// into its controls, writes what the operator typed into header() and the lines dataset,
// and shows the texts it returns.
#include "docengine/document_kind.h"
#include "docengine/line_fields.h"
#include "docengine/line_recalc.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tl::db {
class Connection;
class Dataset;
}  // namespace tl::db

namespace tl::docengine {

class LineLookups;

// The ids a save's checks found by name, by "<table>.<name column>" then name: the save
// sends them rather than look them up again.
using FoundIds = QHash<QString, QHash<QString, qint64>>;
inline QString found_ids_key(const QString& table, const QString& column) { return table + u'.' + column; }

// new: nothing saved is shown; loaded: a saved number; taken over: a source document's
// header and lines shown as a new, unsaved document (saved into the number shown, if any).
enum class DocumentState { New, Loaded, TakenOver };

// The header's texts by header key (DocumentKind::header): names as the combos show them,
// dates as "yyyy-MM-dd hh:mm:ss". Read-only fields too: "wid" (outlet name), "uid"
// (maker), "shid" (approver), "shrq" (approval time).
class DocumentHeader {
public:
    QString value(const QString& key) const { return values_.value(key); }
    void set(const QString& key, const QString& text) { values_.insert(key, text); }
    void clear() { values_.clear(); }
    bool operator==(const DocumentHeader&) const = default;

private:
    QHash<QString, QString> values_;
};

// What the header combos and the line grid's pick lists offer (Action_show_zhuExecute):
// the items of each list source the kind uses.
class HeaderLists {
public:
    QStringList items(ListSource list) const { return items_.value(list); }
    void set(ListSource list, const QStringList& items) { items_.insert(list, items); }

private:
    QMap<ListSource, QStringList> items_;
};

// The goods item a pick puts on a line (goods pop-up or goods browser row).
struct PickedGoods {
    QString code, name, model;
    QString referencePrice;  // "0" when empty
};

// What a new line of this item starts with (Action_zl_hp_fuzhuExecute).
struct LineDefaults {
    QString unit;       // the unit flagged for the kind's side, else the base unit
    QString ratio;      // its ratio, "1" for the base unit
    QString attribute;  // the item's first allowed attribute, else the kind's default
    QString price;      // last price of this kind, partner and item; none: see referenceWhenUnpriced
    QString discount;   // its discount, "100" when none
};

// What the unit and attribute cells of a line of an item offer.
struct LinePicklists {
    QStringList units;       // the item's enabled units
    QStringList attributes;  // its allowed attributes, or every enabled one
};

// A base unit's price as a price of `per` base units: a last line's price and the ratio of
// its unit, worked out exactly only as a price for the unit proposed.
struct PiecePrice {
    tl::db::DecimalDigits price;
    tl::db::DecimalDigits per;
};

// Goods flags of a line's item; both false for an unknown code.
struct GoodsFlags {
    bool sizeColour = false;  // bit_cc
    bool batch = false;       // bit_ph
    bool serial = false;      // bit_xlh
};

// A refusal or question for the operator, and how it is shown.
struct Notice {
    QString text;
    Shown shown = Shown::InfoBox;
    QString title;
};

// What the checks before an action ask of the stored document: whether it is in a closed
// period, and whether its lines hold S/N goods and size-colour goods. The S/N and
// size-colour checks look only at the lines of such goods: a document holding none passes
// them without their statements.
struct StoredFacts {
    bool closed = false;
    bool serialGoods = true;
    bool cellGoods = true;
};

// The end of a save: Saved ("保存成功"), Refused (a check's text, nothing sent),
// ClosedPeriod (message box, nothing sent) or Failed ("保存失败" and the server's reason;
// nothing stored changed and a new document's number stayed empty).
struct SaveResult {
    enum Outcome { Saved, Refused, ClosedPeriod, Failed } outcome = Saved;
    QString panelText;  // the text for Panel_err
    // A line's formulas failed (its units and amounts were left as they were): the window
    // says "定义公式错误，请重新定义公式或删除公式！"; the save went on.
    bool formulaFailed = false;
    bool ok() const { return outcome == Saved; }
};

// The end of an approval or reverse approval: the state read back from the server decides.
struct CallResult {
    bool ok = false;
    QString panelText;  // "审核成功" / "审核失败,请重新操作" / "反审核成功" / "反审核失败,请重新操作"
    QString reason;  // the server's refusal, when it refused
    // An issuing approval refused for stock: its lines short of it, in line order, each as
    // "<code>><attribute>><warehouse>><stock>库存不够。   " (tl::server::stock::StockShortage).
    QStringList shortages;
};

class DocumentModel {
public:
    // `lines` is the kind's lines dataset (batch-optimistic) on `conn`, DM's connection;
    // `secondLines` that of its second set, for a kind that has one.
    DocumentModel(const DocumentKind& kind, tl::db::Connection& conn, tl::db::Dataset& lines,
                  tl::db::Dataset* secondLines = nullptr);

    const DocumentKind& kind() const { return kind_; }
    // The lines of the set in use: line entry, checks, the line delete and the single-line
    // save work on them.
    tl::db::Dataset& lines() const { return *lineSets_[lineSet_]; }
    tl::db::Dataset* lineSetData(int set) const { return lineSets_[set]; }
    int lineSet() const { return lineSet_; }
    int lineSetCount() const { return lineSets_.size(); }
    void useLineSet(int set) { lineSet_ = set; }

    // --- which document
    QString number() const { return number_; }              // edit_dh
    void setNumber(const QString& dh) { number_ = dh; }     // the list window's pick
    QString sourceNumber() const { return sourceNumber_; }  // Edit_old_dh
    void setSourceNumber(const QString& dh) { sourceNumber_ = dh; }
    DocumentState state() const;
    int approved() const { return docBitEn_; }          // doc_bit_en
    void setApproved(int bitEn) { docBitEn_ = bitEn; }  // the cash dialog's settlement

    // --- showing (Action_showExecute)
    // Opens the lines of the state (empty for a new document), fills lists(), puts the
    // defaults (into an emptied header for a new document) and then the stored or source
    // header into header(), sets approved() and current_tax_rate, and loads the formulas.
    void show();
    // 增加: forgets the number and the source; then show(), which empties the header.
    void newDocument();
    const HeaderLists& lists() const { return lists_; }
    DocumentHeader& header() { return header_; }
    const DocumentHeader& header() const { return header_; }
    bool dateLocked() const;  // sys_bit_server_dt: the document date is the server's
    // The stored header of the saved number into header() and approved(), as the server
    // keeps it: approver, approval time, maker. The document date keeps its text (the
    // action time an approval put there). Run by every save, approval and reverse.
    void readBackHeader();
    // True when the lines hold edits not saved (refresh and close ask first).
    bool hasUnsavedEdits() const;

    // --- header changes by the operator
    // The partner's contact and telephone ("tel/mobile" when it has a mobile number);
    // both empty for an unknown partner.
    QPair<QString, QString> partnerContact(const QString& partner) const;
    // The partner's address (the order's delivery address); empty for an unknown partner.
    QString partnerAddress(const QString& partner) const;
    // One of the above; empty for PartnerValue::None.
    QString partnerValue(const QString& partner, PartnerValue value) const;
    // The outlet's enabled employees of that department.
    QStringList employeesOfDepartment(const QString& department) const;
    // The invoice type chosen: the type's rate, or nothing when no such type exists
    // ("本发票类型不存在，请重新选择"). A found rate becomes current_tax_rate.
    std::optional<QString> chooseTaxType(const QString& name);
    QString currentTaxRate() const { return currentTaxRate_; }

    // --- lines
    GoodsFlags goodsFlags(const QString& code) const;
    // The first header precondition of a pick that fails, or nothing.
    std::optional<PickPrecondition> pickRefusal() const;
    LineDefaults lineDefaults(const QString& code) const;
    LinePicklists linePicklists(const QString& code) const;
    // Writes a picked item onto `line` (amounts 0, rate current_tax_rate, warehouse the
    // kind's default, each column's header value where it copies one that is set; a kind
    // with member points: fen := pointsRate()).
    void applyPick(LineFields& line, const PickedGoods& goods, const LineDefaults& defaults) const;
    // Member points per unit of money: fen / je of the enabled points rule (h_jifen_set),
    // 0 when none is enabled or its je is 0.
    double pointsRate() const;
    // A new line's starting fields (Action_rowaddExecute): rate current_tax_rate, t_dj and t_je 0.
    void startLine(LineFields& line) const;
    // The ratio of `unit` for the item: "1" when none is stored or it is 0.
    QString unitRatio(const QString& code, const QString& unit) const;
    // The line names a unit other than the one of ratio `before`: it takes that unit's ratio,
    // and a price the program proposed for the old unit (which the operator left) is
    // proposed again for the new one. A price the operator typed stays.
    void takeUnit(LineFields& line, const tl::db::DecimalDigits& before) const;
    UnitRule unitRule(const QString& code, const QString& unit) const;
    // Recalculates `line`: the kind's formulas, then units and amounts, and for a kind with
    // member points fen_kou := fen × h_je, each figure kept in its column of the current
    // line set (figureColumns) unless the line was given its own. False when a formula
    // failed: units, amounts and points were then left as they were. A figure its column
    // cannot hold is refused (a DbError), the line left part way.
    bool recalculate(LineFields& line) const;
    bool recalculate(LineFields& line, LineLookups& lookups) const;
    // The columns of line set `set`'s table, which keep a line's figures; a refusal of one
    // names `typed`, the field the clerk typed.
    std::shared_ptr<const FigureColumns> figureColumns(int set, const QString& typed = {}) const;
    // What the recalculation and the checks of lines ask the database: inside a transaction
    // one set of answers until it ends, so a line recalculated and then saved in it reads its
    // goods once; outside one, fresh answers each time.
    std::shared_ptr<LineLookups> lineLookups() const;
    // The same on the lines dataset's current row, written back into it; a refusal names the
    // field `typed` (the cell the clerk typed), else the figure's own column, and the row
    // holds the refused figure, which its save refuses too.
    bool recalculateCurrentLine(const QString& typed = {});
    // Deletes the current line, a stored one on the server too (`<kind>_mx_del`); DbError
    // on refusal, the line then stays.
    // True when the current line is stored under this document, so deleting it deletes it
    // on the server too.
    bool currentLineStored() const;
    void deleteCurrentLine();

    // --- checks (texts for Panel_err; empty when passed)
    // The lines the server's stock guard `proc` finds short of stock, as CallResult::shortages.
    QStringList guardShortages(const QString& proc) const;
    bool inClosedPeriod() const;  // bit_jz of the shown number
    // The single-line save's goods checks (DocumentKind::lineSaveChecks) for `code`.
    QString checkLineGoods(const QString& code) const;
    // The saved lines sold below their goods' minimum price (zk_dj < h_jia_ls_zd), in line
    // order, each as "<code><name>最低限价为<price>//"; empty when none is.
    QString minimumPriceProblems() const;
    // "本客户余额为<balance>，不足" when the saved document's amount (ys_je) less the
    // partner's balance exceeds its credit limit (xyd_je); empty otherwise.
    QString creditProblem() const;
    // `found`, when given, gets the id of each name a check without a condition found.
    QString checkHeader(bool wholeSave, FoundIds* found = nullptr) const;
    QString checkLine(const LineFields& line) const;
    // The same, with the answers of `lookups` (a save reads them for all its lines at once).
    QString checkLine(const LineFields& line, LineLookups& lookups) const;
    // The :rq of the number and line saves: the stored date of a saved document; for a
    // new one the server's clock under sys_bit_server_dt, else the header's date with
    // the local time of day.
    QDateTime documentDate() const;

    // --- saving (one client transaction; line keys from the server)
    SaveResult save();             // Action_saveExecute
    SaveResult saveCurrentLine();  // Action_save_mxExecute; ok() is line_saved

    // --- a stored line changed in place (the size-colour 确定: its quantity and amounts
    // stored with its cells in one call rather than through the line's save)
    // The current line with `value` (a number as a cell holds it) in `field`, recalculated,
    // when it may change in place:
    // the document is stored as shown (a saved number, not approved, its header as last
    // stored or read), so is the line (a key, no change pending), its formulas ran, and of
    // its fields only `changeable` differ from what is stored. Their values, in that order;
    // none otherwise. Writes nothing. The goods' answers the recalculation reads are the
    // last save's, or read once since the document was shown.
    std::optional<QVariantList> lineChangeInPlace(const QString& field, const QVariant& value,
                                                  const QStringList& changeable);
    // The current line holds those values as stored: no change pending.
    void keepLineChange(const QStringList& changeable, const QVariantList& values);

    // --- approval, reverse approval, deletion: the window walks the kind's steps
    // A check step's refusal (SerialCheck, ClosedPeriod, NotApproved, MustBeApproved,
    // SizeColourCheck, Guard, MinimumPriceCheck, CreditCheck), or nothing when it passes.
    // Other steps are the window's.
    std::optional<Notice> check(const Step& step) const;
    // The same within a walk of several checks: `facts`, empty at first, keeps what they
    // all ask of the stored document, read by the first of them (storedFacts()); a walk
    // empties it again when it saves.
    std::optional<Notice> check(const Step& step, std::optional<StoredFacts>& facts) const;
    // Whether `sql` (one '?' = the number) counts rows of the document shown.
    bool counts(const QString& sql) const;
    // The refusal of the server's guard procedure `proc` for the document shown; empty
    // when it lets the document pass.
    QString guardRefusal(const QString& proc) const;
    // The approval time: the server's clock under sys_bit_server_dt, else the header
    // date's day with the local time of day. Written into the header's date.
    QDateTime actionTime();
    // `time` is sent as the time argument unless the kind sends a header date of its own;
    // `options` (the state of the kind's approval option) after the kind's extra arguments.
    CallResult approve(const QDateTime& time, const QVariantList& options = {});
    CallResult reverse(const QDateTime& time);
    // `<kind>_zhu_del`, then newDocument(); a document never saved does nothing.
    // DbError with the server's refusal.
    void remove();

    // --- printing
    // The template file relative to the program folder: the kind's default catalogue
    // row, else its fixed file.
    QString printTemplateFile() const;
    // Opens the header query of the shown number on `ds` (one row per line).
    void openPrintData(tl::db::Dataset& ds) const;

private:
    friend class DocumentStore;
    void fillLists();
    QStringList listItems(ListSource list) const;
    QString startingValue(ListSource list) const;
    QString taxTypeValue() const;
    void setHeaderDefaults();
    void loadHeader(bool fromSource);
    void loadFormulas();
    QString taxTypeFilter() const;
    QString lastPriceSql() const;
    tl::db::DecimalDigits unpricedPrice(const QString& code) const;
    static tl::db::DecimalDigits proposedPrice(const PiecePrice& piece, const tl::db::DecimalDigits& ratio);
    void defaultUnit(const QString& code, LineDefaults& d) const;
    QStringList itemAttributes(const QString& code) const;  // none: it takes any
    // The item's price per base unit by `last` (a row of lastPriceSql()), or its reference price.
    PiecePrice piecePrice(const QString& code, const QVariantList& last) const;
    // The partner a new line's last price is looked up for; null: any partner's.
    const HeaderField* pricingPartner() const;
    QString approvalTimeArgument(const QDateTime& time) const;
    QVariantList lastPriceParams(const QString& code) const;
    std::optional<QString> rateOf(const QString& taxType) const;
    // The invoice type's rate, for the lines typed next.
    void readTaxRate();
    SaveResult store(const std::function<void()>& write, SaveResult result, bool readBack = true);
    StoredFacts storedFacts() const;
    // Recalculates and checks one line before a save; the check's refusal, or nothing.
    QString prepareLine(tl::db::Dataset& lines, int row, LineLookups& lookups, SaveResult& result);
    CallResult callAndReadBack(const QString& proc, const QStringList& names, const QVariantList& args, int wanted,
                               const QString& done, const QString& failed);

    const DocumentKind& kind_;
    tl::db::Connection& conn_;
    QVector<tl::db::Dataset*> lineSets_;
    int lineSet_ = 0;
    QString number_;
    QString sourceNumber_;
    int docBitEn_ = 0;
    QString currentTaxRate_ = "0";
    DocumentHeader header_;
    DocumentHeader storedHeader_;               // as last stored or read: a line changed in place leaves it so
    std::shared_ptr<LineLookups> keptLookups_;  // lineChangeInPlace's goods answers
    HeaderLists lists_;
    QVector<LineFormula> formulas_;
    // The running transaction's lineLookups(), none between transactions.
    std::shared_ptr<std::shared_ptr<LineLookups>> transactionLookups_ =
        std::make_shared<std::shared_ptr<LineLookups>>();
};

}  // namespace tl::docengine
