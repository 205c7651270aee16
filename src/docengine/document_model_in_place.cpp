// A stored line changed in place: the size-colour 确定 stores a line's quantity and amounts
// with its cells in one call where nothing else of the line or the document changed.
#include "docengine/document_model.h"

#include "docengine/document_store.h"
#include "docengine/line_dataset.h"
#include "docengine/line_lookups.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"

namespace tl::docengine {

namespace {

bool among(const QStringList& names, const QString& name) { return names.contains(name, Qt::CaseInsensitive); }

}  // namespace

std::optional<QVariantList> DocumentModel::lineChangeInPlace(const QString& field, const QVariant& value,
                                                             const QStringList& changeable) {
    tl::db::Dataset& set = lines();
    if (state() != DocumentState::Loaded || docBitEn_ == 1 || kind_.replaceLinesOnSave || set.isEmpty())
        return std::nullopt;
    if (!(header_ == storedHeader_)) return std::nullopt;
    // a row put into edit and left as it was is no change
    if (set.state() != tl::db::Dataset::State::Browse) set.post();
    const int row = set.recNo();
    if (set.hasPendingChange(row) || empty_line_key(line_text(set.value(row, QStringLiteral("orderid")))))
        return std::nullopt;
    LineFields line = read_line(set);
    // a name given to two columns: the row is not read column by column, nor compared so
    if (!line.columns().isSharedWith(set.fieldIndexes())) return std::nullopt;
    for (const QString& name : changeable)
        if (set.fieldIndex(name) < 0) return std::nullopt;  // what the line does not show, it cannot say
    line.set(field, value);
    if (!keptLookups_) keptLookups_ = std::make_shared<LineLookups>(kind_, conn_);
    try {
        if (!recalculate(line, *keptLookups_)) return std::nullopt;
    } catch (const tl::db::DbError&) {
        return std::nullopt;  // a figure its column cannot hold: the save says so
    }
    // a line its save refuses (a quantity of 0) goes that way, which says why and stores nothing
    if (!checkLine(line, *keptLookups_).isEmpty()) return std::nullopt;
    const QVariantList& stored = set.rowValues(row);
    for (int c = 0; c < stored.size(); ++c) {
        const QVariant& now = line.row()[c];
        if (now.typeId() == stored[c].typeId() && now == stored[c]) continue;
        if (!among(changeable, set.fieldName(c))) return std::nullopt;
    }
    // those worked out from `value`, as their columns keep them, which the row then shows
    // (keepLineChange); `value` itself as given, for the call to judge as typed
    QVariantList values;
    for (const QString& name : changeable) values << line.value(name);
    return values;
}

void DocumentModel::keepLineChange(const QStringList& changeable, const QVariantList& values) {
    tl::db::Dataset& set = lines();
    for (qsizetype i = 0; i < changeable.size() && i < values.size(); ++i)
        set.writeBack(set.recNo(), changeable[i], values[i]);
}

}  // namespace tl::docengine
