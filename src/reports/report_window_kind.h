#pragma once
// What makes one report window: its class and caption, its definition table and type,
// its filters and the columns each one searches, the lists of its level, link and
// custom-condition controls, how its statement is composed, its report query, its source
// switch and the few ways its commands differ. The report window reads nothing
// window-dependent from anywhere else; a new report window is a descriptor and the rows
// of its definition table.
#include "reportengine/composition.h"
#include "reportengine/condition.h"
#include "reportengine/report_definition.h"
#include "reportengine/source_list.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace tl::db {
class Dataset;
}

namespace tl::reports {

// A drop-down whose list, once the control `control` holds a text, is the rows of
// `itemsSql`: its first '?' is the signed-in outlet's key, its second that text (without
// `outletKeyFirst`, its one '?' is that text). An empty text leaves the list as it is.
struct Narrowing {
    QString control;  // "combox_bmid"
    QString itemsSql;
    bool outletKeyFirst = true;
};

// One filter control, a text box unless `itemsSql` fills an editable drop-down (its
// column `name`; a '?' in it is the signed-in outlet's key). Its text must occur in one
// of `terms` (see reportengine::TextMatch). With `picks` it is an editable drop-down of
// the picks' labels whose text adds the pick's fixed predicate (pick_filter), with
// `checkBox` a check box adding its one pick's predicate when ticked (check_filter).
struct ReportFilter {
    QString control;  // "combox_kid"
    QString label;    // "客户："
    QStringList terms;
    QString itemsSql;
    QString hint;
    QVector<tl::reportengine::FlagClause> picks;
    bool checkBox = false;
    // itemsSql's two '?' are the start and the end of the date range (at 00:00:00 and at
    // 23:59:59), and the list is filled again whenever either date changes.
    bool itemsFollowDates = false;
    Narrowing narrowedBy;
    // Set: the box takes a whole number (see reportengine::TextMatch), else this message.
    QString wholeNumberMessage;
    QString initialText;        // what a text box holds when the window opens; 重录 empties it
    bool startsTicked = false;  // a check box ticked when the window opens; 重录 keeps it
    // Applies only while the type's date switch (ReportWindowKind::datesSwitch) is on.
    bool needsDates = false;
    // With `picks`: a fixed list, an empty item before the picks, that takes a pick only.
    bool listOnly = false;
};

// A text box taking a whole number that each term compares ('?' is the number); another
// text gives `message` and no query.
ReportFilter whole_number_filter(const QString& control, const QString& label, const QStringList& terms,
                                 const QString& message);

// A check box captioned `label`: ticked, it adds `predicate`.
ReportFilter check_filter(const QString& control, const QString& label, const QString& predicate);
// An editable drop-down of the picks' labels: a label adds its pick's predicate, any
// other text nothing. 重录 keeps what it holds.
ReportFilter pick_filter(const QString& control, const QString& label,
                         const QVector<tl::reportengine::FlagClause>& picks);

// A drop-down list whose item is the value of the definitions' kind column that the
// window runs: its type list holds the types of the item chosen, filled again on every
// change. It opens on `initial`; 重录 keeps it.
struct KindChooser {
    QString control;  // "combox_kind"
    QString label;    // "业务类型："
    QStringList items;
    QString initial;
    bool isEmpty() const { return control.isEmpty(); }
};

// A radio button of the source switch and the SQL column of the definition row it runs.
struct SourceChoice {
    QString control;    // "rb_hg"
    QString label;      // "换购"
    QString sqlColumn;  // "sqlstr_hg"
};

// A data module's query by the names of both ("DM_JXC_CG", "adoq_jxc_cg_rkrep").
struct ReportQuery {
    QString module;
    QString name;
};

// The 查询 as it ended: the statement ran, the type was not found, or the statement was
// refused or failed.
enum class SelectOutcome { Shown, MissingType, Failed };

struct ReportWindowKind {
    QString windowClass;  // "Tfrm_jxc_xs_ckrep"; its instance is "frm_jxc_xs_ckrep"
    QString caption;      // "销售出库报表"
    tl::reportengine::DefinitionSource definitions;
    KindChooser kindChooser;  // picks definitions.kindValue
    QString defaultType = QStringLiteral("明细表");
    QVector<ReportFilter> filters;  // after the dates, in the order of their conditions
    QStringList levelItems;         // 货类级别 (with or without an empty first item)
    QStringList linkItems;          // 关联
    QStringList customLabels;       // 条件; "无发票" there also adds the no-invoice flag
    // Labels of the 条件 list whose column is the window's own (they win over the shared
    // table of tl::reportengine::custom_columns()).
    QVector<tl::reportengine::CustomColumn> customColumns;
    QVector<SourceChoice> sources;  // the source switch; empty: "sqlstr" alone
    // A drop-down of sources whose item decides which SQL texts of the row run.
    tl::reportengine::SourceList sourceList;
    // Definition columns holding a grid position (0: none) shown as a whole percentage.
    QStringList percentColumns;
    tl::reportengine::Composition composition = tl::reportengine::Composition::Appended;
    bool substituteDates = false;  // the stored SQL holds qcrq, qmrq and | (substitution style)
    // This type takes its dates from the substitution alone: no date condition.
    QString undatedType;
    // The stored SQL holds the level token (reportengine::kLevelToken): the level chosen
    // replaces it, and no level condition is added.
    bool levelInSql = false;
    // One statement of the window's own instead of a definition table: its `sql` holds
    // the marker "tiaojian" wherever the condition goes (in every part of a union), its
    // `groupstr` follows it, `rep` is the one type offered. See fixed_report().
    std::optional<tl::reportengine::ReportDefinition> fixedDefinition;
    // The rows are the result of this procedure instead, called with bound values: the
    // start and end of the date range (00:00:00 and 23:59:59), the signed-in outlet's
    // code as a prefix pattern, then each filter's text as a contains pattern.
    QString procedure;
    // A definition column ("norq"): a type whose value there is not 1 runs without the
    // date range and the filters that need it. Empty: every type has the range.
    QString datesSwitch;
    // The columns the date range, the level and the outlet scope test; empty: the window
    // has no such control or condition.
    QString dateColumn = QStringLiteral("ZH.rq");
    QString categoryCode = QStringLiteral("KD.code");
    QString outletColumn = QStringLiteral("ZH.wid");
    QString outletCodeColumn;      // the outlet scope over a column of outlet codes instead
    QString orderTail;             // appended after the grouping tail, whatever the type
    bool fixedType = false;        // 报表类型 shows the default type and cannot be changed
    bool typeListOnly = false;     // 报表类型 takes a type of its list only, nothing typed
    // 报表类型 opens empty, and 查询 runs the default type while it is empty.
    bool emptyTypeRunsDefault = false;
    bool resetKeepsDates = false;  // 重录 leaves the dates as they are
    // The dates start as, and 重录 sets them to, the first and the last day of the month
    // by the server's clock (otherwise today).
    bool monthDates = false;
    bool footer = true;     // false: no footer row, whatever sums the definition names
    bool columnSet = true;  // false: no 列设置 (the layout is another window's)
    // A double click on a row opens this dialog (its window class), owned by the window.
    QString rowDialog;
    // 查询 reads the rows on a connection of its own off the user-interface thread: the
    // window stays usable, shows that it is fetching, and shows the rows when they arrive.
    bool asyncFetch = false;
    // The report query of the data module that the window shows and prints.
    ReportQuery query;
    QString saveWidthsItem = QStringLiteral("N1");  // objectName of 保存列宽
    bool confirmSaveWidths = false;                 // says "保存列宽成功"
    QString missingTypeMessage = QStringLiteral("请选择正确的报表类型");
    // The missing type is said in the plain box (the program's title, no icon) instead
    // of the error box titled 提示.
    bool missingTypePlain = false;
    QString resetCaption = QStringLiteral("重录[&Q]");

