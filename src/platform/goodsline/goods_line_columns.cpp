/*
 * Declares the shared line columns in one list and derives the SQL block, the save parameter lists
 * and the grid's columns from it. declared_columns builds the list, and columns() keeps it for the
 * rest of the run. The save and grid functions pick entries by name and return pointers into that
 * list, in an order of their own. The texts in it are raw pointers, so whatever they point at has
 * to live as long as the program.
 */
#include "platform/goodsline/goods_line_columns.h"

#include <QStringList>
#include <QtGlobal>

namespace tl::goodsline {

namespace {

using E = EnterAction;

// There is no default here, unlike the number types below: an insert that leaves such a column out
// is refused.
const char* const kId = "integer not null";
const char* const kQuantity = "numeric(18,4) not null default 0";  // and amounts and rates
const char* const kPrice = "numeric(18,6) not null default 0";     // and the formula parameters

// The position of a name is its parameter index, and the letter at index 6 is the one canshu_kong
// records. formula_parameter_letter and formula_parameter_select both read that index, so a name
// of another shape would break them.
const char* const kFormulaParameters[kFormulaParameterCount] = {"canshua", "canshub", "canshuc",
                                                                "canshud", "canshue", "canshuf"};

// The line's key and source line, goods, unit, side, department and employee, the six formula
// parameters, quantities and prices in the transaction's unit and the base unit, discount,
// tax, gift flag, batch, memos, what later documents took from it, its cost and reference
// price, and the stock batch it posted.
QVector<Column> declared_columns() {
    // The order of this list is the order of the columns in schema_block. Enter leads from hk_name
    // to ck_name, on to h_sl, h_dj and then zk_bl. Each enterTarget is a field name, so renaming a
    // field means changing the targets that name it too.
    QVector<Column> c = {
        {.name = "autoid", .type = "@AUTOID@"},
        {.name = "dh",
         .type = "varchar(30) not null",
         .save = SaveAs::DocumentNumber,
         .shown = {{.field = "dh", .title = "单号"}}},
        // A line's own key, and the key of the line it was copied from: the two are never
        // compared. A line taken over has no key of its own until its first save.
        {.name = "orderid",
         .type = "bigint not null",
         .save = SaveAs::LineKey,
         .shown = {{.field = "orderid", .title = "行号", .sourceSelect = "null orderid"}}},
        {.name = "orderid1",
         .type = "bigint",
         .save = SaveAs::SourceLine,
         .emptyText = "",
         .shown = {{.field = "orderid1", .sourceSelect = "M.orderid orderid1", .hidden = true}}},
        {.name = "hid",
         .type = kId,
         .save = SaveAs::Id,
         .link = {"zl_hp", "货品", "h_code", "h_code"},
         .shown = {{.field = "h_code", .select = "H.h_code", .title = "编码", .enter = E::SearchCode},
                   {.field = "h_name", .select = "H.h_name", .title = "名称"},
                   {.field = "h_xh", .select = "H.h_xh", .title = "型号"}}},
        {.name = "jy_hjid",
         .type = kId,
         .save = SaveAs::Id,
         .link = {"zl_h_jldw", "计量单位", "name", "jy_h_jldw"},
         .shown = {{.field = "jy_h_jldw", .select = "J.name jy_h_jldw", .title = "单位", .enter = E::NextVisible}}},
        {.name = "hkid",
         .type = kId,
         .save = SaveAs::Id,
         .link = {"zl_hk", "属性", "name", "hk_name"},
         .shown = {{.field = "hk_name",
                    .select = "HK.name hk_name",
                    .title = "属性",
                    .enter = E::SelectTarget,
                    .enterTarget = "ck_name",
                    .list = ListSource::Attributes}}},
        {.name = "ckid",
         .type = kId,
         .save = SaveAs::Id,
         .link = {"zl_ck", "仓库", "name", "ck_name"},
         .shown = {{.field = "ck_name",
                    .select = "C.name ck_name",
                    .title = "仓库",
                    .enter = E::SelectTarget,
                    .enterTarget = "h_sl",
                    .list = ListSource::Warehouses,
                    .fromHeader = "ckid"}}},
        {.name = "bmid", .type = kId, .save = SaveAs::Id, .link = {"zl_bumen", "部门", "name"}},
        {.name = "sellid", .type = kId, .save = SaveAs::Id, .link = {"zl_yg", "经办人员", "y_name"}},
    };
    // a parameter saved empty is stored as 0 and named in canshu_kong: it shows empty again
    for (int i = 0; i < kFormulaParameterCount; ++i) {
        // Both p and the select text point into static storage, so the column may keep them after
        // the loop. The parameter's own name serves as field and as first title.
        const char* p = formula_parameters()[i];
        c << Column{
            .name = p,
            .type = kPrice,
            .save = SaveAs::Number,
            .emptyText = "0",
            .shown = {{.field = p, .select = formula_parameter_select(i), .title = p, .enter = E::RecalcNextVisible}}};
    }
    // Enter recalculates the line in both and moves on
    const auto price = [](const char* name, const char* title) {
        // With no emptyText the value is sent as a number, an empty one as 0. Exact means that a
        // seventh decimal is refused and not rounded away.
        return Column{.name = name,
                      .type = kPrice,
                      .save = SaveAs::Exact,
                      .shown = {{.field = name, .title = title, .enter = E::RecalcNextVisible}}};
    };
    // For amounts and rates, which are rounded to the four decimals of kQuantity: 12.34567 is
    // stored as 12.3457. `outstanding` is true for amounts that are used up as later documents
    // take the line over, and false for a rate such as T_lv, which stays the same whatever share
    // is taken.
    const auto amount = [](const char* name, const char* title, bool outstanding) {
        return Column{
            .name = name,
            .type = kQuantity,
            .save = SaveAs::Number,
            .shown = {{.field = name, .title = title, .enter = E::RecalcNextVisible, .outstanding = outstanding}}};
    };
    // An empty conversion rate has to mean 1 everywhere, so the SQL default, emptyNumber and
    // emptyText all say so; change them together. jy_h_sl and jy_h_dj are the quantity and price
    // in the transaction's unit, h_sl and h_dj those in the base unit.
    c << Column{.name = "jy_h_bv",
                .type = "numeric(18,6) not null default 1",
                .save = SaveAs::Number,
                .emptyNumber = 1,
                .emptyText = "1",
                .shown = {{.field = "jy_h_bv", .title = "换算率", .enter = E::RecalcNextVisible}}}
      << Column{.name = "jy_h_sl",
                .type = kQuantity,
                .save = SaveAs::Exact,
                .emptyText = "0",
                .shown = {{.field = "jy_h_sl",
                           .title = "数量",
                           .enter = E::RecalcNextVisible,
                           .popup = LinePopup::Stock,
                           .outstanding = true}}}
      << Column{.name = "jy_h_dj",
                .type = kPrice,
                .save = SaveAs::Exact,
                .emptyText = "0",
                .shown =
                    {{.field = "jy_h_dj", .title = "单价", .enter = E::RecalcNextVisible, .popup = LinePopup::Prices}}}
      << Column{.name = "h_sl",
                .type = kQuantity,
                .save = SaveAs::Exact,
                .shown = {{.field = "h_sl",
                           .title = "基本数量",
                           .enter = E::RecalcSelectTarget,
                           .enterTarget = "h_dj",
                           .outstanding = true}}}
      << Column{.name = "h_dj",
                .type = kPrice,
                .save = SaveAs::Exact,
                .shown =
                    {{.field = "h_dj", .title = "基本单价", .enter = E::RecalcSelectTarget, .enterTarget = "zk_bl"}}}
      << Column{.name = "zk_bl",
                .type = "numeric(18,4) not null default 100",
                .save = SaveAs::Number,
                .emptyNumber = 100,
                .shown = {{.field = "zk_bl", .title = "折扣(%)", .enter = E::RecalcNextVisible}}}
      << price("zk_dj", "折后单价") << amount("zk_je", "折扣额", true) << amount("h_je", "金额", true)
      << amount("T_lv", "税率", false) << price("t_dj", "含税单价") << amount("t_je", "税额", true)
      << amount("HT_je", "价税合计", true)
      << Column{.name = "bit_zp",
                .type = "integer not null default 0",
                .save = SaveAs::Flag,
                .emptyText = "0",
                .shown = {{.field = "bit_zp", .title = "赠品", .enter = E::NextVisible}}}
      << Column{.name = "h_pihao",
                .type = "varchar(50)",
                .save = SaveAs::Text,
                .emptyText = "",
                .shown = {{.field = "h_pihao", .title = "批号", .enter = E::NextVisible, .popup = LinePopup::Batch}}};
    // a date saved empty shows empty (and is saved empty again)
    for (const auto& [name, select, title] : {std::tuple{"h_scrq", "real_date(M.h_scrq) h_scrq", "生产日期"},
                                              std::tuple{"h_yxrq", "real_date(M.h_yxrq) h_yxrq", "有效日期"}})
        c << Column{.name = name,
                    .type = "@DATETIME@",
                    .save = SaveAs::DateTime,
                    .emptyText = "2000-01-01",
                    .shown = {{.field = name, .select = select, .title = title, .enter = E::NextVisible}}};
    // h_memo_cc and picino have neither a save rule nor a grid column: here they exist only as
    // table columns. A line taken over starts with old_sl 0 and takes old_dh and old_rq from its
    // source document. canshu_kong is kept out of the block by inBlock, because the block must
    // stay as it landed.
    c << Column{.name = "h_memo",
                .type = "varchar(200)",
                .save = SaveAs::Text,
                .emptyText = "",
                .shown = {{.field = "h_memo", .title = "备注", .enter = E::AppendLine}}}
      << Column{.name = "h_memo_cc", .type = "varchar(500)"}
      // what later documents took from the line, which the server keeps: nothing yet
      << Column{.name = "old_sl",
                .type = kQuantity,
                .save = SaveAs::ServerKept,
                .shown = {{.field = "old_sl", .sourceTitle = SourceTitle::Quantity, .sourceSelect = "0 old_sl"}}}
      << Column{.name = "old_dh",
                .type = "varchar(30)",
                .save = SaveAs::Text,
                .emptyText = "",
                .shown = {{.field = "old_dh", .sourceTitle = SourceTitle::Number, .sourceSelect = "M.dh old_dh"}}}
      << Column{.name = "old_rq",
                .type = "@DATETIME@",
                .shown = {{.field = "old_rq", .sourceTitle = SourceTitle::Date, .sourceSelect = "ZH.rq old_rq"}}}
      << Column{.name = "fy_je",
                .type = kQuantity,
                .save = SaveAs::Number,
                .shown = {{.field = "fy_je", .title = "费用"}}}
      << Column{.name = "h_dj_zl",
                .type = kPrice,
                .save = SaveAs::Exact,
                .shown = {{.field = "h_dj_zl", .title = "参考价"}}}
      << Column{.name = "picino", .type = "varchar(60)"}
      // the letters of the formula parameters saved empty ("ac": canshua and canshuc)
      << Column{.name = "canshu_kong", .type = "varchar(6)", .save = SaveAs::EmptyParameters, .inBlock = false};
    return c;
}

// Looks the names up in the order given. A misspelt name stops the program in column() instead of
// leaving a parameter out of a save.
QVector<const Column*> named(std::initializer_list<const char*> names) {
    QVector<const Column*> out;
    for (const char* name : names) out << &column(QString::fromLatin1(name));
    return out;
}

}  // namespace

// Built on the first call and never changed afterwards, which is what keeps the pointers and
// references handed out by the functions below valid.
const QVector<Column>& columns() {
    static const QVector<Column> declared = declared_columns();
    return declared;
}

// Ignoring case lets a save parameter find its column: "t_lv" finds T_lv. Two columns must
// therefore never differ in case alone, or the later one could not be reached.
const Column& column(const QString& name) {
    for (const Column& c : columns())
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return c;
    // qFatal does not return, so no value is needed after it.
    qFatal("no goods line column %s", qPrintable(name));
}

// The engine words @AUTOID@ and @DATETIME@ stay in the text as they are. There is no comma after
// the last definition, so a script that adds columns behind the block has to write its own.
QString schema_block() {
    QStringList definitions;
    for (const Column& c : columns())
        if (c.inBlock) definitions << QString::fromLatin1(c.name) + u' ' + QString::fromLatin1(c.type);
    return definitions.join(QStringLiteral(",\n  "));
}

// The order is that of the save, not of the tables. Columns such as jy_h_sl, jy_h_dj and orderid1
// have a save rule but stand neither here nor in closing_save_columns.
QVector<const Column*> line_save_columns() {
    return named({"dh",   "ckid",  "hid",    "hkid",    "jy_hjid", "bmid",   "sellid", "h_dj_zl",
                  "h_dj", "h_sl",  "h_je",   "zk_bl",   "zk_dj",   "zk_je",  "T_lv",   "t_dj",
                  "t_je", "HT_je", "h_memo", "h_pihao", "h_scrq",  "h_yxrq", "bit_zp"});
}

// canshu_kong has to travel with the six parameters: without its letters, a parameter saved empty
// would read back as 0.
QVector<const Column*> closing_save_columns() {
    return named({"canshua", "canshub", "canshuc", "canshud", "canshue", "canshuf", "orderid", "canshu_kong"});
}

// The array has no end mark; loop up to kFormulaParameterCount.
const char* const* formula_parameters() { return kFormulaParameters; }

// For i = 2 this is the "c" of canshuc. The index is not checked and must be 0 to 5.
QChar formula_parameter_letter(int i) { return QChar(kFormulaParameters[i][6]); }

// For i = 0 the text is "case when M.canshu_kong like '%a%' then null else M.canshua end canshua".
// Where canshu_kong is null the like is not true, so the stored number is read.
const char* formula_parameter_select(int i) {
    // The static list owns the characters the returned pointers refer to. It is filled while
    // columns() is still being initialised, so it must not call columns() itself.
    static const QVector<QByteArray> selects = [] {
        QVector<QByteArray> out;
        for (int k = 0; k < kFormulaParameterCount; ++k)
            out << "case when M.canshu_kong like '%" + QByteArray(1, kFormulaParameters[k][6]) +
                       "%' then null else M." + kFormulaParameters[k] + " end " + kFormulaParameters[k];
        return out;
    }();
    return selects[i].constData();
}

// The order of the names is the order of the grid positions. The comparison is exact in case,
// unlike column(), and a name without a match adds nothing, which would move every later column
// one place to the left.
QVector<const Shown*> grid_columns() {
    QVector<const Shown*> out;
    for (const char* field : {"h_code",  "h_name",  "h_xh",    "jy_h_jldw", "canshua", "canshub", "canshuc", "canshud",
                              "canshue", "canshuf", "jy_h_bv", "jy_h_sl",   "jy_h_dj", "hk_name", "ck_name", "h_sl",
                              "h_dj",    "zk_bl",   "zk_dj",   "zk_je",     "h_je",    "T_lv",    "t_dj",    "t_je",
                              "HT_je",   "bit_zp",  "h_pihao", "h_scrq",    "h_yxrq",  "h_memo",  "old_sl",  "old_dh",
                              "old_rq",  "dh",      "fy_je",   "h_dj_zl",   "orderid", "orderid1"})
        for (const Column& c : columns())
            for (const Shown& s : c.shown)
                if (qstrcmp(s.field, field) == 0) out << &s;
    return out;
}

// Cutting at " not null" also drops a default behind it: "numeric(18,4) not null default 0" gives
// "numeric(18,4)". A type without these words passes whole.
QString Column::declaredType() const {
    const QString declared = QString::fromLatin1(type).section(QLatin1String(" not null"), 0, 0);
    // This second cut is for a type with a default but no "not null". Only @DATETIME@ is
    // translated; @AUTOID@ stays as it stands.
    return declared.section(QLatin1String(" default"), 0, 0).replace(QLatin1String("@DATETIME@"), "timestamp");
}

}  // namespace tl::goodsline
