#include "docengine/document_store.h"

#include "docengine/document_model_sql.h"
#include "docengine/line_fields.h"
#include "platform/db/column_types.h"
#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/line_values.h"
#include "platform/db/named_call.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/goodsline/goods_line_columns.h"
#include "shell/sign_in_context.h"

#include <QSet>
#include <numeric>

namespace tl::docengine {

using tl::db::valueText;

namespace {

bool line_source(ParamSource s) {
    return s == ParamSource::LineText || s == ParamSource::LineNumber || s == ParamSource::LineId ||
           s == ParamSource::OrderId || s == ParamSource::EmptyParameters;
}

// A number a line holds as a double goes, for a decimal column, as that column keeps it,
// rounded as the server rounds: what is stored is what the line shows. The line's own
// figures are kept so as they are worked out (LineFields::setFigure); one worked out in
// doubles elsewhere (a cost split) is kept so here. What the operator typed is text and goes
// as typed: the server refuses a value typed finer than its column rather than round it.
double worked_out(const std::optional<tl::db::ColumnType>& column, double value) {
    return column ? tl::db::keptAs(value, *column) : value;
}

// The decimal column the procedure `proc` stores its parameter `name` in, if it names one.
std::optional<tl::db::ColumnType> decimal_column(tl::db::Connection& c, const QString& proc, const QString& name) {
    const tl::db::ProcDef* def = tl::db::ProcRegistry::instance().find(proc);
    if (!def) return std::nullopt;
    for (const tl::db::ProcParam& p : def->params) {
        if (p.name.compare(name, Qt::CaseInsensitive) != 0) continue;
        const qsizetype dot = p.column.indexOf(u'.');
        if (dot < 0) return std::nullopt;
        const tl::db::ColumnType* type = c.columnType(p.column.left(dot), p.column.mid(dot + 1));
        if (!type || type->kind != tl::db::ColumnType::Kind::Decimal) return std::nullopt;
        return *type;
    }
    return std::nullopt;
}

// A cell's text as valueText reads it: a text cell's own string, not a copy, for a name
// only looked up; `other` holds any other's.
const QString& cell_text(const QVariant& cell, QString& other) {
    if (cell.typeId() == QMetaType::QString && !cell.isNull()) return *static_cast<const QString*>(cell.constData());
    return other = valueText(cell);
}

// The number a line's cell of `field` holds as text; 0 for none. A text that is no number
// is refused as the server refuses one, naming the field, which the window shows by its
// column's caption.
double line_number(const QString& text, const QString& field) {
    if (text.isEmpty()) return 0;
    const std::optional<double> number = tl::db::textDouble(text);
    if (!number) throw tl::db::DbError(QStringLiteral("“%1”的值“%2”不是数字。").arg(field, text.trimmed()));
    return *number;
}

// Whether a line's number goes as the double it reads as: not where that would change the
// digits typed (a cell of a column that keeps them all holds them as text), which go as they
// are for the save to judge, never another number on the way.
bool held_by_double(const QString& text) {
    if (text.size() <= 15) return true;
    const std::optional<tl::db::DecimalDigits> digits = tl::db::DecimalDigits::read(text);
    return !digits || digits->heldByDouble();
}

// The id of `name` among `ids`, if it is there.
std::optional<qint64> id_in(const QHash<QString, qint64>* ids, const QString& name) {
    if (!ids) return std::nullopt;
    const auto id = ids->constFind(name);
    return id == ids->cend() ? std::nullopt : std::optional<qint64>(*id);
}

// The column of the lines' field `name`, which they must have.
int column_of(const tl::db::Dataset& lines, const QString& name) {
    const int column = lines.fieldIndex(name);
    if (column < 0) throw tl::db::DbError(QStringLiteral("Field '%1' not found").arg(name));
    return column;
}

}  // namespace

bool empty_line_key(const QString& orderid) { return orderid.isEmpty() || orderid == QLatin1String("0"); }

QStringList number_parameter_names(const DocumentKind& kind) {
    QStringList names;
    for (const SaveParam& p : kind.numberKeys) names << p.name;
    return names << "rq"
                 << "wid"
                 << "uid"
                 << "my_head";
}

QStringList save_parameter_names(const DocumentKind& kind, int set) {
    QStringList names;
    for (const SaveParam& p : kind.lineTarget(set).saveParams) names << p.name;
    return names;
}

QStringList approval_parameter_names(const DocumentKind& kind) {
    QStringList names = reverse_parameter_names();
    if (kind.approvalFlag || !kind.approvalOption.control.isEmpty()) names << "flag";
    return names;
}

QStringList reverse_parameter_names() { return {"dh", "uid", "time"}; }

QStringList delete_parameter_names() { return {"dh"}; }

void DocumentStore::use(int set) {
    set_ = set;
    lines_ = m_.lineSets_[set];
    target_ = m_.kind_.lineTarget(set);
    lineIds_.clear();
}

void DocumentStore::saveAll() {
    QString given;
    tl::db::in_transaction(m_.conn_, [&] {
        // a number given now has no lines stored but the ones this save sends
        const bool fresh = m_.number_.isEmpty();
        given = numberOrNew();
        for (int set = 0; set < m_.lineSetCount(); ++set) {
            use(set);
            saveSet(given, fresh);
        }
    });
    m_.number_ = given;
}

void DocumentStore::saveSet(const QString& dh, bool fresh) {
    const tl::db::NamedCall save = saveCall();
    QVector<int> every(lines_->recordCount());
    std::iota(every.begin(), every.end(), 0);
    keepKeysUntilSettled(every);
    const QVariantList header = headerValues(dh);
    lookUpLineIds(0, lines_->recordCount());
    if (m_.kind_.replaceLinesOnSave && !fresh) deleteStoredLines(dh, {});
    if (tl::db::ProcRegistry::instance().find(linesProc())) sendLines(header);
    else
        for (int row = 0; row < lines_->recordCount(); ++row) sendLine(save, header, row);
    if (!m_.kind_.replaceLinesOnSave && !fresh) deleteStoredLines(dh, shownKeys());
    lines_->applyUpdates();  // the rows now hold what is stored
    showKeptOnceStored();
}

void DocumentStore::saveLines(const QVector<int>& rows) {
    if (rows.isEmpty()) return;
    QString given;
    const tl::db::NamedCall save = saveCall();
    tl::db::in_transaction(m_.conn_, [&] {
        keepKeysUntilSettled(rows);
        given = numberOrNew();
        lookUpLineIds(rows.first(), rows.last() + 1);
        const QVariantList header = headerValues(given);
        for (int row : rows) sendLine(save, header, row);
        showKeptOnceStored();
        // a caller's transaction around the save (the size-colour cells) may still roll it back
        m_.conn_.whenSettled([&m = m_, before = m_.number_](bool committed) {
            if (!committed) m.number_ = before;
        });
    });
    m_.number_ = given;
}

// The line keys the server gives stand in the grid only once the save is committed: a
// rollback puts back what the saved rows held before (only those: a one-line save of a long
// document should not copy every row).
void DocumentStore::keepKeysUntilSettled(const QVector<int>& rows) {
    if (!keysLines()) return;
    const int column = lines_->fieldIndex(QStringLiteral("orderid"));
    QVector<std::pair<int, QVariant>> before;
    before.reserve(rows.size());
    for (int row : rows) before.append({row, lines_->value(row, column)});
    m_.conn_.whenSettled([&lines = *lines_, before](bool committed) {
        if (committed) return;
        for (const auto& [row, key] : before)
            if (row < lines.recordCount()) lines.writeBack(row, "orderid", key);
    });
}

QString DocumentStore::numberOrNew() {
    if (!m_.number_.isEmpty()) return m_.number_;
    QVariantList values;
    for (const SaveParam& p : m_.kind_.numberKeys) values << headerParam(p, {}, {});
    values << m_.documentDate().toString(tl::db::kDateTimeFormat) << tl::shell::cur_wid.toLongLong()
           << tl::shell::cur_uid.toLongLong() << m_.kind_.prefix;
    const tl::db::NamedCall number(m_.kind_.numberProc, number_parameter_names(m_.kind_));
    const QString dh = valueText(number(m_.conn_, values).output("dh"));
    if (dh.isEmpty()) throw tl::db::DbError(m_.kind_.numberProc + " gave no number.");
    return dh;
}

tl::db::NamedCall DocumentStore::saveCall() const {
    return tl::db::NamedCall(target_.saveProc, save_parameter_names(m_.kind_, set_));
}

// The values every line sends alike, in the order of the kind's save parameters (null
// where the line's own go).
QVariantList DocumentStore::headerValues(const QString& dh) const {
    const QString date = m_.documentDate().toString(tl::db::kDateTimeFormat);
    QVariantList values;
    for (const SaveParam& p : target_.saveParams)
        values << (line_source(p.source) ? QVariant() : headerParam(p, dh, date));
    return values;
}

void DocumentStore::sendLine(const tl::db::NamedCall& save, QVariantList values, int row) {
    const QVariantList& cells = lines_->rowValues(row);
    for (const LineColumn& c : lineColumns()) {
        QVariant& value = values[c.at];
        lineValue(c, cells, [&value](const auto& v) { value = QVariant::fromValue(v); });
        noteKept(row, c, cells);
    }
    takeKeys(save(m_.conn_, values), row, 1);
}

// Every line in one call: each line parameter a list of the rows' values, typed
// (platform/db/line_values.h). Each row is read once for all its parameters: a long
// document's rows lie far apart in memory, and reading them once per parameter cost more
// than the values themselves.
void DocumentStore::sendLines(QVariantList values) {
    const int rows = lines_->recordCount();
    if (rows == 0) return;
    const QVector<LineColumn> columns = lineColumns();
    std::vector<tl::db::LineValues> lists(columns.size());
    for (tl::db::LineValues& list : lists) list.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        const QVariantList& cells = lines_->rowValues(row);
        for (qsizetype k = 0; k < columns.size(); ++k) {
            lineValue(columns[k], cells, [&list = lists[k]](const auto& v) { list.add(v); });
            noteKept(row, columns[k], cells);
        }
    }
    for (qsizetype k = 0; k < columns.size(); ++k) values[columns[k].at] = lists[k].take();
    takeKeys(tl::db::NamedCall(linesProc(), save_parameter_names(m_.kind_, set_))(m_.conn_, values), 0, rows);
}

