#pragma once
// How many lines a document has and what they hold that approval has checks and postings
// for, read in one statement, so that a check or a posting with nothing to look at costs no
// statement.
#include "platform/db/connection.h"
#include "server/documents/document_kind.h"

namespace tl::server::documents {

struct LineTraits {
    int lines = 0;                        // how many lines the document has
    bool sources = false;                 // a line names a source document (old_dh)
    bool serialGoods = false;             // a line's goods is kept by S/N
    bool cellGoods = false;               // a line's goods is kept by size and colour
    bool negativeQuantity = false;        // a line's h_sl is below 0
    bool negativeReceivedAmount = false;  // a line's h_sl is above 0 and its h_je below
    bool serials = false;                 // an S/N row of the document holds a number
    bool cells = false;                   // a cell of the document holds a quantity
};

LineTraits line_traits(tl::db::Connection& c, const DocumentKind& kind, const QString& dh);

}  // namespace tl::server::documents
