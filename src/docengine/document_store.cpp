#include "docengine/document_store.h"

#include "docengine/document_model_sql.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "shell/sign_in_context.h"


namespace tl::docengine {

using tl::db::valueText;

namespace {

bool empty_key(const QString& orderid) { return orderid.isEmpty() || orderid == "0"; }

bool line_source(ParamSource s) {
    return s == ParamSource::LineText || s == ParamSource::LineNumber || s == ParamSource::LineId ||
           s == ParamSource::OrderId;
}

}  // namespace

void DocumentStore::saveAll() {
    QString given;
    tl::db::in_transaction(m_.conn_, [&] {
        keepKeysUntilSettled();
        given = numberOrNew();
        const QVariantList header = headerArgs(given);
        if (m_.kind_.replaceLinesOnSave) deleteStoredLines(given, {});
        for (int row = 0; row < m_.lines_.recordCount(); ++row) sendLine(header, row);
        if (!m_.kind_.replaceLinesOnSave) deleteStoredLines(given, shownKeys());
        m_.lines_.applyUpdates();  // the rows now hold what is stored
    });
    m_.number_ = given;
}

void DocumentStore::saveLine(int row) {
    QString given;
    tl::db::in_transaction(m_.conn_, [&] {
        keepKeysUntilSettled();
        given = numberOrNew();
        sendLine(headerArgs(given), row);
    });
    m_.number_ = given;
}

// The line keys the server gives stand in the grid only once the save is committed: a
// rollback puts back what the lines held before.
void DocumentStore::keepKeysUntilSettled() {
    if (!keysLines()) return;
    QVariantList before;
    for (int row = 0; row < m_.lines_.recordCount(); ++row) before << m_.lines_.value(row, "orderid");
    m_.conn_.whenSettled([&lines = m_.lines_, before](bool committed) {
        if (committed) return;
        for (int row = 0; row < before.size() && row < lines.recordCount(); ++row)
            lines.writeBack(row, "orderid", before[row]);
    });
}

QString DocumentStore::numberOrNew() {
    if (!m_.number_.isEmpty()) return m_.number_;
    QVariantList args;
    for (const SaveParam& p : m_.kind_.numberKeys) args << headerParam(p, {}, {});
    args << m_.documentDate().toString(tl::db::kDateTimeFormat) << tl::shell::cur_wid.toLongLong()
         << tl::shell::cur_uid.toLongLong() << m_.kind_.prefix;
    const QString dh = valueText(tl::db::call(m_.conn_, m_.kind_.numberProc, args).output("dh"));
    if (dh.isEmpty()) throw tl::db::DbError(m_.kind_.numberProc + " gave no number.");
    return dh;
}

// The values every line sends alike, by parameter position (null where the line's own go).
QVariantList DocumentStore::headerArgs(const QString& dh) const {
    const QString date = m_.documentDate().toString(tl::db::kDateTimeFormat);
    QVariantList args;
    for (const SaveParam& p : m_.kind_.saveParams) args << (line_source(p.source) ? QVariant() : headerParam(p, dh, date));
    return args;
}

void DocumentStore::sendLine(QVariantList args, int row) {
    for (int i = 0; i < args.size(); ++i) {
        const SaveParam& p = m_.kind_.saveParams[i];
        if (line_source(p.source)) args[i] = lineParam(p, row);
    }
    const tl::db::ProcResult r = tl::db::call(m_.conn_, m_.kind_.saveProc, args);
    const tl::db::ResultSet keys = r.results.value(0);
    const QString orderid = valueText(keys.rows.value(0).value(keys.columnIndex("orderid")));
    if (empty_key(orderid)) throw tl::db::DbError(m_.kind_.saveProc + " gave no line key.");
    if (keysLines()) m_.lines_.writeBack(row, "orderid", orderid);
}

bool DocumentStore::keysLines() const { return !m_.kind_.replaceLinesOnSave; }

QSet<QString> DocumentStore::shownKeys() const {
    QSet<QString> shown;
    for (int row = 0; row < m_.lines_.recordCount(); ++row) shown << valueText(m_.lines_.value(row, "orderid"));
    return shown;
}

void DocumentStore::deleteStoredLines(const QString& dh, const QSet<QString>& kept) {
    const QStringList stored =
        sql::texts(m_.conn_, "select orderid from " + m_.kind_.linesTable + " where dh=? order by autoid", {dh});
    for (const QString& orderid : stored)
        if (!kept.contains(orderid)) tl::db::call(m_.conn_, m_.kind_.lineDeleteProc, {dh, orderid});
}

QVariant DocumentStore::headerParam(const SaveParam& p, const QString& dh, const QString& date) const {
    switch (p.source) {
    case ParamSource::Number:
        return dh;
    case ParamSource::DocumentDate:
        return date;
    case ParamSource::KindText:
        return m_.kind_.caption;
    case ParamSource::HeaderText:
        return m_.header_.value(p.from);
    case ParamSource::HeaderId:
        return sql::id_of(m_.conn_, p.lookupTable, p.lookupColumn, m_.header_.value(p.from));
    default:
        throw tl::db::DbError("Not a header parameter: " + p.name);
    }
}

QVariant DocumentStore::lineParam(const SaveParam& p, int row) const {
    const QString text = valueText(m_.lines_.value(row, p.from.isEmpty() ? p.name : p.from));
    switch (p.source) {
    case ParamSource::OrderId:
        return empty_key(text) ? QStringLiteral("0") : text;
    case ParamSource::LineText:
        return text.isEmpty() ? p.whenEmpty : text;
    case ParamSource::LineNumber:
        return text.isEmpty() ? 0.0 : tl::db::valueDouble(text);
    case ParamSource::LineId:
        return sql::id_of(m_.conn_, p.lookupTable, p.lookupColumn, text);
    default:
        throw tl::db::DbError("Not a line parameter: " + p.name);
    }
}

}  // namespace tl::docengine