// The line parameters of the kind's save, asked once for all rows.
QVector<DocumentStore::LineColumn> DocumentStore::lineColumns() const {
    QVector<LineColumn> columns;
    for (int i = 0; i < target_.saveParams.size(); ++i) {
        const SaveParam& p = target_.saveParams[i];
        if (!line_source(p.source)) continue;
        if (p.source == ParamSource::EmptyParameters) {
            LineColumn c{i, &p, -1, std::nullopt, nullptr, nullptr, {}};
            for (int k = 0; k < goodsline::kFormulaParameterCount; ++k)
                if (const int at = lines_->fieldIndex(QString::fromLatin1(goodsline::formula_parameters()[k])); at >= 0)
                    c.parameters.append({at, goodsline::formula_parameter_letter(k)});
            columns.append(c);
            continue;
        }
        const auto ids = lineIds_.constFind(p.name);
        const bool lookedUp = ids != lineIds_.cend();
        columns.append({i,
                        &p,
                        column_of(*lines_, lineColumn(p)),
                        decimal_column(m_.conn_, target_.saveProc, p.name),
                        lookedUp ? foundIds(p.lookupTable, p.lookupColumn) : nullptr,
                        lookedUp ? &*ids : nullptr,
                        {}});
    }
    return columns;
}

// A number worked out that the save rounds to its column: once stored, its row shows it as
// stored, as a document read back would.
void DocumentStore::noteKept(int row, const LineColumn& c, const QVariantList& cells) {
    if (!c.kept) return;
    const QVariant& cell = cells[c.column];
    if (cell.typeId() != QMetaType::Double) return;
    const double shown = cell.toDouble();
    const double kept = worked_out(c.kept, shown);
    if (kept != shown) kept_.append({row, c.column, kept});
}

