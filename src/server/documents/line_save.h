#pragma once
// <kind>_save: one line of a document with the header values it carries.
#include "platform/db/procedures.h"
#include "server/documents/arguments.h"
#include "server/documents/document_kind.h"
#include "server/documents/read_column.h"

#include <memory>

namespace tl::server::documents {

// The line is stored under (dh, orderid): replaced when the document has a line with that
// orderid, added otherwise. An empty or "0" orderid draws a new one, and so does every
// line of a kind whose save takes no orderid (its lines are replaced as a whole). A line
// taken over from a source brings the source line's key in orderid1 (empty or "0": none),
// which its first store keeps and later saves leave as stored; the two keys are never
// compared. A stored line that approved later documents took from refuses other goods or a
// quantity below what they took. Returns one row with the column orderid: the key the line
// is stored under.
//
// A document's lines may be saved one call each within one client transaction, so what
// they share is done once per document and transaction: the header's values are written
// (which locks the header until the commit) only when they differ from what this
// transaction wrote last. Under that lock each line moves the header's totals by its own
// change (its amounts as stored before out, as stored now in), whatever the document's
// length; <kind>_save_lines adds them up from the lines once, just before the commit.
// Every line reads, in one statement, that the document may still change and that every
// id names a row: a new line in the statement that stores it, a stored one in the header's
// write, or alone where the header is not written again.
//
// <kind>_save_lines takes the same parameters, each a list of one value per line (in the
// values' own type or as QVariants, platform/db/line_values.h; a header value may come once
// for all), and stores the lines as <kind>_save would one after the other, with the same
// refusals: its new lines are read for the document and every id they name in one
// statement and loaded in bulk. When that read finds something missing, the lines are
// stored one by one, so that the refusal names the first line at fault. Returns one row
// per line, in their order, with the column orderid.
class LineSave {
public:
    explicit LineSave(std::shared_ptr<const DocumentKind> kind);
    void operator()(tl::db::ProcContext& p) const;
    void saveLines(tl::db::ProcContext& p) const;

private:
    // One line's arguments as read: its keys, its line and header values, the ids it names.
    struct Values {
        QString dh;
        QString orderid;
        QString sourceLine;  // orderid1
        qint64 hid = 0;
        double quantity = 0;
        QVariantList line;
        QVariantList header;
        QVector<IdValue> ids;
    };
    Values read(const tl::db::ProcContext& p) const;
    // A line's values from `value(i)`: the value of the kind's field i as field_value reads it.
    template <typename Value>
    Values assemble(const Value& value) const;
    void refuseUnlessOpen(const tl::db::ProcContext& p, const Values& v) const;
    bool writeHeader(tl::db::ProcContext& p, const Values& v, const QVector<IdValue>& named = {}) const;
    void refreshTotalsAtCommit(tl::db::ProcContext& p, const QString& dh) const;
    static bool isNew(const Values& v);
    // The source line's key to store; null for none. Refuses a text that is no number.
    static QVariant sourceLine(const tl::db::ProcContext& p, const QString& text);
    // Stores the line; the amounts a stored line had go to `before` (none for a new line).
    qint64 store(tl::db::ProcContext& p, const Values& v, QVariantList* before = nullptr) const;
    void refuseShrinkingTaken(const tl::db::ProcContext& p, const Values& v, const QVariantList& stored,
                              qint64 orderid) const;
    qint64 insert(tl::db::ProcContext& p, const Values& v, qint64 orderid, const QVariant& sourceLine) const;
    // A save of many lines as read: each field's values of every line, by field.
    struct ReadLines {
        QVector<ReadColumn> columns;
        qsizetype count = 0;
    };
    ReadLines readLines(const tl::db::ProcContext& p) const;
    ReadLines readLinesByColumn(const tl::db::ProcContext& p, const QVector<FieldReader>& readers,
                                qsizetype lines) const;
    ReadLines readLinesOneByOne(const tl::db::ProcContext& p, const QVector<FieldReader>& readers,
                                qsizetype lines) const;
    ReadLines emptyLines(qsizetype lines) const;
    Values valuesOf(const ReadLines& lines, qsizetype k) const;
    bool isNew(const ReadLines& lines, qsizetype k) const;
    // Whether lines a and b belong to one document and bring its header the same values.
    bool sameHeader(const ReadLines& lines, qsizetype a, qsizetype b) const;
    bool newLinesMayBeStored(const tl::db::ProcContext& p, const ReadLines& lines,
                             const QVector<qsizetype>& rows) const;
    void insertMany(tl::db::ProcContext& p, const ReadLines& lines, const QVector<qsizetype>& rows,
                    const QVector<qint64>& keys) const;

    // What a field means to the save besides its column, worked out once for all lines.
    enum class Role { Other, Dh, Orderid, SourceLine, Hid, Quantity };

    std::shared_ptr<const DocumentKind> kind_;
    QVector<Role> roles_;  // by field
    int dhField_ = -1;
    int orderidField_ = -1;      // -1: the kind's save takes no orderid
    int sourceLineField_ = -1;   // -1: nor orderid1
    QVector<int> headerFields_;  // the fields a line brings its header
    QVector<int> idFields_;      // the ids a line names, in their order
    QVector<int> lineFields_;    // the fields an insert of a line writes after its keys
    QString guard_;
    QString headerUpdate_;
    // The header's value that names the customer whose member card the header keeps with
    // its other values; -1: the kind keeps no member card.
    int memberCardCustomer_ = -1;
    QString lineRead_;
    QString lineUpdate_;
    QString lineInsert_;
    QStringList lineColumns_;  // what an insert of a line writes, in the order of its values
};

}  // namespace tl::server::documents
