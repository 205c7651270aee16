/*
 * Assembles document descriptions in layers. partnerless_kind derives names and basic checks from
 * a key, partner_kind adds the customer or supplier, order_kind and invoiced_kind put in their own
 * headers and save parameters, and issuing_kind adds the approval, reversal and deletion steps.
 * Small makers of header fields, save parameters and steps feed these layers and serve other kinds
 * too, while line columns and line parameters come from the shared goodsline tables. The layers
 * assign whole members, so a caller's own change must come after the builder that sets the member.
 */
#include "docengine/kind_parts.h"

#include "docengine/source_share.h"
#include "shell/contexts.h"

#include <algorithm>

namespace tl::docengine::parts {

// Filled by position, so the order must match Side. The two shell entries are stored as addresses,
// which means no default is read while this constant is initialised. The final true becomes the
// kind's inputTaxTypes.
const Side kPurchaseSide = {"zl_qy_gys",
                            "供应商：",
                            "供应商",
                            "bit_cg",
                            &tl::shell::def_cg_hk_name,
                            &tl::shell::def_cg_ck_name,
                            "h_jia_cg_can",
                            true};
// The same shape for sales, with its own partner table, flag, shell defaults and reference price;
// the final false marks its tax types as not input tax.
const Side kSalesSide = {"zl_qy_kehu",
                         "客户名称：",
                         "客户",
                         "bit_xs",
                         &tl::shell::def_xs_hk_name,
                         &tl::shell::def_xs_ck_name,
                         "h_jia_ls_can",
                         false};

namespace {

// None gives nullptr, which QString::fromUtf8 turns into a null string, so a column with neither a
// title of its own nor a source title is left untitled.
const char* source_title(const SourceTitles& source, goodsline::SourceTitle title) {
    switch (title) {
    case goodsline::SourceTitle::Quantity: return source.quantity;
    case goodsline::SourceTitle::Number: return source.number;
    case goodsline::SourceTitle::Date: return source.date;
    case goodsline::SourceTitle::None: break;
    }
    return nullptr;
}

// What a line column takes when typed: the declared type of the shared column it shows as
// stored, whatever the lines query reads it through (a date through real_date()); none for
// a name shown for an id (the warehouse's).
tl::db::ColumnType declared_type(const goodsline::Shown& s) {
    for (const goodsline::Column& c : goodsline::columns()) {
        // The names are compared without regard to case, so HT_je finds ht_je. A shared column
        // without a type is passed over and the search goes on.
        if (c.type && qstricmp(c.name, s.field) == 0) return tl::db::declaredColumnType(c.declaredType());
    }
    return {};
}

// A line taken over proposes what is still outstanding on its source line: its
// quantities and amounts in that share, its prices as they were.
LineColumn line_column(const goodsline::Shown& s, const SourceTitles& source) {
    const QString field = QString::fromLatin1(s.field);
    // Without a select of its own the column is read straight from the line table: field h_sl
    // becomes M.h_sl.
    LineColumn c{field, s.select ? QString::fromLatin1(s.select) : "M." + field};
    // The outstanding flag wins over a sourceSelect given in the table, so a column marked
    // outstanding is always taken over in its remaining share.
    c.sourceSelect = s.outstanding ? outstanding_column(field) : QString::fromLatin1(s.sourceSelect);
    // The column's own title comes first; the document's source titles fill in where it has none.
    c.title = QString::fromUtf8(s.title ? s.title : source_title(source, s.sourceTitle));
    c.enter = s.enter;
    c.enterTarget = QString::fromLatin1(s.enterTarget);
    c.list = s.list;
    c.fromHeader = QString::fromLatin1(s.fromHeader);
    c.popup = s.popup;
    c.hidden = s.hidden;
    c.type = declared_type(s);
    return c;
}

}  // namespace

// Keeps the order of the shared grid columns, so a column added or moved there moves in every kind
// built from this function.
QVector<LineColumn> line_columns(const SourceTitles& source) {
    QVector<LineColumn> cols;
    for (const goodsline::Shown* s : goodsline::grid_columns()) cols << line_column(*s, source);
    return cols;
}

// The partner combo is the source for the fields after it: FillFromPartner goes with the
// fromPartner values that contact and telephone declare. The telephone label is a parameter
// because orders and invoiced documents word it differently.
QVector<HeaderField> partner_fields(const Side& side, const char* telephoneLabel) {
    return {
        {.key = "kid",
         .control = "combox_kid",
         .label = side.partnerLabel,
         .loadColumn = "caption",
         .controlKind = ControlKind::Combo,
         .list = ListSource::Partners,
         .onChange = OnChange::FillFromPartner},
        {.key = "lxr",
         .control = "edit_lxr",
         .label = "联系人：",
         .loadColumn = "lxr",
         .fromPartner = PartnerValue::Contact},
        {.key = "tel",
         .control = "edit_tel",
         .label = telephoneLabel,
         .loadColumn = "tel",
         .fromPartner = PartnerValue::Telephone},
        warehouse_field(),
    };
}

// The control's name is derived from the key, so ckid gives combox_ckid. The placement, Enter
// chain and onChange keep their defaults unless the caller sets them on the result.
HeaderField combo_field(const char* key, const QString& label, const char* loadColumn, ListSource list) {
    return {.key = key,
            .control = QStringLiteral("combox_") + key,
            .label = label,
            .loadColumn = loadColumn,
            .controlKind = ControlKind::Combo,
            .list = list};
}

HeaderField warehouse_field() { return combo_field("ckid", "仓库名称：", "ck_name", ListSource::Warehouses); }

// The number follows it; Enter passes it by: the chain runs through what the operator fills in.
HeaderField date_field() {
    // The key is the shared constant rather than a literal, and Keep leaves the document's own
    // date standing when a source is taken over.
    return {.key = kDocumentDateKey,
            .control = "dtp_rq",
            .label = "日期：",
            .loadColumn = "rq",
            .controlKind = ControlKind::Date,
            .enterChain = false,
            .onTakeOver = OnTakeOver::Keep};
}

// Both are written out instead of using combo_field, whose control names begin with a small c;
// these begin with Combox_. The department comes first because its choice narrows the employees.
QVector<HeaderField> department_and_employee(Placement placement) {
    return {
        {.key = "bmid",
         .control = "Combox_bmid",
         .label = "部门：",
         .loadColumn = "bmname",
         .controlKind = ControlKind::Combo,
         .list = ListSource::Departments,
         .onChange = OnChange::NarrowEmployees,
         .placement = placement},
        {.key = "sellid",
         .control = "Combox_sellid",
         .label = "经办人员：",
         .loadColumn = "y_name",
         .controlKind = ControlKind::Combo,
         .list = ListSource::Employees,
         .placement = placement},
    };
}

namespace {

// For values the operator reads but does not type. Each caller must say what a take-over does to
// the value, since the outlet and maker stay while the approver does not.
HeaderField shown_below(const char* key, const char* control, const char* label, const char* loadColumn,
                        OnTakeOver onTakeOver) {
    return {.key = key,
            .control = control,
            .label = label,
            .loadColumn = loadColumn,
            .controlKind = ControlKind::ReadOnly,
            .placement = Placement::Bottom,
            .onTakeOver = onTakeOver};
}

}  // namespace

// The given people stand between the outlet and the summary. An empty list is allowed, and
// partnerless_kind uses it because it has already placed department and employee at the top.
QVector<HeaderField> below_lines(const QVector<HeaderField>& people) {
    using T = OnTakeOver;
    QVector<HeaderField> fields = {shown_below("wid", "Edit_wid", "网点：", "wd", T::Keep)};
    fields << people
           << HeaderField{.key = "zhaiyao",
                          .control = "Edit_zhaiyao",
                          .label = "摘要：",
                          .loadColumn = "zhaiyao",
                          .placement = Placement::Bottom}
           << shown_below("uid", "Edit_uid", "制单人：", "username", T::Keep)
           << shown_below("shid", "Edit_shid", "审核人：", "shname", T::Clear)
           << shown_below("shrq", "Edit_shrq", "审核日期：", "shrq", T::Clear);
    return fields;
}

QVector<HeaderField> people_fields() { return below_lines(department_and_employee(Placement::Bottom)); }

// One name serves as the save parameter and as the header field's key. The table and column say
// where the shown text is looked up to find the id.
SaveParam header_id(const char* name, const char* table, const char* column) {
    return {name, ParamSource::HeaderId, name, {}, table, column};
}
SaveParam header_text(const char* name) { return {name, ParamSource::HeaderText, name, {}, {}, {}}; }
SaveParam line_number(const char* name) { return {name, ParamSource::LineNumber, name, {}, {}, {}}; }
// whenEmpty is the text sent in place of an empty value; add_member_points passes "0" for its two
// fields.
SaveParam line_text(const char* name, const char* whenEmpty) {
    return {name, ParamSource::LineText, name, whenEmpty, {}, {}};
}

// Turns a shared column's save rule into the parameter that carries it out. The name must exist in
// the shared columns, and the parameter name sent is the column's own, not the spelling passed in.
SaveParam line_param(const QString& name) {
    using goodsline::SaveAs;
    const goodsline::Column& c = goodsline::column(name);
    const QString parameter = c.parameter();
    switch (c.save) {
    case SaveAs::DocumentNumber: return {parameter, ParamSource::Number, {}, {}, {}, {}};
    case SaveAs::LineKey: return {parameter, ParamSource::OrderId, parameter, {}, {}, {}};
    // A column linked to a line field gets its id from the name on that line; one without such a
    // link reads the header field of the same name.
    case SaveAs::Id:
        // department and employee are chosen once, on the header
        return {parameter,
                c.link.field ? ParamSource::LineId : ParamSource::HeaderId,
                c.link.field ? QString::fromLatin1(c.link.field) : parameter,
                {},
                c.link.table,
                c.link.nameColumn};
    case SaveAs::EmptyParameters: return {parameter, ParamSource::EmptyParameters, {}, {}, {}, {}};
    // qFatal ends the program, so control does not run on into the default case. Listing a column
    // that is not saved is treated as a programming mistake.
    case SaveAs::Nothing: qFatal("the line save does not take %s", c.name);
    default:
        // The presence of emptyText decides the type: with it the value goes as text and has a
        // substitute when empty, without it as a number.
        if (c.emptyText) return {parameter, ParamSource::LineText, parameter, QString::fromLatin1(c.emptyText), {}, {}};
        return {parameter, ParamSource::LineNumber, parameter, {}, {}, {}};
    }
}

namespace {

QVector<SaveParam> params_of(const QVector<const goodsline::Column*>& columns) {
    QVector<SaveParam> p;
    for (const goodsline::Column* c : columns) p << line_param(c->parameter());
    return p;
}

}  // namespace

// The list and its order come from the shared table, so a change there reaches every save built on
// this function.
QVector<SaveParam> line_params() { return params_of(goodsline::line_save_columns()); }

// The partner goes as an id looked up by its caption in the side's own table; contact and
// telephone go as the header's text.
QVector<SaveParam> partner_params(const Side& side) {
    return {SaveParam{"rq", ParamSource::DocumentDate, {}, {}, {}, {}}, header_id("kid", side.partnerTable, "caption"),
            header_text("lxr"), header_text("tel")};
}

QVector<SaveParam> formula_params_and_key() { return params_of(goodsline::closing_save_columns()); }

// Sent by kinds whose lines remember their source: its number, its quantity and the key of the
// source line.
QVector<SaveParam> source_params() { return {line_param("old_dh"), line_param("old_sl"), line_param("orderid1")}; }

namespace {

// What every shape sends after the line: the header's date, partner, contact, memo and
// kind, the line's costs, unit and formula parameters, and the line key.
QVector<SaveParam> shared_params(const Side& side) {
    return line_params() + partner_params(side) +
           QVector<SaveParam>{header_text("zhaiyao"), SaveParam{"yw_kind", ParamSource::KindText, {}, {}, {}, {}},
                              line_param("fy_je"),    line_param("jy_h_bv"),
                              line_param("jy_h_dj"),  line_param("jy_h_sl")} +
           formula_params_and_key();
}

}  // namespace

// Adds ticket number, payment date and invoice type after the shared parameters, with the source
// parameters last.
QVector<SaveParam> invoiced_save_params(const Side& side) {
    return shared_params(side) +
           QVector<SaveParam>{header_text("fp_no"), header_text("fk_rq"), header_id("tid", "zl_tv", "t_name")} +
           source_params();
}

namespace {

// The position of the first element whose `name` is `wanted`; the end when none is.
template <class T, class Name>
qsizetype position(const QVector<T>& items, Name name, const QString& wanted) {
    const auto at = std::find_if(items.cbegin(), items.cend(), [&](const T& item) { return item.*name == wanted; });
    return at - items.cbegin();
}

}  // namespace

// Must run after the kind's columns, save parameters and partner are set, because it inserts into
// and appends to them. A second call would add everything twice.
void add_member_points(DocumentKind& k) {
    k.memberPoints = true;
    const qsizetype key = position(k.columns, &LineColumn::field, "orderid");
    // Both inserts use the same position, so the later one ends up in front. With orderid at 24
    // the result is fen at 24, fen_kou at 25 and orderid at 26.
    k.columns.insert(key, {"fen_kou", "M.fen_kou", outstanding_column("fen_kou"), "积分", EnterAction::Nothing, {}});
    // The ratio has no sourceSelect, whereas the points above are taken over in the share still
    // outstanding.
    k.columns.insert(key, {"fen", "M.fen", {}, "积分比例", EnterAction::Nothing, {}});
    k.saveParams << line_text("fen", "0") << line_text("fen_kou", "0");
    // the member card the document stored (ZH.hy_code), not the one its customer holds now
    k.partner.headerSelect += ",K.H_sfz K_h_sfz,K.xyd_je K_xyd_je";
}

// Leaves check out, so steps that name a server procedure set it on the returned value.
Step step(StepKind kind, const QString& text, Shown shown, const QString& title, const QString& sql) {
    return {kind, text, shown, title, sql};
}

// The server holds each guard's rule and words; the window asks them before its question.
Step server_guard(const char* procedure) {
    Step s = step(StepKind::Guard, {}, Shown::InfoBox, kTipInfo);
    s.check = QString::fromLatin1(procedure);
    return s;
}

// The extra guards run after the four standard ones and before the question, so the operator is
// not asked about a reversal that a guard would refuse. The call comes last.
QVector<Step> settled_reverse_steps(const QVector<Step>& moreGuards) {
    return QVector<Step>{
               step(StepKind::MustBeApproved, "单据未审核，不能反审核。"),
               step(StepKind::ClosedPeriod, kClosedPeriodText),
               voucher_guard(),
               server_guard("jxc_doc_settlement_guard"),
           } +
           moreGuards + QVector<Step>{reverse_confirm(), step(StepKind::Call)};
}

Step taken_over_guard() { return server_guard("jxc_doc_taken_guard"); }

// Without the closed-period check there are four steps: number, not approved, question, call. With
// it there are five, the period being checked right after the number. The approval check precedes
// the question for the same reason as in a reversal.
QVector<Step> delete_steps(bool closedPeriod, const QString& approvedTitle) {
    QVector<Step> steps = {step(StepKind::RequireNumber)};
    if (closedPeriod) steps << step(StepKind::ClosedPeriod, kClosedPeriodText);
    return steps << step(StepKind::NotApproved, "已审核单据,无法删除,请反审核后再删除！", Shown::InfoBox, approvedTitle)
                 << step(StepKind::Confirm, "真的要删除吗？删除数据将不能恢复", Shown::Question)
                 << step(StepKind::Call);
}

// With both lists empty this gives five steps: save when the setting asks, require a number,
// refuse unsaved changes, confirm, call. It has no closed-period or stock check of its own, so a
// kind that needs one must pass it in, before or after the question.
QVector<Step> unposted_approve_steps(const QVector<Step>& beforeConfirm, const QVector<Step>& afterConfirm) {
    return QVector<Step>{step(StepKind::SaveWhenSetting), step(StepKind::RequireNumber),
                         step(StepKind::SaveWhenModified, "数据已修改，请先保存后再审核! ", Shown::InfoBox, kTip)} +
           beforeConfirm + QVector<Step>{approve_confirm()} +
           afterConfirm + QVector<Step>{step(StepKind::Call)};
}

Step size_colour_check() { return step(StepKind::SizeColourCheck, {}, Shown::PanelErr, {}); }

Step serial_check() { return step(StepKind::SerialCheck, {}, Shown::ErrorBox, kTip); }

Step serial_stock_check() { return step(StepKind::SerialStockCheck, {}, Shown::ErrorBox, kTip); }

Step stock_check() { return step(StepKind::StockCheck, "存在库存不够的商品，请重新录入后再审核。", Shown::ErrorBox, kTip); }

// The same step and words as stock_check, but with a server procedure named in check.
Step stock_guard() {
    Step s = stock_check();
    s.check = QStringLiteral("jxc_doc_stock_guard");
    return s;
}

// unposted_approve_steps spells out the same step and text itself, so a change of wording has to
// be made in both places.
Step save_first_check() {
    return step(StepKind::SaveWhenModified, "数据已修改，请先保存后再审核! ", Shown::InfoBox, kTip);
}

// Holds checks alone, without a question or a call. The serial and size-colour checks come before
// the unsaved-changes check, and price and credit are looked at last.
QVector<Step> sale_cash_steps() {
    return {step(StepKind::RequireNumber),
            serial_check(),
            serial_stock_check(),
            size_colour_check(),
            save_first_check(),
            step(StepKind::MinimumPriceCheck),
            step(StepKind::CreditCheck)};
}

Step approve_confirm() { return step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question); }

