// The header and line checks of a save, the closed period and the document date.
#include "docengine/document_model.h"

#include "docengine/document_model_sql.h"
#include "docengine/line_lookups.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "shell/contexts.h"

namespace tl::docengine {

bool DocumentModel::inClosedPeriod() const {
    if (number_.isEmpty()) return false;  // nothing stored to be closed
    return sql::text(conn_, "select bit_jz from " + kind_.headerTable + " where dh=?", {number_}) == "1";
}

// Each check's SQL takes the goods code as its one parameter, and a result of 0 refuses. The first
// refusal ends the loop, so the order in the kind decides which text is shown.
QString DocumentModel::checkLineGoods(const QString& code) const {
    for (const GoodsCheck& c : kind_.lineSaveChecks)
        if (sql::integer(conn_, c.sql, {code}) == 0) return c.text;
    return {};
}

// The names of every check looked up in one statement, then refused in the checks' order.
QString DocumentModel::checkHeader(bool wholeSave, FoundIds* found) const {
    QVector<sql::NameLookup> lookups;
    // Checks without a table only need a value and are left out, so `lookups` can be shorter than
    // headerChecks.
    for (const NameCheck& c : kind_.headerChecks)
        if (!c.table.isEmpty()) lookups.append({c.table, c.nameColumn, header_.value(c.key), c.condition});
    const QVector<qint64> answers = sql::look_up_names(conn_, lookups);
    // Moves on only at checks that have a table. With checks of table, no table, table, the first
    // reads answers[0] and the third answers[1]; both loops must therefore skip by the same test.
    int answer = 0;
    for (const NameCheck& c : kind_.headerChecks) {
        const QString value = header_.value(c.key);
        if (c.table.isEmpty()) {
            if (value.isEmpty()) return c.text;
            continue;
        }
        const qint64 id = answers[answer++];  // a count where the check has a condition
        if (id == 0) return c.text;
        // Only an unconditional check yields a real id, so a count is never kept as one for later
        // use.
        if (found && c.condition.isEmpty()) (*found)[found_ids_key(c.table, c.nameColumn)].insert(value, id);
    }
    if (!wholeSave) return {};
    // One empty line set is enough to refuse, even if the others have lines.
    for (const tl::db::Dataset* set : lineSets_)
        if (set->isEmpty()) return kind_.noLinesText;
    return {};
}

QString DocumentModel::checkLine(const LineFields& line) const {
    LineLookups lookups(kind_, conn_);
    return checkLine(line, lookups);
}

// The first failing rule decides the text. Most rules apply only where the kind supplies their
// text, so an empty text switches a rule off. Passing the same lookups for several lines lets them
// share what was already looked up.
QString DocumentModel::checkLine(const LineFields& line, LineLookups& lookups) const {
    for (const NameCheck& c : kind_.lineChecks)
        if (!lookups.exists(c, line.text(c.key))) return c.text;
    const QString code = line.text(QStringLiteral("h_code"));
    // The suffix is tested first, so a kind without this rule asks nothing about the unit.
    if (!kind_.unknownUnitSuffix.isEmpty() && !lookups.unitKnown(code, line.text(QStringLiteral("jy_h_jldw"))))
        return code + kind_.unknownUnitSuffix;
    const GoodsFlags flags = lookups.goodsFlags(code);
    if (flags.sizeColour && !kind_.sizeColourGoodsText.isEmpty()) return kind_.sizeColourGoodsText;
    if (flags.serial && !kind_.serialGoodsText.isEmpty()) return kind_.serialGoodsText;
    if (flags.batch) {
        if (line.isEmpty(QStringLiteral("h_pihao")) && !kind_.batchNumberSuffix.isEmpty())
            return code + kind_.batchNumberSuffix;
        if (line.isEmpty(QStringLiteral("h_yxrq")) && !kind_.expirySuffix.isEmpty()) return code + kind_.expirySuffix;
    }
    if (!kind_.zeroQuantityText.isEmpty() && line.digits(kind_.quantityField).isZero()) return kind_.zeroQuantityText;
    return {};
}

// A saved document keeps the date of its first save, whatever the picker shows since.
QDateTime DocumentModel::documentDate() const {
    if (!number_.isEmpty()) {
        const QVariant stored = conn_.scalar("select rq from " + kind_.headerTable + " where dh=?", {number_});
        // A missing header or a null date falls through to the rules for a new document.
        if (!stored.isNull()) return tl::db::valueDateTime(stored);
    }
    if (dateLocked()) return sql::server_now(conn_);
    // The picker gives the day only; the time of day is the local clock's, as in actionTime(), but
    // the header is left unchanged here.
    return QDateTime(tl::db::parseDateText(header_.value(kDocumentDateKey)).date(), QTime::currentTime());
}

}  // namespace tl::docengine