void DocumentStore::showKeptOnceStored() {
    if (kept_.isEmpty()) return;
    m_.conn_.whenSettled([&lines = *lines_, kept = std::exchange(kept_, {})](bool committed) {
        if (!committed) return;
        for (const KeptValue& k : kept)
            if (k.row < lines.recordCount()) lines.writeBack(k.row, k.column, k.value);
    });
}

// The line keys the save gave rows [first, first + count), written into them.
void DocumentStore::takeKeys(const tl::db::ProcResult& saved, int first, int count) {
    const tl::db::ResultSet keys = saved.results.value(0);
    const int at = keys.columnIndex("orderid");
    const int column = lines_->fieldIndex(QStringLiteral("orderid"));
    for (int k = 0; k < count; ++k) {
        const QString orderid = valueText(keys.rows.value(k).value(at));
        if (empty_line_key(orderid)) throw tl::db::DbError(target_.saveProc + " gave no line key.");
        if (keysLines()) lines_->writeBack(first + k, column, orderid);
    }
}

QString DocumentStore::linesProc() const { return target_.saveProc + QStringLiteral("_lines"); }

// The ids the names on rows [first, last) stand for, one statement per parameter and
// few hundred names rather than one per line and parameter; a name of no row is 0. Each
// row is read once for all its names.
void DocumentStore::lookUpLineIds(int first, int last) {
    if (first >= last) return;
    struct Lookup {
        const SaveParam* param;
        int column;
        QHash<QString, qint64>* ids;
        const QHash<QString, qint64>* found;  // the checks' ids of the parameter's table
        QStringList unread;
        QString previous;  // the name of the row before, whose id is known
    };
    QVector<Lookup> lookups;
    for (const SaveParam& p : target_.saveParams) {
        if (p.source != ParamSource::LineId) continue;
        lineIds_[p.name].clear();
        lookups.append({&p, column_of(*lines_, p.from), nullptr, foundIds(p.lookupTable, p.lookupColumn), {}});
    }
    for (Lookup& l : lookups) l.ids = &lineIds_[l.param->name];  // once no name is added
    for (int row = first; row < last; ++row) {
        const QVariantList& cells = lines_->rowValues(row);
        for (Lookup& l : lookups) {
            QString other;
            const QString& name = cell_text(cells[l.column], other);
            if (name == l.previous && row > first) continue;
            l.previous = name;
            // The names the checks read come with their ids: a row removed since is refused
            // by the line save's own count of the ids the lines name.
            if ((l.found && l.found->contains(name)) || l.ids->contains(name)) continue;
            l.ids->insert(name, 0);
            l.unread << name;
        }
    }
    for (Lookup& l : lookups) {
        // the first row of a name, as a lookup of one name takes it
        const SaveParam& p = *l.param;
        const QVector<QVariantList> rows = sql::rows_for_names(
            m_.conn_, "select " + p.lookupColumn + ", autoid from " + p.lookupTable + " where " + p.lookupColumn,
            l.unread, " order by autoid desc");
        for (const QVariantList& row : rows) l.ids->insert(valueText(row[0]), row[1].toLongLong());
    }
}