Step reverse_confirm() { return step(StepKind::Confirm, "真的要反审核吗？请确认数据是否正确", Shown::Question); }

Step voucher_guard() { return server_guard("jxc_doc_voucher_guard"); }

Step batches_drawn_guard() { return server_guard("jxc_doc_batches_guard"); }

// Asks the given question and calls at once, with no approval, period or voucher check in between;
// it suits kinds whose reversal needs none of these in the window.
QVector<Step> unguarded_reverse_steps(const QString& question) {
    return {step(StepKind::Confirm, question, Shown::Question), step(StepKind::Call)};
}

namespace {

// jxc_cg_yd_save's and jxc_xs_yd_save's parameters.
QVector<SaveParam> order_save_params(const Side& side) {
    // Unlike invoiced_save_params this sends no source parameters; the delivery address and date
    // close the list.
    return shared_params(side) + QVector<SaveParam>{header_text("jh_dz"), header_text("jh_rq")};
}

// Leaves the fifth member, an extra condition such as the bit_ru one of in/out kinds, at its
// default.
NameCheck name_check(const char* key, const char* table, const char* column, const char* text) {
    return {key, table, column, text};
}

}  // namespace

// Derives table, procedure and window names from the key. With jxc_cg_yd the header table is
// jxc_cg_yd_zhu, the lines table jxc_cg_yd_mx, the save procedure jxc_cg_yd_save and the window
// class Tfrm_jxc_cg_yd_zhu. The key therefore has to match the database's naming, and changing a
// suffix here affects every kind at once.
DocumentKind partnerless_kind(const char* key, const char* caption, const char* prefix,
                              const LineDefaultsSpec& lineDefaults) {
    DocumentKind k;
    k.key = key;
    k.caption = caption;
    k.windowClass = "Tfrm_" + k.key + "_zhu";
    k.prefix = prefix;
    k.headerTable = k.key + "_zhu";
    k.linesTable = k.key + "_mx";
    k.sizeColourTable = k.key + "_cc";
    k.formulaTable = k.key + "_gs";
    k.numberProc = k.key + "_zhu_dh";
    k.saveProc = k.key + "_save";
    k.lineDeleteProc = k.key + "_mx_del";
    k.approveProc = k.key + "_zhu_en";
    k.reverseProc = k.key + "_zhu_en_f";
    k.deleteProc = k.key + "_zhu_del";
    // A default layout with the people above the lines. The builders for orders, invoiced and
    // in/out documents replace it whole.
    k.header = QVector<HeaderField>{date_field()} + department_and_employee(Placement::Top) + below_lines({});
    k.footerLabelColumn = "h_code";
    k.footerSums = {"jy_h_sl", "h_sl", "zk_je", "h_je", "t_je", "HT_je"};
    k.lineDefaults = lineDefaults;
    k.headerChecks = {
        name_check("bmid", "zl_bumen", "name", "部门为空或不正确,请重新选择"),
        name_check("sellid", "zl_yg", "y_name", "经办人员为空或不正确,请重新选择"),
    };
    k.noLinesText = "请录入货品信息后再保存";
    // a unit the goods have no ratio for would book its quantity as so many base units
    k.unknownUnitSuffix = "的计量单位与货品没有换算关系，请重新选择";
    k.lineChecks = {
        name_check("h_code", "zl_hp", "h_code", "货品编码为空或不正确,请重新选择"),
        name_check("jy_h_jldw", "zl_h_jldw", "name", "计量单位为空或不正确,请重新选择"),
        name_check("hk_name", "zl_hk", "name", "属性为空或不正确,请重新选择"),
        name_check("ck_name", "zl_ck", "name", "仓库为空或不正确,请重新选择"),
    };
    k.dialogs.list = "Tfrm_" + k.key + "_select";
    k.dialogs.sizeColour = "Tfrm_" + k.key + "_cc";
    k.dialogs.formulas = "Tfrm_" + k.key + "_gs";
    k.dialogs.columnLayout = "Tfrm_" + k.key + "_set";
    return k;
}

