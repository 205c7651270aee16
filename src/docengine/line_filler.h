#pragma once
// Fills a document's lines from a list of rows taken elsewhere (current stock, a task's
// lines): the first row goes into the current line when that one has no goods yet, every
// other into a new line started with the document's defaults.
#include "docengine/line_fields.h"

namespace tl::docengine {

class DocumentModel;

class LineFiller {
public:
    explicit LineFiller(DocumentModel& model);

    // The line to fill next: the empty current line the first time, else a new one.
    LineFields next();
    // Writes the filled line into the dataset's current row.
    void write(const LineFields& line);

private:
    DocumentModel& model_;
    bool currentIsEmpty_;
};

}  // namespace tl::docengine