const QHash<QString, qint64>* DocumentStore::foundIds(const QString& table, const QString& column) const {
    if (!found_) return nullptr;
    const auto ids = found_->constFind(found_ids_key(table, column));
    return ids == found_->cend() ? nullptr : &*ids;
}

std::optional<qint64> DocumentStore::foundId(const QString& table, const QString& column, const QString& name) const {
    return id_in(foundIds(table, column), name);
}

bool DocumentStore::keysLines() const { return !m_.kind_.replaceLinesOnSave; }

QSet<QString> DocumentStore::shownKeys() const {
    if (lines_->isEmpty()) return {};
    const int column = column_of(*lines_, QStringLiteral("orderid"));
    QSet<QString> shown;
    for (int row = 0; row < lines_->recordCount(); ++row) shown << valueText(lines_->rowValues(row)[column]);
    return shown;
}

void DocumentStore::deleteStoredLines(const QString& dh, const QSet<QString>& kept) {
    const QStringList stored =
        sql::texts(m_.conn_, "select orderid from " + target_.linesTable + " where dh=? order by autoid", {dh});
    for (const QString& orderid : stored)
        if (!kept.contains(orderid))
            tl::db::call(m_.conn_, target_.lineDeleteProc, tl::db::NamedArgs{{"dh", dh}, {"orderid", orderid}});
}

