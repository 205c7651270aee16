/*
 * Turns a report kind's settings into what the window and the condition engine work from, and
 * offers builders for common filters and whole kinds. The window reads a definition together with
 * the columns extraColumns() names; datesApply() then finds its switch among those values, and
 * conditionRules() takes such a yes or no to decide which date-bound parts take part. The filter
 * builders feed the kind builders, which return a plain value that the caller can still adjust.
 */
#include "reports/report_window_kind.h"

#include "platform/ui/command_letters.h"
#include "shell/data_modules.h"

namespace tl::reports {

using tl::reportengine::ConditionRules;

tl::db::Dataset& ReportWindowKind::dataset() const { return tl::shell::module_dataset(query.module, query.name); }

// setPercents() and datesApply() look these columns up by name in the definition's extra values,
// so a column missing here reads as empty there: a date switch would count as off.
QStringList ReportWindowKind::extraColumns() const {
    QStringList columns = sourceList.sqlColumns() + percentColumns;
    if (!datesSwitch.isEmpty()) columns << datesSwitch;
    return columns;
}

bool ReportWindowKind::datesApply(const tl::reportengine::ReportDefinition& definition) const {
    // Without a switch column the dates apply. With one, only the text 1 turns them on: " 1 " does
    // after trimming, while "0" or an empty value does not.
    return datesSwitch.isEmpty() || definition.extra.value(datesSwitch).trimmed() == QLatin1String("1");
}

ConditionRules ReportWindowKind::conditionRules(bool datesApply) const {
    ConditionRules rules;
    rules.dateColumn = datesApply ? dateColumn : QString();
    rules.categoryCode = categoryCode;
    rules.outletColumn = outletColumn;
    rules.outletCodeColumn = outletCodeColumn;
    // Must stay below the copy of categoryCode, which would otherwise put the code back.
    if (levelInSql) rules.categoryCode.clear();
    rules.ownColumns = customColumns;
    // Filters marked needsDates drop out together with the date column.
    for (const ReportFilter& f : filters)
        if (datesApply || !f.needsDates)
            rules.textMatches << tl::reportengine::TextMatch{f.control, f.terms, f.picks, f.wholeNumberMessage};
    const tl::reportengine::FlagClause noInvoice = tl::reportengine::no_invoice_flag();
    if (customLabels.contains(noInvoice.label)) rules.flags << noInvoice;
    rules.customLabels = customLabels;
    return rules;
}

// A ticked box hands over its own text as the value, so the single pick has to carry the same
// label; an unticked box hands over nothing.
ReportFilter check_filter(const QString& control, const QString& label, const QString& predicate) {
    ReportFilter f{control, label};
    f.picks = {{label, predicate}};
    f.checkBox = true;
    return f;
}

// The picks must not be empty: addFilter() would then build a line edit instead of a drop-down.
ReportFilter pick_filter(const QString& control, const QString& label,
                         const QVector<tl::reportengine::FlagClause>& picks) {
    ReportFilter f{control, label};
    f.picks = picks;
    return f;
}

ReportFilter whole_number_filter(const QString& control, const QString& label, const QStringList& terms,
                                 const QString& message) {
    ReportFilter f{control, label, terms};
    f.wholeNumberMessage = message;
    return f;
}

ReportFilter store_filter() { return {"combox_ckid", "仓库：", {"C.name"}, "select name as name from zl_ck"}; }

ReportFilter attribute_filter() { return {"combox_hkid", "属性：", {"HK.name"}, "select name as name from zl_hk"}; }

// Matches the caption to outlets, then keeps rows whose code begins with such an outlet's code: 01
// takes in 01 and 0103. codeColumn enters the SQL as written, so it must be a column expression,
// never typed text. The bit_en test narrows the list only, not the match.
ReportFilter outlet_pick_filter(const char* label, const QString& codeColumn) {
    return {"combox_wid",
            QString::fromUtf8(label),
            {"exists (select 1 from csys_wd PW where PW.caption like ? and " + codeColumn + " like PW.code || '%')"},
            "select caption as name from csys_wd where bit_en=1"};
}

ReportFilter goods_filter(GoodsFilter which) {
    switch (which) {
    case GoodsFilter::Code: return {"Edit_h_code", "货品编码：", {"H.h_code", "H.h_tm", "H.h_pym"}};
    case GoodsFilter::Name: return {"Edit_h_name", "货品名称：", {"H.h_name"}};
    case GoodsFilter::Other:
        return {"Edit_h_qt", "货品其他：", {"H.h_xh", "P.name", kSupplierTerm}, {}, "型号、品牌、供应商"};
    case GoodsFilter::Category: break;
    }
    // Category leaves the switch to arrive here. Its list query makes it a drop-down, while the
    // other three have none and become line edits.
    return {"combox_h_kindid", "货品类别：", {"KD.caption"}, "select caption as name from zl_h_kind order by code"};
}

// Order matters: the panel shows filters in this sequence, and a procedure window passes their
// values by position.
QVector<ReportFilter> store_and_goods_filters() {
    return {store_filter(),
            goods_filter(GoodsFilter::Code),
            goods_filter(GoodsFilter::Name),
            goods_filter(GoodsFilter::Other),
            goods_filter(GoodsFilter::Category),
            attribute_filter()};
}

namespace {

ReportFilter partner_filter(Side side, const QStringList& terms) {
    if (side == Side::Sales) return {"combox_kid", "客户：", terms, "select caption as name from zl_qy_kehu"};
    return {"combox_kid", "供应商：", terms, "select caption as name from zl_qy_gys"};
}

QVector<ReportFilter> goods_report_filters(Side side, const QStringList& partnerTerms) {
    const QString partnerClasses = QStringLiteral("select caption as name from zl_qy where bit_gys=%1 order by code");
    QVector<ReportFilter> filters = {{"Edit_dh", "单号：", {"ZH.dh"}}, partner_filter(side, partnerTerms)};
    filters << store_and_goods_filters();
    // partnerClasses becomes bit_gys=0 for sales and 1 otherwise. The staff query's one
    // placeholder is filled by fillChoice() with cur_wid.
    filters << ReportFilter{"combox_qyid",
                            "单位类别：",
                            {"QY.caption"},
                            partnerClasses.arg(side == Side::Sales ? 0 : 1)}
            << ReportFilter{"combox_sellid", "人员：", {"Y.y_name"}, "select y_name as name from zl_yg where y_wid=?"}
            << ReportFilter{"Edit_zhaiyao", "摘要：", {"ZH.zhaiyao", "M.h_memo"}};
    return filters;
}

}  // namespace

ReportWindowKind single_type_report(const char* windowClass, const char* caption, const char* table, const char* type,
                                    const char* query) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions.table = QString::fromLatin1(table);
    k.defaultType = QString::fromUtf8(type);
    // The type box is still built but disabled, so the query keeps running defaultType.
    k.fixedType = true;
    k.categoryCode.clear();
    k.outletColumn.clear();
    k.query = {QStringLiteral("DM_JXC_KC"), QString::fromLatin1(query)};
    return k;
}