// Adds the partner to the base kind but leaves the header as it was, without partner or warehouse
// fields. The checks below name kid and ckid, so the caller has to assign a header that contains
// both, as order_kind and invoiced_kind do.
DocumentKind partner_kind(const Side& side, const char* key, const char* caption, const char* prefix) {
    // a partner's first purchase or sale of an item starts at the item's purchase or sales price
    DocumentKind k = partnerless_kind(key, caption, prefix,
                                      {side.unitFlag, side.attribute, side.warehouse, side.referencePrice, true});
    const QString partner = side.partnerName;
    k.partner = {side.partnerTable, side.partnerLabel,
                 QString("select caption as name from %1 where bit_en=1 order by autoid").arg(side.partnerTable),
                 "K.caption,K.k_code,K.k_name,K.K_lxr,K.K_tel,K.K_shouji,K.K_dizhi,K.K_bank,K.K_bankNo,K.K_taxno,"
                 "K.memo k_memo"};
    k.pickPreconditions = {{"kid", partner + "不能为空", partner + "不能为空！"},
                           {"ckid", "仓库不能为空", "仓库不能为空！"}};
    k.inputTaxTypes = side.inputTaxTypes;
    // Partner and warehouse are put in front of the inherited checks, giving the order kid, ckid,
    // bmid, sellid.
    k.headerChecks =
        QVector<NameCheck>{
            NameCheck{"kid", side.partnerTable, "caption", partner + "为空或不正确,请重新选择"},
            name_check("ckid", "zl_ck", "name", "仓库名称为空或不正确,请重新选择"),
        } +
        k.headerChecks;
    k.numberKeys = {header_id("kid", side.partnerTable, "caption")};
    return k;
}

