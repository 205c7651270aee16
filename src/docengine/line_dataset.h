#pragma once
// A document line between the lines dataset's current row and the LineFields the engine
// computes on, field by field name.
#include "docengine/line_fields.h"

namespace tl::db {
class Dataset;
}

namespace tl::docengine {

// Every field of the current row (null fields included, as empty).
LineFields read_line(const tl::db::Dataset& lines);
// Writes the fields of `line` that the dataset has into its current row, putting the
// dataset into edit mode first when it browses; fields it does not have are skipped.
void write_line(tl::db::Dataset& lines, const LineFields& line);

}  // namespace tl::docengine
