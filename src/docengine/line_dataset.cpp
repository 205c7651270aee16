#include "docengine/line_dataset.h"

#include "platform/db/dataset.h"

namespace tl::docengine {

LineFields read_line(const tl::db::Dataset& lines) {
    LineFields line;
    for (int c = 0; c < lines.fieldCount(); ++c) line.set(lines.fieldName(c), lines.field(c).value());
    return line;
}

void write_line(tl::db::Dataset& lines, const LineFields& line) {
    if (lines.state() == tl::db::Dataset::State::Browse) lines.edit();
    for (auto it = line.all().cbegin(); it != line.all().cend(); ++it)
        if (const int column = lines.fieldIndex(it.key()); column >= 0) lines.field(column).setValue(it.value());
}

}  // namespace tl::docengine