ReportWindowKind fixed_report(const char* windowClass, const char* caption, ReportQuery query, const QString& sql,
                              const QString& tail, const char* frf, const char* ini, const QList<int>& sums) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    // With a definition in place the window reads no table row and builds no type box. The caption
    // serves as the type name, so it must be set first. The extra values stay empty, so a
    // datesSwitch on such a kind would read as off.
    k.fixedDefinition = tl::reportengine::ReportDefinition{
        k.caption, sql, {}, QString::fromUtf8(frf), QString::fromUtf8(ini), sums, {}};
    // The leading space keeps the tail apart from the SQL before it.
    k.orderTail = ' ' + tail;
    k.defaultType = k.caption;
    k.composition = tl::reportengine::Composition::Marker;
    k.categoryCode.clear();
    k.query = std::move(query);
    // these windows' reset says 重置, on the letter every window gives it (退出 holds C)
    k.resetCaption = tl::ui::lettered(QStringLiteral("重置"));
    return k;
}

ReportWindowKind goods_report(Side side, const char* windowClass, const char* caption, const char* table,
                              const char* query, const QStringList& partnerTerms) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions.table = QString::fromLatin1(table);
    k.filters = goods_report_filters(side, partnerTerms);
    k.levelItems = level_items();
    k.linkItems = link_items();
    // A list that is not empty also makes the window build the custom condition panel, which uses
    // linkItems.
    k.customLabels = QStringList{"不核算库存", "无发票",   "发票号", "联系人", "电话", "制单人", "部门", "生产批号",
                                 "有效日期",   "关联单号", "单价",   "数量",   "税率", "折扣率", "赠品"};
    k.query = {side == Side::Sales ? QStringLiteral("DM_JXC_XS") : QStringLiteral("DM_JXC_CG"),
               QString::fromLatin1(query)};
    return k;
}

// A drop-down opens on its first item, so the blank one makes the window start with no level
// chosen.
QStringList level_items(bool withEmpty) {
    QStringList items = tl::reportengine::category_levels();
    if (withEmpty) items.prepend(QString());
    return items;
}

QStringList link_items(bool withEmpty) {
    QStringList items{QStringLiteral("and"), QStringLiteral("or")};
    if (withEmpty) items.prepend(QString());
    return items;
}

// The type box opens blank, and a blank type runs defaultType, which the caller must set itself.
// The message appears when no definition is found, under the application's name and without an
// icon.
void plain_type_box(ReportWindowKind& kind) {
    kind.emptyTypeRunsDefault = true;
    kind.missingTypeMessage = QStringLiteral("请选择报表");
    kind.missingTypePlain = true;
}

}  // namespace tl::reports
