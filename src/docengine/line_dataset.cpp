#include "docengine/line_dataset.h"

#include "platform/db/dataset.h"

namespace tl::docengine {

namespace {

// Writes `v` into the current row's `column` unless the row holds it already: no change
// for the grid to show.
void write_field(tl::db::Dataset& lines, int column, const QVariant& v) {
    const QVariant& held = lines.rowValues(lines.recNo())[column];
    if (held.typeId() != v.typeId() || held != v) lines.field(column).setValue(v);
}

}  // namespace

LineFields read_line(const tl::db::Dataset& lines) {
    // A name given to two columns stands for the last of them, read by name one by one.
    if (lines.fieldIndexes().size() == lines.fieldCount())
        return LineFields(lines.fieldIndexes(), lines.rowValues(lines.recNo()));
    LineFields line;
    for (int c = 0; c < lines.fieldCount(); ++c) line.set(lines.fieldName(c), lines.field(c).value());
    return line;
}

void write_line(tl::db::Dataset& lines, const LineFields& line) {
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    // A line read from this very row: its values go back column by column, and it has no
    // other field the dataset has.
    if (line.columns().isSharedWith(lines.fieldIndexes())) {
        if (line.row().isSharedWith(lines.rowValues(lines.recNo()))) return;
        for (int c = 0; c < line.row().size(); ++c) write_field(lines, c, line.row()[c]);
        return;
    }
    const auto byName = [&lines](const auto& fields, const auto& valueOf) {
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            if (const int column = lines.fieldIndex(it.key()); column >= 0) write_field(lines, column, valueOf(it));
    };
    byName(line.columns(), [&line](auto it) { return line.row()[it.value()]; });
    byName(line.extra(), [](auto it) { return it.value(); });
}

}  // namespace tl::docengine