// The delivered title labels the source quantity column, because what that quantity means differs
// from one order-like document to the next.
DocumentKind order_kind(const Side& side, const char* key, const char* caption, const char* prefix,
                        const char* deliveredTitle) {
    DocumentKind k = partner_kind(side, key, caption, prefix);
    k.header = partner_fields(side, "联系电话：") +
               QVector<HeaderField>{{.key = "jh_rq",
                                     .control = "dtp_jh_rq",
                                     .label = "交货日期：",
                                     .loadColumn = "jh_rq",
                                     .controlKind = ControlKind::Date},
                                    {.key = "jh_dz",
                                     .control = "edit_jh_dz",
                                     .label = "交货地址：",
                                     .loadColumn = "jh_dz",
                                     .fromPartner = PartnerValue::Address},
                                    date_field()} +
               people_fields();
    k.columns = line_columns({deliveredTitle, "来源单号", "来源日期"});
    k.saveParams = order_save_params(side);
    // Switches off both closed-period settings, in keeping with the deletion steps below, which
    // leave that check out too.
    k.closedPeriod = {false, false};
    // an item never ordered or quoted for the partner starts at 0 (and 100%): an order or
    // quotation proposes only what the partner was offered before
    k.lineDefaults.referenceWhenUnpriced = false;
    // Has to be the key of a header field; here it is the delivery date placed in the header
    // above.
    k.approvalDateKey = "jh_rq";
    k.deleteSteps = delete_steps(false, kTip);
    return k;
}