    QString instanceName() const { return windowClass.mid(1); }
    // The report query itself; raises, naming it, when its module does not hold it.
    tl::db::Dataset& dataset() const;
    QString layoutDialog() const { return windowClass + "_set"; }
    // The definition row's columns read beside its SQL: the sources', the percentages' and
    // the date switch.
    QStringList extraColumns() const;
    // Whether the type of `definition` runs with the date range (see datesSwitch).
    bool datesApply(const tl::reportengine::ReportDefinition& definition) const;
    // `datesApply` false: without the date range and the filters that need it.
    tl::reportengine::ConditionRules conditionRules(bool datesApply = true) const;
};

// The S/N, member, commission and POS reports open with an empty 报表 box, which runs
// their default type, and say "请选择报表" plainly for a type that has no enabled definition.
void plain_type_box(ReportWindowKind& kind);

// The row dialog of the reports whose double click shows one goods' size-colour stock.
inline const QString kOneItemSizeColourStock = QStringLiteral("Tfrm_jxc_cc_kcsl_one");

// --- filters that many report windows share

// 仓库 (C.name) and 属性 (HK.name), each a drop-down of the names.
ReportFilter store_filter();
ReportFilter attribute_filter();
// 网点, a drop-down of the outlets: the outlet picked keeps its own rows (`codeColumn`, a
// column of outlet codes) and those of the outlets below it.
ReportFilter outlet_pick_filter(const char* label, const QString& codeColumn);
// A filter term: the goods' supplier's name is like the typed text.
inline const QString kSupplierTerm =
    QStringLiteral("exists (select 1 from zl_qy_gys where autoid=H.h_gid and caption like ?)");
// The goods filters: 货品编码 (code, barcode or pinyin code), 货品名称, 货品其他 (model,
// brand or supplier) and the drop-down 货品类别.
enum class GoodsFilter { Code, Name, Other, Category };
ReportFilter goods_filter(GoodsFilter which);
// 仓库, the four goods filters and 属性, in that order.
QVector<ReportFilter> store_and_goods_filters();

// A window of one fixed type `type` of `table`, on the stock data module's query `query`,
// without level or outlet scope.
ReportWindowKind single_type_report(const char* windowClass, const char* caption, const char* table, const char* type,
                                    const char* query);

// A window of one fixed statement `sql` (holding "tiaojian" where the condition goes),
// followed by the ordering `tail`, shown under the layout `ini` and printed with `frf`, the grid
// positions `sums` summed; no level, outlet scope over ZH.wid; it opens in its start date;
// its reset is 重置.
ReportWindowKind fixed_report(const char* windowClass, const char* caption, ReportQuery query, const QString& sql,
                              const QString& tail, const char* frf, const char* ini, const QList<int>& sums);

// --- the reports over the goods documents

enum class Side { Purchase, Sales };

// A report over one side's goods documents: its class, caption and definition table, and
// its report query `query` of the side's data module. Its filters are the goods
// documents' (the partner, a supplier or customer, matched over `partnerTerms`), its
// level and link lists start with an empty item, and its 条件 labels are those of a
// receipt (the invoice labels, no member card).
ReportWindowKind goods_report(Side side, const char* windowClass, const char* caption, const char* table,
                              const char* query, const QStringList& partnerTerms);
// The level list 一级 … 五级, after an empty item unless `withEmpty` is false.
QStringList level_items(bool withEmpty = true);
// The link list "and", "or", after an empty item unless `withEmpty` is false.
QStringList link_items(bool withEmpty = true);

}  // namespace tl::reports
