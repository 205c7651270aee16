#pragma once
// <kind>_save: one line of a document with the header values it carries.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

#include <memory>

namespace tl::server::documents {

// The line is stored under (dh, orderid): replaced when the document has a line with that
// orderid, added otherwise. An empty or "0" orderid draws a new one, and so does every
// line of a kind whose save takes no orderid (its lines are replaced as a whole). A line that names a
// source (old_dh) and is not yet stored under that orderid from that source is taken over
// from it: the orderid it brings is the source line's, kept in orderid1, and the line
// gets a new orderid. The header values are written to the header and its totals kept in
// step (raised by what the line changed; approval adds them up again). Returns one row
// with the column orderid: the key the line is stored under.
class LineSave {
public:
    explicit LineSave(std::shared_ptr<const DocumentKind> kind);
    void operator()(tl::db::ProcContext& p) const;

private:
    struct Values;
    Values read(const tl::db::ProcContext& p) const;
    // Stores the line; `change` holds its amounts and becomes what they change in the header.
    qint64 store(tl::db::ProcContext& p, const Values& v, QVector<double>& change) const;
    qint64 insert(tl::db::ProcContext& p, const Values& v, qint64 orderid, const QVariant& sourceLine) const;

    std::shared_ptr<const DocumentKind> kind_;
    int dhArg_ = -1;
    int orderidArg_ = -1;
    int oldDhArg_ = -1;
    QVector<int> amountArgs_;  // the arguments of the line amounts that the header totals add up
    QString headerUpdate_;
    QString lineRead_;
    QString lineUpdate_;
    QString lineInsert_;
};

}  // namespace tl::server::documents
