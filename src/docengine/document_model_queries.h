#pragma once
// The statements that read a document of a kind, built from its descriptor. Each takes
// the document number as its one parameter.
#include "docengine/document_kind.h"

namespace tl::docengine {

// The lines of a saved document (of its second set: `set` 1), in the kind's column order. A line whose unit,
// attribute, warehouse, department or employee row is missing does not show.
QString lines_query_text(const DocumentKind& kind, int set = 0);
// The lines of a source document as new lines of this kind, with the kind's source
// expressions (the receipt: the order's number in old_dh, its line quantity in old_sl, its
// date in old_rq, its line key in orderid1; orderid stays empty until the first save).
QString source_lines_query_text(const DocumentKind& kind, int set = 0);
// Which lines the header query joins: every line (the print data), or only the first, which
// is all that reading the header needs and costs no more for a document of many lines.
enum class HeaderLines { Every, First };
// One row per line (one row for a document without lines): the partner's, outlet's and
// operators' names, every header column and the line columns. Also the print data.
QString header_query_text(const DocumentKind& kind, HeaderLines lines = HeaderLines::Every);
// The same over the source kind's tables.
QString source_header_query_text(const DocumentKind& kind, HeaderLines lines = HeaderLines::Every);

}  // namespace tl::docengine
