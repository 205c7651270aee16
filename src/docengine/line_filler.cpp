/*
 * Supplies document lines to fill: next() readies a row and returns its fields, and write() stores
 * into the current row, so it must come before the following next().
 */
#include "docengine/line_filler.h"

#include "docengine/document_model.h"
#include "docengine/line_dataset.h"
#include "platform/db/dataset.h"

namespace tl::docengine {

LineFiller::LineFiller(DocumentModel& model)
    : model_(model),
      currentIsEmpty_(!model.lines().isEmpty() && model.lines().field("h_code").asString().isEmpty()) {}

LineFields LineFiller::next() {
    tl::db::Dataset& lines = model_.lines();
    if (currentIsEmpty_) {
        // Reused once only: of three lines, the first takes the blank row, two are appended.
        currentIsEmpty_ = false;
        return read_line(lines);
    }
    lines.append();
    LineFields line;
    model_.startLine(line);
    return line;
}

void LineFiller::write(const LineFields& line) { write_line(model_.lines(), line); }

}  // namespace tl::docengine
