/*
 * Builds the filter text that is appended to a report's stored SQL. build_condition collects one
 * predicate per active filter in a list, joins them with " and ", then links the custom condition
 * and finally adds the outlet scope. The helpers turn each control's text into a predicate, with
 * typed values passing through SqlLiteral or a whole-number parse. A refused entry leaves as
 * ConditionError, so no partly built condition is returned.
 */
#include "reportengine/condition.h"

#include <algorithm>

namespace tl::reportengine {

// The message is stored as UTF-8, which message() decodes again; both sides must keep the same
// encoding.
ConditionError::ConditionError(const QString& message, bool keepsRows)
    : std::runtime_error(message.toStdString()), keepsRows_(keepsRows) {}

const QVector<CustomColumn>& custom_columns() {
    static const QVector<CustomColumn> columns = {
        {QStringLiteral("不核算库存"), QStringLiteral("H.bit_sell"), ColumnKind::Number},
        {QStringLiteral("发票号"), QStringLiteral("ZH.fp_no")},
        {QStringLiteral("会员卡"), QStringLiteral("K.h_code")},
        {QStringLiteral("联系人"), QStringLiteral("ZH.lxr")},
        {QStringLiteral("电话"), QStringLiteral("ZH.tel")},
        {QStringLiteral("制单人"), QStringLiteral("U.username")},
        {QStringLiteral("部门"), QStringLiteral("BM.name")},
        {QStringLiteral("生产批号"), QStringLiteral("M.h_pihao")},
        {QStringLiteral("有效日期"), QStringLiteral("M.h_yxrq"), ColumnKind::Date},
        {QStringLiteral("关联单号"), QStringLiteral("M.old_dh")},
        {QStringLiteral("单价"), QStringLiteral("M.h_dj"), ColumnKind::Number},
        {QStringLiteral("数量"), QStringLiteral("M.h_sl"), ColumnKind::Number},
        {QStringLiteral("税率"), QStringLiteral("M.t_lv"), ColumnKind::Number},
        {QStringLiteral("折扣率"), QStringLiteral("M.zk_bl"), ColumnKind::Number},
        {QStringLiteral("赠品"), QStringLiteral("M.bit_zp"), ColumnKind::Number},
    };
    return columns;
}

// The pointer leads into the static table, so it stays valid after the call; an unknown label
// gives null.
const CustomColumn* find_custom_column(const QString& label) {
    for (const CustomColumn& c : custom_columns())
        if (c.label == label) return &c;
    return nullptr;
}

const QStringList& custom_operators() {
    static const QStringList ops = {"=", ">", "<", ">=", "<=", "<>", "like"};
    return ops;
}

const QStringList& category_levels() {
    static const QStringList levels = {"一级", "二级", "三级", "四级", "五级"};
    return levels;
}

int level_code_length(const QString& level) {
    // indexOf gives -1 for an unknown or empty level, and max lifts that to 0. For 三级 the index is
    // 2, so the length is 4 + 3 * 2 = 10.
    const qsizetype depth = std::max<qsizetype>(category_levels().indexOf(level), 0);
    return 4 + 3 * static_cast<int>(depth);
}

FlagClause no_invoice_flag() {
    return {QStringLiteral("无发票"), QStringLiteral("(ZH.fp_no='' or ZH.fp_no is null)")};
}

namespace {

// The predicate of the pick the text names; empty for any other text.
QString picked_predicate(const TextMatch& match, const QString& text) {
    for (const FlagClause& pick : match.picks)
        if (pick.label == text) return pick.predicate;
    return {};
}

// The pattern must arrive as a finished SQL literal, since it is written in as it is. A bare
// column gets " like ?" first: the terms H.h_name and H.h_code with '%ab%' give (H.h_name like
// '%ab%' or H.h_code like '%ab%'). The parentheses keep the "or" from reaching the neighbouring
// filters. A '?' inside the typed text stays, because replace does not rescan what it inserted.
QString text_predicate(const TextMatch& match, const QString& pattern) {
    QStringList alternatives;
    for (const QString& term : match.terms) {
        QString predicate = term.contains('?') ? term : term + " like ?";
        alternatives << predicate.replace('?', pattern);
    }
    return alternatives.size() == 1 ? alternatives.first() : '(' + alternatives.join(" or ") + ')';
}

// The predicate of a whole-number control: the number in place of '?'.
QString whole_number_predicate(const TextMatch& match, const QString& text) {
    bool whole = false;
    // The parsed value is written, not the typed text, so " +7 " becomes 7; text that overflows a
    // 64-bit integer is refused like any non-number.
    const qlonglong value = text.trimmed().toLongLong(&whole);
    if (!whole) throw ConditionError(match.wholeNumberMessage, true);
    return text_predicate(match, QString::number(value));
}

// What a control adds for its text: its pick's predicate (or nothing), its whole
// number, or the text anywhere in one of its terms.
QString match_predicate(const TextMatch& match, const QString& text, const SqlLiteral& literal) {
    // Picks take precedence over a whole-number message, and that over a plain text search.
    if (!match.picks.isEmpty()) return picked_predicate(match, text);
    if (!match.wholeNumberMessage.isEmpty()) return whole_number_predicate(match, text);
    return text_predicate(match, literal.contains(text));
}

// Category codes grow by three characters a level from four at the top.
QString level_predicate(const QString& codeColumn, const QString& level) {
    return "len(" + codeColumn + ")>=" + QString::number(level_code_length(level));
}

// The window's own columns are searched first, so they can override a shared label. The pointer
// may lead into `rules`, which must outlive its use.
const CustomColumn* offered_column(const ConditionRules& rules, const QString& label) {
    for (const CustomColumn& c : rules.ownColumns)
        if (c.label == label) return &c;
    return find_custom_column(label);
}

// "column op value" of a complete custom condition, or ConditionError.
QString custom_predicate(const ConditionRules& rules, const CustomCondition& c, const SqlLiteral& literal) {
    // Column and operator are written into the SQL unquoted, so both must come from the fixed
    // lists; the label must also be among those this window offers.
    const CustomColumn* column = rules.customLabels.contains(c.label) ? offered_column(rules, c.label) : nullptr;
    if (!column || !custom_operators().contains(c.op)) throw ConditionError();
    const bool like = c.op == QLatin1String("like");
    switch (column->kind) {
    case ColumnKind::Text:
        return column->column + ' ' + c.op + ' ' + (like ? literal.contains(c.value) : SqlLiteral::text(c.value));
    case ColumnKind::Number: {
        const std::optional<QString> number = SqlLiteral::number(c.value);
        if (!number) throw ConditionError();
        // "like" has no meaning for a number, so it is turned into equality: 数量 like 5 gives
        // M.h_sl = 5. Dates are treated the same way.
        return column->column + ' ' + (like ? QStringLiteral("=") : c.op) + ' ' + *number;
    }
    case ColumnKind::Date: {
        const std::optional<QString> day = SqlLiteral::date(c.value);
        if (!day) throw ConditionError();
        return "date120(real_date(" + column->column + ")) " + (like ? QStringLiteral("=") : c.op) + ' ' + *day;
    }
    }
    throw ConditionError();
}

}  // namespace

QString build_condition(const ConditionRules& rules, const ConditionValues& values, const SqlLiteral& literal) {
    QStringList filters;
    if (!rules.dateColumn.isEmpty()) {
        filters << rules.dateColumn + ">=" + SqlLiteral::timestamp(values.begin, "00:00:00");
        filters << rules.dateColumn + "<=" + SqlLiteral::timestamp(values.end, "23:59:59");
    }
    for (const TextMatch& match : rules.textMatches) {
        const QString text = values.texts.value(match.control);
        // An empty control adds nothing; this also keeps a whole-number control left blank from
        // being refused.
        if (text.isEmpty()) continue;
        if (const QString predicate = match_predicate(match, text, literal); !predicate.isEmpty()) filters << predicate;
    }
    if (!rules.categoryCode.isEmpty()) filters << level_predicate(rules.categoryCode, values.level);
    const CustomCondition& custom = values.custom;
    // A flag applies as soon as its label is chosen; link, operator and value may stay empty.
    for (const FlagClause& flag : rules.flags)
        if (custom.label == flag.label) filters << flag.predicate;

    QString condition = filters.isEmpty() ? QString() : " and " + filters.join(" and ");
    if (custom.complete()) {
        const QString predicate = custom_predicate(rules, custom, literal);
        const bool orLink = custom.link == QLatin1String("or");
        if (!orLink && custom.link != QLatin1String("and")) throw ConditionError();
        // With filters A and B and the custom predicate P, "or" gives " and ((A and B) or P)". The
        // outer parentheses keep the outlet scope added below binding on both sides. Without
        // filters there is nothing to join, so "or" acts like "and".
        if (orLink && !filters.isEmpty()) condition = " and ((" + filters.join(" and ") + ") or " + predicate + ')';
        else condition += " and " + predicate;
    }
    // The code is matched as a prefix, so outlet 01 also covers outlets whose codes begin with 01,
    // such as 0102.
    if (!rules.outletColumn.isEmpty())
        condition += " and exists (select 1 from csys_wd where autoid=" + rules.outletColumn + " and code like " +
                     literal.startsWith(values.outletCode) + ')';
    if (!rules.outletCodeColumn.isEmpty())
        condition += " and " + rules.outletCodeColumn + " like " + literal.startsWith(values.outletCode);
    return condition;
}

}  // namespace tl::reportengine
