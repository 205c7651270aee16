// Saving the whole document or one line: closed period, checks, recalculation, then the
// store's one transaction.
#include "docengine/document_model.h"

#include "docengine/document_model_sql.h"
#include "docengine/document_store.h"
#include "docengine/line_dataset.h"
#include "docengine/line_lookups.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"

namespace tl::docengine {

namespace {

SaveResult refused(SaveResult::Outcome outcome, const QString& text) { return {outcome, text}; }

// A refusal of a value, stored or worked out (a price beyond its column): the save fails
// with the reason, naming the box.
SaveResult failed(const tl::db::DbError& e) {
    return refused(SaveResult::Failed, QStringLiteral("保存失败：") + e.text());
}

}  // namespace

SaveResult DocumentModel::save() {
    if (kind_.closedPeriod.onSave && inClosedPeriod()) return refused(SaveResult::ClosedPeriod, kClosedPeriodText);
    const auto kept = std::make_shared<LineLookups>(kind_, conn_);
    LineLookups& lookups = *kept;
    if (const QString text = checkHeader(true, &lookups.foundIds()); !text.isEmpty())
        return refused(SaveResult::Refused, text);
    SaveResult result;
    try {
        for (tl::db::Dataset* lines : lineSets_) {
            lookups.readAhead(*lines);
            for (int row = 0; row < lines->recordCount(); ++row)
                if (const QString text = prepareLine(*lines, row, lookups, result); !text.isEmpty())
                    return refused(SaveResult::Refused, text);
        }
    } catch (const tl::db::DbError& e) {
        return failed(e);
    }
    result = store([this, &lookups] { DocumentStore(*this, &lookups.foundIds()).saveAll(); }, result);
    // what it read of every line's goods answers the lines changed in place next
    if (result.ok()) keptLookups_ = kept;
    return result;
}

SaveResult DocumentModel::saveCurrentLine() {
    if (const QString text = checkLineGoods(read_line(lines()).text("h_code")); !text.isEmpty())
        return refused(SaveResult::Refused, text);
    if (kind_.closedPeriod.onSave && inClosedPeriod()) return refused(SaveResult::ClosedPeriod, kClosedPeriodText);
    // the answers the line's recalculation read in this transaction (the size-colour 确定)
    const std::shared_ptr<LineLookups> shared = lineLookups();
    LineLookups& lookups = *shared;
    if (const QString text = checkHeader(false, &lookups.foundIds()); !text.isEmpty())
        return refused(SaveResult::Refused, text);
    if (const QString text = checkLine(read_line(lines()), lookups); !text.isEmpty())
        return refused(SaveResult::Refused, text);
    if (lines().state() != tl::db::Dataset::State::Browse) lines().post();
    const int row = lines().recNo();
    // Lines come back in the order they were first stored: before a line is stored the
    // first time, the lines above it that were never stored go first, as the whole save
    // would send them, or the line would come back ahead of them. A line stored before
    // keeps its place, and is saved alone whatever the document's length.
    QVector<int> rows;
    SaveResult result;
    const int key = lines().fieldIndex(QStringLiteral("orderid"));
    if (!kind_.replaceLinesOnSave && empty_line_key(tl::db::valueText(lines().value(row, key)))) {
        for (int above = 0; above < row; ++above) {
            if (!empty_line_key(tl::db::valueText(lines().value(above, key)))) continue;
            QString text;
            try {
                text = prepareLine(lines(), above, lookups, result);
            } catch (const tl::db::DbError& e) {
                lines().moveTo(row);
                return failed(e);
            }
            lines().moveTo(row);
            if (!text.isEmpty()) return refused(SaveResult::Refused, text);
            rows << above;
        }
    }
    rows << row;
    // A document numbered before has its header stored as shown: the save wrote it from what
    // is shown, and a line's save changes only its totals, which the header does not show.
    // A new one is read back for its number and what its numbering stored.
    const bool readBack = number_.isEmpty();
    return store([this, rows, &lookups] { DocumentStore(*this, &lookups.foundIds()).saveLines(rows); }, result,
                 readBack);
}

// Checked as recalculated, so a quantity typed but not yet recalculated counts; the
// recalculation is written into the row (a kind that saves its lines as they are checks
// them as they are). The check's refusal, or nothing.
QString DocumentModel::prepareLine(tl::db::Dataset& lines, int row, LineLookups& lookups, SaveResult& result) {
    lines.moveTo(row);
    LineFields line = read_line(lines);
    if (kind_.recalcOnSave && !recalculate(line, lookups)) result.formulaFailed = true;
    if (QString text = checkLine(line, lookups); !text.isEmpty()) return text;
    write_line(lines, line);
    lines.post();
    return {};
}

SaveResult DocumentModel::store(const std::function<void()>& write, SaveResult result, bool readBack) {
    // the header as shown is stored once the save is committed (a size-colour 确定 around a
    // line's save may still roll it back); taken before the header is read back, which keeps
    // what it reads as stored
    const DocumentHeader before = storedHeader_;
    try {
        write();
        if (readBack) readBackHeader();
        storedHeader_ = header_;
        conn_.whenSettled([this, before](bool committed) {
            if (!committed) storedHeader_ = before;
        });
        result.panelText = QStringLiteral("保存成功");
    } catch (const tl::db::DbError& e) {
        result.outcome = SaveResult::Failed;
        result.panelText = failed(e).panelText;
    }
    return result;
}

}  // namespace tl::docengine