// Does not set the line columns. The caller assigns them with its own source titles, and has to do
// so before add_member_points, which looks for orderid among them.
DocumentKind invoiced_kind(const Side& side, const char* key, const char* caption, const char* prefix) {
    using T = OnTakeOver;
    DocumentKind k = partner_kind(side, key, caption, prefix);
    k.serialTable = k.key + "_xlh";
    k.approvalFlag = 0;
    k.header =
        partner_fields(side, "电话：") +
        QVector<HeaderField>{
            {.key = "fk_rq",
             .control = "dtp_fk_rq",
             .label = "付款日期：",
             .loadColumn = "fk_rq",
             .controlKind = ControlKind::Date,
             .onTakeOver = T::ServerNow},
            {.key = "fp_no", .control = "edit_fp_no", .label = "票号：", .loadColumn = "fp_no", .onTakeOver = T::Clear},
            date_field(),
            // a source without an invoice type leaves the document's own
            {.key = "tid",
             .control = "combox_tid",
             .label = "类型：",
             .loadColumn = "t_name",
             .controlKind = ControlKind::Combo,
             .list = ListSource::TaxTypes,
             .onChange = OnChange::TakeTaxRate,
             .onTakeOver = T::Keep}} +
        people_fields();
    // Appended after partner and warehouse, so the invoice type is the last thing asked for before
    // goods are picked.
    k.pickPreconditions << PickPrecondition{"tid", "发票类型不能为空", "发票类型不能为空！"};
    k.headerChecks << NameCheck{"tid", "zl_tv", "t_name", "发票类型为空或不正确,请重新选择"};
    k.batchNumberSuffix = "的批号/生产批号不能为空";
    k.expirySuffix = "有效日期不能为空";
    k.zeroQuantityText = "存在数量为0的货品，请重新录入";
    k.saveParams = invoiced_save_params(side);
    k.dialogs.cash = "Tfrm_" + k.key + "_xk";
    k.dialogs.serials = "Tfrm_" + k.key + "_xlh";
    return k;
}

