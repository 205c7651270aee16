// Which document is shown, its header lists, defaults and stored or source header.
#include "docengine/document_model.h"

#include "docengine/document_model_queries.h"
#include "docengine/document_model_sql.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"

namespace tl::docengine {

using tl::db::kDateTimeFormat;

namespace {

QString time_text(const QDateTime& t) { return t.toString(kDateTimeFormat); }

QStringList enabled_warehouses(tl::db::Connection& c) {
    return sql::texts(c, "select name from zl_ck where bit_en=1 order by autoid");
}

// The warehouses assigned to the operator's outlet, or every enabled one when it has none.
QStringList outlet_warehouses(tl::db::Connection& c) {
    const qint64 wid = sql::outlet_key();
    if (sql::integer(c, "select count(1) from zl_wdck where wid=?", {wid}) == 0) return enabled_warehouses(c);
    return sql::texts(c, "select c.name from zl_wdck wc join zl_ck c on wc.ckid=c.autoid "
                         "where c.bit_en=1 and wc.wid=? order by c.autoid", {wid});
}

}  // namespace

DocumentModel::DocumentModel(const DocumentKind& kind, tl::db::Connection& conn, tl::db::Dataset& lines,
                             tl::db::Dataset* secondLines)
    : kind_(kind), conn_(conn), lineSets_{&lines} {
    if (kind.secondLines && secondLines) lineSets_ << secondLines;
    // The line save procedures write the lines; the dataset only keeps them until then.
    for (tl::db::Dataset* set : lineSets_) set->setStoredElsewhere();
}

DocumentState DocumentModel::state() const {
    if (!sourceNumber_.isEmpty()) return DocumentState::TakenOver;
    return number_.isEmpty() ? DocumentState::New : DocumentState::Loaded;
}

bool DocumentModel::dateLocked() const { return tl::shell::sys_bit_server_dt; }

bool DocumentModel::hasUnsavedEdits() const {
    for (const tl::db::Dataset* set : lineSets_)
        if (set->hasPendingChanges()) return true;
    return false;
}

void DocumentModel::show() {
    const bool fromSource = state() == DocumentState::TakenOver;
    for (int set = 0; set < lineSets_.size(); ++set)
        lineSets_[set]->open(fromSource ? source_lines_query_text(kind_, set) : lines_query_text(kind_, set),
                {fromSource ? sourceNumber_ : number_});
    fillLists();
    // A new document starts from an empty header: what the one shown before held (the
    // contact and telephone of its partner, its memo) is not this one's.
    if (state() == DocumentState::New) header_.clear();
    setHeaderDefaults();
    docBitEn_ = 0;
    if (state() != DocumentState::New) {
        loadHeader(fromSource);
        // new lines of a loaded document take its own invoice type's rate
        readTaxRate();
    }
    loadFormulas();
    storedHeader_ = header_;
    keptLookups_.reset();
}

void DocumentModel::newDocument() {
    number_.clear();
    sourceNumber_.clear();
    show();
}

// Each list the kind's header fields and line columns use, read once per show.
void DocumentModel::fillLists() {
    lists_ = {};
    const auto fill = [this](ListSource list) {
        if (list != ListSource::None) lists_.set(list, listItems(list));
    };
    for (const HeaderField& f : kind_.header) fill(f.list);
    for (const LineColumn& c : kind_.columns) fill(c.list);
}

QStringList DocumentModel::listItems(ListSource list) const {
    switch (list) {
    case ListSource::Partners:
        return kind_.partner.comboSql.isEmpty() ? QStringList() : sql::texts(conn_, kind_.partner.comboSql);
    case ListSource::Warehouses: return kind_.outletWarehouses ? outlet_warehouses(conn_) : enabled_warehouses(conn_);
    case ListSource::Attributes: return sql::texts(conn_, "select name from zl_hk where bit_en=1 order by autoid");
    case ListSource::Departments: return sql::texts(conn_, "select name from zl_bumen where bit_en=1 order by autoid");
    case ListSource::Employees:
        return sql::texts(conn_, "select y_name from zl_yg where bit_en=1 and y_wid=? order by autoid",
                          {sql::outlet_key()});
    case ListSource::TaxTypes:
        return sql::texts(conn_, "select t_name from zl_tv where bit_en=1 and " + taxTypeFilter() + " order by autoid");
    case ListSource::InOutKinds:
        return sql::texts(conn_, "select name from zl_churu where bit_en=1 and bit_ru=? order by autoid",
                          {kind_.receivingInOutKinds ? 1 : 0});
    case ListSource::None: break;
    }
    return {};
}

// What a combo over `list` starts a new document with: the first department and
// employee, the side's default invoice type, else nothing.
QString DocumentModel::startingValue(ListSource list) const {
    switch (list) {
    case ListSource::Departments:
    case ListSource::Employees: return lists_.items(list).value(0);
    case ListSource::TaxTypes:
        return sql::text(conn_, "select t_name from zl_tv where bit_en=1 and " + taxTypeFilter() +
                                    " and bit_moren=1 order by autoid limit 1");
    default: return {};
    }
}

QString DocumentModel::taxTypeFilter() const { return kind_.inputTaxTypes ? "bit_ru=1" : "bit_ru<>1"; }

// The invoice type shown; empty for a kind without one.
QString DocumentModel::taxTypeValue() const {
    const HeaderField* taxType = kind_.listField(ListSource::TaxTypes);
    return taxType ? header_.value(taxType->key) : QString();
}

// The lists' texts are emptied and the defaults set; the plain edits keep what they hold.
// Taking a source over keeps what the operator chose in a list the source may not set.
void DocumentModel::setHeaderDefaults() {
    const QString now = time_text(dateLocked() ? sql::server_now(conn_) : QDateTime::currentDateTime());
    const bool fromSource = state() == DocumentState::TakenOver;
    for (const HeaderField& f : kind_.header) {
        const bool chosen = fromSource && f.onTakeOver != OnTakeOver::Clear && !header_.value(f.key).isEmpty();
        if (f.list != ListSource::None && !chosen)
            header_.set(f.key, f.startsEmpty ? QString() : startingValue(f.list));
        if (f.isDate() && !(fromSource && f.onTakeOver == OnTakeOver::Keep)) header_.set(f.key, now);
    }
    header_.set("wid", tl::shell::cur_wd);
    header_.set("uid", tl::shell::cur_username);
    readTaxRate();
}

void DocumentModel::readTaxRate() { currentTaxRate_ = rateOf(taxTypeValue()).value_or("0"); }

std::optional<QString> DocumentModel::rateOf(const QString& taxType) const {
    const tl::db::ResultSet rs = conn_.select("select t_lv from zl_tv where t_name=? limit 1", {taxType});
    if (rs.rows.isEmpty()) return std::nullopt;
    const QString rate = tl::db::valueText(rs.rows.first().value(0));
    return rate.isEmpty() ? QStringLiteral("0") : rate;
}

void DocumentModel::readBackHeader() {
    if (number_.isEmpty()) return;
    const QString date = header_.value(kDocumentDateKey);
    const QString taxType = taxTypeValue();
    loadHeader(false);
    header_.set(kDocumentDateKey, date);
    // the rate of the invoice type just stored was read when it was chosen
    if (taxTypeValue() != taxType) readTaxRate();
    storedHeader_ = header_;
}

void DocumentModel::loadHeader(bool fromSource) {
    const HeaderLines first = HeaderLines::First;
    // One header row and its first line, each name looked up by its key; prepared and, after
    // its first runs, planned once for any number (document_model_queries.cpp).
    const tl::db::ResultSet rs =
        conn_.select(fromSource ? source_header_query_text(kind_, first) : header_query_text(kind_, first),
                     {fromSource ? sourceNumber_ : number_});
    if (rs.rows.isEmpty()) return;
    const QVariantList& row = rs.rows.first();
    const auto column = [&](const QString& name) { return tl::db::valueText(row.value(rs.columnIndex(name))); };
    for (const HeaderField& f : kind_.header) {
        const OnTakeOver rule = fromSource ? f.onTakeOver : OnTakeOver::Load;
        switch (rule) {
        case OnTakeOver::Load: {
            const QString name = fromSource && !f.sourceColumn.isEmpty() ? f.sourceColumn : f.loadColumn;
            // what the source leaves empty keeps the value the document had (its invoice type)
            if (rs.columnIndex(name) >= 0 && !(fromSource && column(name).isEmpty())) header_.set(f.key, column(name));
            break;
        }
        case OnTakeOver::Keep:
            break;
        case OnTakeOver::Clear:
            header_.set(f.key, {});
            break;
        case OnTakeOver::ServerNow:
            header_.set(f.key, time_text(sql::server_now(conn_)));
            break;
        }
    }
    docBitEn_ = fromSource ? 0 : int(tl::db::valueInt(row.value(rs.columnIndex("bit_en"))));
}

QPair<QString, QString> DocumentModel::partnerContact(const QString& partner) const {
    if (kind_.partner.table.isEmpty()) return {};
    const tl::db::ResultSet rs = conn_.select(
        "select K_lxr,K_tel,K_shouji from " + kind_.partner.table + " where caption=? limit 1", {partner});
    if (rs.rows.isEmpty()) return {};
    const QVariantList& r = rs.rows.first();
    const QString mobile = tl::db::valueText(r.value(2));
    const QString tel = tl::db::valueText(r.value(1));
    return {tl::db::valueText(r.value(0)), mobile.isEmpty() ? tel : tel + "/" + mobile};
}

QString DocumentModel::partnerAddress(const QString& partner) const {
    if (kind_.partner.table.isEmpty()) return {};
    return sql::text(conn_, "select K_dizhi from " + kind_.partner.table + " where caption=? limit 1", {partner});
}

QString DocumentModel::partnerValue(const QString& partner, PartnerValue value) const {
    switch (value) {
    case PartnerValue::Contact: return partnerContact(partner).first;
    case PartnerValue::Telephone: return partnerContact(partner).second;
    case PartnerValue::Address: return partnerAddress(partner);
    case PartnerValue::None: break;
    }
    return {};
}

QStringList DocumentModel::employeesOfDepartment(const QString& department) const {
    return sql::texts(conn_,
                      "select y_name from zl_yg where bit_en=1 and y_wid=? and "
                      "Y_bid=(select autoid from zl_bumen where name=? limit 1) order by autoid",
                      {sql::outlet_key(), department});
}

std::optional<QString> DocumentModel::chooseTaxType(const QString& name) {
    const std::optional<QString> rate = rateOf(name);
    if (rate) currentTaxRate_ = *rate;
    return rate;
}

}  // namespace tl::docengine
