#pragma once
#include "platform/db/column_types.h"
#include "platform/db/dataset.h"

#include <QAnyStringView>
#include <QHash>
#include <functional>

namespace tl::db {

struct ProcDef;

// What a stored procedure sees: its connection (inside the call's transaction), its
// arguments by their declared names, and where it puts output values and result sets.
// Reading or setting a name the procedure does not declare is a fault in the procedure:
// it throws std::logic_error naming the procedure and the name.
class ProcContext {
public:
    ProcContext(Connection& c, const QVariantList& args, const ProcDef& def);
    Connection& conn;

    QVariant arg(QAnyStringView name) const;          // null for an output parameter not passed
    QString text(QAnyStringView name) const;          // trimmed text, "" for null
    // 0 for null or empty; a number typed whose digits a double would change is refused,
    // naming the box that shows the parameter: a body that works in doubles never stores
    // another number than the one typed
    double number(QAnyStringView name) const;
    // The number as call() fitted it to its column, for a body that stores it as it came:
    // its digits where a double would change them (PostgreSQL's numeric keeps them all);
    // 0 for null or empty.
    QVariant keptNumber(QAnyStringView name) const;
    qint64 integer(QAnyStringView name) const;
    void setOutput(QAnyStringView name, const QVariant& v);
    ResultSet& addResult(const QStringList& columns);
    ResultSet& addQueryResult(const QString& sql, const QVariantList& params = {});
    // Raises the procedure's refusal: the call rolls back and the caller gets `message`.
    [[noreturn]] void fail(const QString& message) const;

    QVariantList outputs;
    QVector<ResultSet> results;

private:
    int position(QAnyStringView name) const;

    const QVariantList& args_;
    const ProcDef& def_;
};

struct ProcParam {
    QString name;
    bool output = false;
    // The column the argument is stored in, "table.column": call() makes the argument fit
    // it (fitToColumn: numbers finite, in range and rounded to its scale, texts within its
    // length, dates in one form) or refuses the call, before the procedure runs, naming the
    // parameter by the caption of the box that shows it in the window in use, else of the
    // box that shows the column (fieldCaptionInUse). Empty: the procedure reads the
    // argument as it likes.
    QString column;
    // What fitting does with more decimals than the column keeps: a number stored is one
    // the operator typed, refused finer than its column naming its box, unless declared
    // Round (a figure a window works out and sends as its column keeps it).
    ExtraDecimals decimals = ExtraDecimals::Refuse;
};

// A number the operator types, stored in `column`: more decimals than the column keeps are
// refused, not rounded (a price or an amount typed finer than it can be kept).
inline ProcParam typedNumber(const QString& name, const QString& column) {
    return {name, false, column, ExtraDecimals::Refuse};
}

// Where a procedure that writes stock, cost or money finds the date of what it writes:
// the argument `parameter` is that date or, with a `table`, the value of `column` that picks
// the rows of `table` whose dates they are. An argument may be a list (one value per line).
struct BooksDate {
    QString parameter;
    QString table;
    QString column = QStringLiteral("dh");
    // Of a table that no period close covers: the column that dates its rows.
    QString dateColumn;
    // The moment a missing date stands for, in the argument or in the row; none where a
    // missing date is in no period.
    QString undated;
    // Of rows: a condition on the row (its columns read as D.<column>) that holds where its
    // missing date stands for `undated`; where it fails, a row without a date is in no
    // period. Empty: every row.
    QString undatedWhere;
};

struct ProcDef {
    QString name;
    QVector<ProcParam> params;
    std::function<void(ProcContext&)> body;
    // A procedure that only reads runs in a read transaction: on SQLite it then never
    // makes another client's save wait, however long it takes.
    Access access = Access::Write;
    // Not empty for a procedure that writes stock, cost or money: the dates it writes under,
    // which the server holds to the period close before the body runs.
    QVector<BooksDate> booksDates;
};

struct ProcResult {
    QVariantList outputs;          // one per parameter position (null for inputs)
    QVector<ResultSet> results;
    QVariant output(const QString& param) const;  // by parameter name
    QStringList paramNames;
};

// Procedures by name, case-insensitive. Each server subsystem adds its own at start.
class ProcRegistry {
public:
    static ProcRegistry& instance();
    void add(ProcDef def);
    const ProcDef* find(const QString& name) const;
    // Every registered procedure's name, in no particular order.
    QStringList names() const;
    // Declares the column ("table.column") that an argument of procedure `name` is stored
    // in (ProcParam::column), for procedures registered elsewhere. The argument is what the
    // operator typed into the box that shows it: a number finer than the column is refused
    // naming that box, never rounded (ExtraDecimals::Refuse).
    void storeArgument(const QString& name, const QString& parameter, const QString& column);
    // The same for every parameter of `name` that names no column yet: the same-named
    // column of `table`.
    void storeArgumentsIn(const QString& name, const QString& table);

private:
    QHash<QString, ProcDef> defs_;
};

// Runs the procedure in one transaction; a refusal or a database error rolls it back and
// raises DbError. Inside the caller's transaction it runs in that transaction, without a
// savepoint: a refusal or error there leaves the caller's transaction only to roll back
// (its commit raises), so a caller that goes on after a failed call puts a Transaction of
// its own around it. Arguments by name: platform/db/named_call.h. Unknown names raise
// "Could not find stored procedure '<name>'.". Arguments go by position: a call that
// leaves out an input parameter or passes more arguments than the procedure declares is
// refused with a text naming both (output parameters may be left out). A serialization
// failure or deadlock runs the call again a few times, and a lock that another client's
// transaction holds longer than the connection's lock timeout runs it again until the
// settings' lockRetryLimitMs has passed, when its transaction is the outermost one.
// Arguments stored in a declared column are checked first (ProcParam::column).
ProcResult call(Connection& c, const QString& name, const QVariantList& args = {});

// Runs `work` in one transaction and commits it: a client's save made of several calls.
// When it is the outermost transaction, a serialization failure or deadlock rolls it back
// and runs `work` again from its start, as `call` does for one call (and for a lock held
// too long).
void in_transaction(Connection& c, const std::function<void()>& work);

}  // namespace tl::db
