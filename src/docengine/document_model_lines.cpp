// Line defaults of a pick, unit rules, recalculation and the kind's line formulas.
#include "docengine/document_model.h"

#include "docengine/document_model_sql.h"
#include "docengine/line_dataset.h"
#include "docengine/line_lookups.h"
#include "platform/db/column_types.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/script/eval_expression.h"
#include "shell/class_pub.h"

namespace tl::docengine {

using tl::db::DecimalDigits;
using tl::db::valueText;

namespace {

// The places of a price column (numeric(18,6)), which a proposed price is kept to.
constexpr int kPricePlaces = 6;

// The number a value holds, exactly; 0 for none.
DecimalDigits digits_of(const QVariant& v) { return DecimalDigits::ofValue(v).value_or(DecimalDigits{}); }

const QString kItemUnits =
    "select J.name,HJ.bv,HJ.kind from zl_hp_hj HJ join zl_hp H on HJ.hid=H.autoid "
    "join zl_h_jldw J on HJ.hjid=J.autoid where H.h_code=?";

QString or_default(const QString& text, const QString& fallback) { return text.isEmpty() ? fallback : text; }

}  // namespace

GoodsFlags DocumentModel::goodsFlags(const QString& code) const { return LineLookups(kind_, conn_).goodsFlags(code); }

std::optional<PickPrecondition> DocumentModel::pickRefusal() const {
    for (const PickPrecondition& p : kind_.pickPreconditions)
        if (header_.value(p.key).trimmed().isEmpty()) return p;
    return std::nullopt;
}

LineDefaults DocumentModel::lineDefaults(const QString& code) const {
    LineDefaults d;
    defaultUnit(code, d);
    const QStringList attributes = itemAttributes(code);
    if (!attributes.isEmpty()) d.attribute = attributes.first();
    else if (kind_.lineDefaults.attribute) d.attribute = *kind_.lineDefaults.attribute;
    const QVariantList last = conn_.select(lastPriceSql(), lastPriceParams(code)).rows.value(0);
    d.price = proposedPrice(piecePrice(code, last), digits_of(d.ratio)).text();
    d.discount = or_default(valueText(last.value(1)), "100");
    return d;
}

LinePicklists DocumentModel::linePicklists(const QString& code) const {
    LinePicklists lists;
    lists.units = sql::texts(conn_, kItemUnits + " and HJ.bit_en=1 order by HJ.autoid", {code});
    lists.attributes = itemAttributes(code);
    if (lists.attributes.isEmpty()) lists.attributes = lists_.items(ListSource::Attributes);
    return lists;
}

QStringList DocumentModel::itemAttributes(const QString& code) const {
    return sql::texts(conn_,
                      "select HK.name from zl_hk HK join zl_hp_hk HHK on HHK.hkid=HK.autoid "
                      "join zl_hp H on HHK.hid=H.autoid where H.h_code=? order by HHK.autoid",
                      {code});
}

// The unit flagged for the kind's side with its ratio, else the base unit at 1.
void DocumentModel::defaultUnit(const QString& code, LineDefaults& d) const {
    const tl::db::ResultSet unit = kind_.lineDefaults.unitFlag.isEmpty()
                                       ? tl::db::ResultSet{}
                                       : conn_.select(kItemUnits + " and HJ.bit_en=1 and HJ." +
                                                          kind_.lineDefaults.unitFlag + "=1 order by HJ.autoid limit 1",
                                                      {code});
    if (!unit.rows.isEmpty() && !valueText(unit.rows.first().value(0)).isEmpty()) {
        d.unit = valueText(unit.rows.first().value(0));
        d.ratio = valueText(unit.rows.first().value(1));
    } else {
        d.unit = sql::text(conn_, "select J.name from zl_hp H join zl_h_jldw J on H.h_Jid=J.autoid where H.h_code=?",
                           {code});
        d.ratio = "1";
    }
}

// The last price per base unit (its price over its ratio), or the reference price.
PiecePrice DocumentModel::piecePrice(const QString& code, const QVariantList& last) const {
    if (last.isEmpty()) return {unpricedPrice(code), DecimalDigits::of(1)};
    const DecimalDigits ratio = digits_of(last.value(2));
    return {digits_of(last.value(0)), ratio.isZero() ? DecimalDigits::of(1) : ratio};
}

// A unit of `ratio` base units at the price of a base unit, as a price column keeps it.
DecimalDigits DocumentModel::proposedPrice(const PiecePrice& piece, const DecimalDigits& ratio) {
    return *piece.price.times(ratio.isZero() ? DecimalDigits::of(1) : ratio).dividedBy(piece.per, kPricePlaces);
}

// The price stays the operator's unless it is the one the program proposes for the unit it
// was left at: the piece price times that unit's ratio.
void DocumentModel::takeUnit(LineFields& line, const DecimalDigits& before) const {
    const QString code = line.text(QStringLiteral("h_code"));
    const DecimalDigits ratio = unitRule(code, line.text(QStringLiteral("jy_h_jldw"))).storedRatio;
    const DecimalDigits taken = ratio.isZero() ? DecimalDigits::of(1) : ratio;
    line.set(QStringLiteral("jy_h_bv"), taken.held());
    if (code.isEmpty() || taken.compare(before.isZero() ? DecimalDigits::of(1) : before) == 0) return;
    const PiecePrice piece = piecePrice(code, conn_.select(lastPriceSql(), lastPriceParams(code)).rows.value(0));
    if (line.digits(QStringLiteral("jy_h_dj")).compare(proposedPrice(piece, before)) == 0)
        line.set(QStringLiteral("jy_h_dj"), proposedPrice(piece, taken).held());
}

// The reference price of a base unit of the item, where the kind starts an item never
// priced there at it; 0 otherwise.
DecimalDigits DocumentModel::unpricedPrice(const QString& code) const {
    const QString column = kind_.lineDefaults.referencePrice;
    if (!kind_.lineDefaults.referenceWhenUnpriced || column.isEmpty()) return {};
    return digits_of(conn_.select("select " + column + " from zl_hp where h_code=?", {code}).rows.value(0).value(0));
}

// The price, discount and unit ratio of the newest document of this kind for this item (and
// partner, when the kind prices by partner), whatever its unit: its price over its ratio is
// what a base unit cost, which a new line's unit proposes times its own ratio.
QString DocumentModel::lastPriceSql() const {
    QString sql = "select M.jy_h_dj,M.zk_bl,M.jy_h_bv from " + kind_.linesTable + " M join " + kind_.headerTable +
                  " ZH on M.dh=ZH.dh join zl_hp H on M.hid=H.autoid where H.h_code=?";
    if (const HeaderField* partner = pricingPartner()) sql += " and ZH." + partner->key + "=?";
    return sql + " order by ZH.rq desc, M.autoid desc limit 1";
}

const HeaderField* DocumentModel::pricingPartner() const {
    return kind_.partner.lastPriceOfPartner ? kind_.listField(ListSource::Partners) : nullptr;
}

QVariantList DocumentModel::lastPriceParams(const QString& code) const {
    const HeaderField* partner = pricingPartner();
    if (!partner) return {code};
    return {code, sql::id_of(conn_, kind_.partner.table, "caption", header_.value(partner->key))};
}

void DocumentModel::applyPick(LineFields& line, const PickedGoods& goods, const LineDefaults& d) const {
    line.set("h_code", goods.code);
    line.set("h_name", goods.name);
    line.set("h_xh", goods.model);
    line.set("jy_h_jldw", d.unit);
    line.set("jy_h_bv", d.ratio);
    line.set("hk_name", d.attribute);
    line.set("h_dj_zl", or_default(goods.referencePrice, "0"));
    line.set("ck_name", kind_.lineDefaults.warehouse ? *kind_.lineDefaults.warehouse : QString());
    for (const LineColumn& c : kind_.columns)
        if (const QString value = header_.value(c.fromHeader); !value.isEmpty()) line.set(c.field, value);
    line.set("jy_h_dj", d.price);
    line.set("zk_bl", d.discount);
    for (const char* zero : {"jy_h_sl", "h_sl", "h_dj", "h_je", "zk_dj", "zk_je", "t_dj", "t_je", "HT_je"})
        line.set(zero, 0);
    line.set("T_lv", currentTaxRate_);
    if (kind_.memberPoints) line.set("fen", pointsRate());
    if (!kind_.bookQuantity.isEmpty()) {
        const QVariant book =
            conn_.scalar("select coalesce(sum(kc_sl),0) from vjxc_kucun_pd where h_code=? and ck_name=? and hk_name=?",
                         {goods.code, line.text("ck_name"), line.text("hk_name")});
        line.set(kind_.bookQuantity, book);
        line.set(kind_.countedQuantity, book);
    }
}

// Read at every pick, so a rule changed meanwhile counts from the next line on.
double DocumentModel::pointsRate() const {
    const tl::db::ResultSet rs = conn_.select("select fen,je from h_jifen_set where bit_en=1 order by autoid limit 1");
    if (rs.rows.isEmpty()) return 0;
    const double je = tl::db::valueDouble(rs.rows.first().value(1));
    return je == 0 ? 0 : tl::db::valueDouble(rs.rows.first().value(0)) / je;
}

void DocumentModel::startLine(LineFields& line) const {
    line.set("T_lv", currentTaxRate_);
    line.set("t_dj", 0);
    line.set("t_je", 0);
}

QString DocumentModel::unitRatio(const QString& code, const QString& unit) const {
    const DecimalDigits ratio = unitRule(code, unit).storedRatio;
    return ratio.isZero() ? QStringLiteral("1") : ratio.text();
}

UnitRule DocumentModel::unitRule(const QString& code, const QString& unit) const {
    return LineLookups(kind_, conn_).unitRule(code, unit);
}

bool DocumentModel::recalculate(LineFields& line) const { return recalculate(line, *lineLookups()); }

std::shared_ptr<LineLookups> DocumentModel::lineLookups() const {
    if (!conn_.inTransaction()) return std::make_shared<LineLookups>(kind_, conn_);
    std::shared_ptr<LineLookups>& running = *transactionLookups_;
    if (!running) {
        running = std::make_shared<LineLookups>(kind_, conn_);
        // registered at the depth they were made: a savepoint rolled back forgets them too
        conn_.whenSettled([held = std::weak_ptr(transactionLookups_)](bool) {
            if (const auto lookups = held.lock()) lookups->reset();
        });
    }
    return running;
}

bool DocumentModel::recalculate(LineFields& line, LineLookups& lookups) const {
    if (!line.keepsFigures()) line.keepFiguresIn(figureColumns(lineSet_));
    const auto evaluate = [](const QString& expression) { return tl::script::eval_expression(expression); };
    if (!apply_formulas(line, formulas_, evaluate)) return false;
    const QString code = line.text(QStringLiteral("h_code"));
    kind_.recalc(line,
                 {lookups.unitRule(code, line.text(QStringLiteral("jy_h_jldw"))), lookups.goodsFlags(code).sizeColour});
    if (kind_.memberPoints)
        line.setFigure(QStringLiteral("fen_kou"),
                       line.kept(QStringLiteral("fen")).times(line.kept(QStringLiteral("h_je"))));
    return true;
}

std::shared_ptr<const FigureColumns> DocumentModel::figureColumns(int set, const QString& typed) const {
    auto columns = std::make_shared<FigureColumns>();
    // each field's column looked up once: a line's figures ask for them again and again
    columns->of = [&conn = conn_, table = kind_.lineTarget(set).linesTable,
                   known = std::make_shared<QHash<QString, const tl::db::ColumnType*>>()](const QString& field) {
        auto found = known->constFind(field);
        if (found == known->cend()) found = known->insert(field, conn.columnType(table, field));
        return *found;
    };
    columns->typed = typed;
    return columns;
}

bool DocumentModel::recalculateCurrentLine(const QString& typed) {
    LineFields line = read_line(lines());
    line.keepFiguresIn(figureColumns(lineSet_, typed));
    bool ok = false;
    try {
        ok = recalculate(line);
    } catch (const tl::db::DbError&) {
        write_line(lines(), line);  // what was worked out, the refused figure as it came
        throw;
    }
    write_line(lines(), line);
    return ok;
}

// A line never saved is only in the grid, without a key of its own. The lines of a kind that
// replaces them on save leave the server only at the next save.
bool DocumentModel::currentLineStored() const {
    if (lines().isEmpty() || kind_.replaceLinesOnSave) return false;
    return sql::integer(conn_,
                        "select count(1) from " + kind_.lineTarget(lineSet_).linesTable + " where dh=? and orderid=?",
                        {number_, lines().field("orderid").asString().toLongLong()}) > 0;
}

void DocumentModel::deleteCurrentLine() {
    if (lines().isEmpty()) return;
    if (currentLineStored())
        tl::db::call(conn_, kind_.lineTarget(lineSet_).lineDeleteProc,
                     tl::db::NamedArgs{{"dh", number_}, {"orderid", lines().field("orderid").asString()}});
    lines().remove();
}

void DocumentModel::loadFormulas() {
    formulas_.clear();
    if (kind_.formulaTable.isEmpty()) return;
    const tl::db::ResultSet rs = conn_.select("select order1,field,gongshi from " + kind_.formulaTable +
                                              " where order1 between 1 and 6 order by order1 desc,autoid desc");
    formulas_.resize(6);                     // by slot: the first slot is treated apart
    for (const QVariantList& row : rs.rows)  // the last written wins, so a slot keeps its first row
        formulas_[tl::db::valueInt(row.value(0)) - 1] = {valueText(row.value(1)),
                                                         tl::shell::split_text(valueText(row.value(2)), ",")};
}

}  // namespace tl::docengine
