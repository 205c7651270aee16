#pragma once
// Writes a document through its kind's procedures in one client transaction: the number
// (for a new document), every line (all in one call where the kind has a save of many
// lines) or some of them, and the removal of stored lines that
// are no longer shown (for a kind whose lines are replaced on every save: of every stored
// line, before the grid's are sent). A failure leaves everything stored as it was and
// gives no number; a serialization failure runs the whole save again.
#include "docengine/document_model.h"
#include "platform/db/column_types.h"
#include "platform/db/named_call.h"

#include <QSet>
#include <optional>

namespace tl::docengine {

// The parameter names the engine sends to the kind's procedures (number, line save,
// approval, reverse approval, delete), in the order of their values; the procedure must
// declare each, and take no other input.
QStringList number_parameter_names(const DocumentKind& kind);
QStringList save_parameter_names(const DocumentKind& kind, int set = 0);
QStringList approval_parameter_names(const DocumentKind& kind);
QStringList reverse_parameter_names();
QStringList delete_parameter_names();
// Whether a line's key says it was never stored: empty or "0".
bool empty_line_key(const QString& orderid);

class DocumentStore {
public:
    // `found`: the ids the save's checks found by name, which are not looked up again (the
    // server refuses an id whose row was removed since); none: all are looked up.
    explicit DocumentStore(DocumentModel& model, const FoundIds* found = nullptr) : m_(model), found_(found) {
        use(model.lineSet());
    }

    // Every line of every set; stored lines not among them are deleted.
    void saveAll();
    // These lines of the set in use only (ascending rows), in their order.
    void saveLines(const QVector<int>& rows);

private:
    // The set the next calls write.
    void use(int set);
    // `fresh`: this save gave the number, so no other lines are stored under it.
    void saveSet(const QString& dh, bool fresh);
    void keepKeysUntilSettled(const QVector<int>& rows);
    QString numberOrNew();
    tl::db::NamedCall saveCall() const;
    QVariantList headerValues(const QString& dh) const;
    void sendLine(const tl::db::NamedCall& save, QVariantList values, int row);
    void sendLines(QVariantList values);
    void takeKeys(const tl::db::ProcResult& saved, int first, int count);
    // The procedure that saves every line in one call (<save procedure>_lines), when the
    // kind's server has one.
    QString linesProc() const;
    // Whether the lines hold the keys the server gives them.
    bool keysLines() const;
    QSet<QString> shownKeys() const;
    // The stored lines of `dh` whose key is not in `kept`.
    void deleteStoredLines(const QString& dh, const QSet<QString>& kept);
    QVariant headerParam(const SaveParam& p, const QString& dh, const QString& date) const;
    static QString lineColumn(const SaveParam& p);
    // A line parameter and what the rows' values of it need, asked once for all rows.
    struct LineColumn {
        int at;  // its position among the save's parameters
        const SaveParam* param;
        int column;  // of the lines' field it reads
        // the decimal column the server stores it in, to which a number worked out is rounded
        std::optional<tl::db::ColumnType> kept;
        // LineId: the ids of its names the checks found, and of the others; null: none looked up
        const QHash<QString, qint64>* found;
        const QHash<QString, qint64>* ids;
        // EmptyParameters: the columns of the formula parameters the lines show
        QVector<std::pair<int, QChar>> parameters;
    };
    QVector<LineColumn> lineColumns() const;
    // Hands `to` the parameter's value of the line whose cells are `cells`.
    template <typename To>
    void lineValue(const LineColumn& c, const QVariantList& cells, To&& to) const;
    template <typename To>
    void lineParam(const LineColumn& c, const QVariant& value, To&& to) const;

    void noteKept(int row, const LineColumn& c, const QVariantList& cells);
    // Writes the numbers noteKept() found into their rows once the save is committed.
    void showKeptOnceStored();

    void lookUpLineIds(int first, int last);
    // The ids the checks found by name in the table's column; null when they found none.
    const QHash<QString, qint64>* foundIds(const QString& table, const QString& column) const;
    // The id the checks found for `name` in the table's column, if they did.
    std::optional<qint64> foundId(const QString& table, const QString& column, const QString& name) const;

    DocumentModel& m_;
    const FoundIds* found_;
    int set_ = 0;
    tl::db::Dataset* lines_ = nullptr;
    LineTarget target_;
    QHash<QString, QHash<QString, qint64>> lineIds_;
    // Worked-out numbers of the rows sent that are stored rounded to their columns.
    struct KeptValue {
        int row;
        int column;
        double value;
    };
    QVector<KeptValue> kept_;  // of names the checks did not find: by parameter, then name
};

}  // namespace tl::docengine
