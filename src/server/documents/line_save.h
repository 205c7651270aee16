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
// gets a new orderid. A stored line that approved later documents took from refuses other
// goods or a quantity below what they took. Returns one row with the column orderid: the key the line is stored under.
//
// A document's lines are saved one call each within one client transaction, so what they
// share is done once per document and transaction: the header's values are written (which
// locks the header until the commit) only when they differ from what this transaction
// wrote last, and the header's totals are added up from the lines just before the commit.
// Every line reads, in one statement, that the document may still change and that every
// id names a row; a new line reads it in the statement that stores it.
class LineSave {
public:
    explicit LineSave(std::shared_ptr<const DocumentKind> kind);
    void operator()(tl::db::ProcContext& p) const;

private:
    struct Values;
    Values read(const tl::db::ProcContext& p) const;
    void refuseUnlessOpen(const tl::db::ProcContext& p, const Values& v) const;
    void writeHeader(tl::db::ProcContext& p, const Values& v) const;
    static bool isNew(const Values& v);
    qint64 store(tl::db::ProcContext& p, const Values& v) const;
    void refuseShrinkingTaken(const tl::db::ProcContext& p, const Values& v, const QVariantList& stored,
                              qint64 orderid) const;
    qint64 insert(tl::db::ProcContext& p, const Values& v, qint64 orderid, const QVariant& sourceLine) const;

    std::shared_ptr<const DocumentKind> kind_;
    int dhArg_ = -1;
    int orderidArg_ = -1;
    int oldDhArg_ = -1;
    QString guard_;
    QString headerUpdate_;
    QString lineRead_;
    QString lineUpdate_;
    QString lineInsert_;
};

}  // namespace tl::server::documents