QVariant DocumentStore::headerParam(const SaveParam& p, const QString& dh, const QString& date) const {
    switch (p.source) {
    case ParamSource::Number: return dh;
    case ParamSource::DocumentDate: return date;
    case ParamSource::KindText: return m_.kind_.businessText();
    case ParamSource::Fixed: return p.whenEmpty;
    case ParamSource::HeaderText: return m_.header_.value(p.from);
    case ParamSource::HeaderId: {
        const QString name = m_.header_.value(p.from);
        if (const std::optional<qint64> known = foundId(p.lookupTable, p.lookupColumn, name)) return *known;
        return sql::id_of(m_.conn_, p.lookupTable, p.lookupColumn, name);
    }
    default: throw tl::db::DbError("Not a header parameter: " + p.name);
    }
}

QString DocumentStore::lineColumn(const SaveParam& p) { return p.from.isEmpty() ? p.name : p.from; }

template <typename To>
void DocumentStore::lineValue(const LineColumn& c, const QVariantList& cells, To&& to) const {
    if (c.param->source != ParamSource::EmptyParameters) return lineParam(c, cells[c.column], to);
    // a parameter never typed stays empty: a formula counts it as 1, where a stored 0 would be 0
    QString empty;
    for (const auto& [column, letter] : c.parameters)
        if (valueText(cells[column]).trimmed().isEmpty()) empty += letter;
    to(empty);
}

// Hands `to` the parameter's value of a line whose cell holds `value`: a double, an id
// (qint64) or a text.
template <typename To>
void DocumentStore::lineParam(const LineColumn& c, const QVariant& value, To&& to) const {
    const SaveParam& p = *c.param;
    // whether its parameter reads numbers or texts
    if ((p.source == ParamSource::LineNumber || p.source == ParamSource::LineText) &&
        value.typeId() == QMetaType::Double)
        return to(worked_out(c.kept, value.toDouble()));
    QString other;
    const QString& text = cell_text(value, other);
    switch (p.source) {
    case ParamSource::OrderId: return to(empty_line_key(text) ? QStringLiteral("0") : text);
    case ParamSource::LineText: return to(text.isEmpty() ? p.whenEmpty : text);
    case ParamSource::LineNumber:
        if (!held_by_double(text)) return to(text.trimmed());
        return to(line_number(text, lineColumn(p)));
    case ParamSource::LineId:
        if (const std::optional<qint64> found = id_in(c.found, text)) return to(*found);
        return to(c.ids ? c.ids->value(text) : qint64(0));
    default: throw tl::db::DbError("Not a line parameter: " + p.name);
    }
}

}  // namespace tl::docengine