// Ends with the unsaved-changes check, so edits still open stop an approval before issuing_kind
// adds its limits and its question. The closed period is checked here, which
// unposted_approve_steps does not do.
QVector<Step> issue_checks() {
    return {step(StepKind::SaveWhenSetting),
            step(StepKind::RequireNumber),
            serial_check(),
            serial_stock_check(),
            size_colour_check(),
            step(StepKind::ClosedPeriod, kClosedPeriodText),
            save_first_check()};
}

// Builds on invoiced_kind for documents that take goods out of stock. The caller supplies the
// limit checks and says on which side of the question they belong.
DocumentKind issuing_kind(const Side& side, const char* key, const char* caption, const char* prefix,
                          const QVector<Step>& limits, LimitsChecked when) {
    DocumentKind k = invoiced_kind(side, key, caption, prefix);
    k.closedPeriod.onRowChange = false;
    k.batchesInStockOnly = true;
    const QVector<Step> asked{approve_confirm()};
    // The parentheses matter, since + binds tighter than the conditional. With one limit the list
    // has 7 + 2 + 2 = 11 steps, and the stock check runs after the question, directly before the
    // call.
    k.approveSteps = issue_checks() + (when == LimitsChecked::BeforeQuestion ? limits + asked : asked + limits) +
                     QVector<Step>{stock_check(), step(StepKind::Call)};
    // it makes no batch, so nothing can have been issued from one
    k.reverseSteps = settled_reverse_steps();
    // Unlike orders, these documents also check the closed period before they are deleted.
    k.deleteSteps = delete_steps(true, kTip);
    return k;
}

// Changes how payment date, ticket number and invoice type behave on a take-over, from server
// time, cleared and kept to loaded from the source. It edits the header in place, so it must
// follow the builder that assigns it; a header without these keys is left unchanged.
void take_over_invoice(DocumentKind& k) {
    for (HeaderField& f : k.header)
        if (f.key == QLatin1String("fk_rq") || f.key == QLatin1String("fp_no") || f.key == QLatin1String("tid"))
            f.onTakeOver = OnTakeOver::Load;
}

}  // namespace tl::docengine::parts
