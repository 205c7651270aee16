#include "docengine/line_dataset.h"

#include "platform/db/dataset.h"

namespace tl::docengine {

LineFields read_line(const tl::db::Dataset& lines) {
    LineFields line;
    line.reserve(lines.fieldCount());
    for (int c = 0; c < lines.fieldCount(); ++c) line.set(lines.fieldName(c), lines.field(c).value());
    return line;
}

void write_line(tl::db::Dataset& lines, const LineFields& line) {
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    for (auto it = line.all().cbegin(); it != line.all().cend(); ++it)
        if (const int column = lines.fieldIndex(it.key()); column >= 0) {
            const tl::db::Field field = lines.field(column);
            // a value the row holds already is left alone: no change for the grid to show
            const QVariant held = field.value();
            if (held.typeId() != it.value().typeId() || held != it.value()) field.setValue(it.value());
        }
}

}  // namespace tl::docengine
