#pragma once
// Calling a stored procedure with its arguments by parameter name.
#include "platform/db/procedures.h"

namespace tl::db {

// Arguments by parameter name ("dh", "@dh" and ":dh" name one parameter), in any order:
// NamedArgs{{"dh", dh}, {"orderid", orderid}}. Only pairs make one, so that a call with a
// braced list of values stays the call by position.
struct NamedArgs {
    NamedArgs(std::initializer_list<std::pair<QString, QVariant>> args) : pairs(args) {}
    QList<std::pair<QString, QVariant>> pairs;
};

// A call of one procedure by parameter names, matched to its declaration once and then run
// as often as needed (once per line of a document). A name the procedure does not declare,
// a name given twice, or a declared input parameter not among the names is refused naming
// it; the order of the names and of the declaration changes nothing. Output parameters may
// be left out.
class NamedCall {
public:
    NamedCall(const QString& procedure, const QStringList& names);
    // `values` in the order of the names; runs as call() does.
    ProcResult operator()(Connection& c, const QVariantList& values) const;

private:
    QString procedure_;
    int declared_ = 0;
    QVector<int> positions_;  // the declared position of each name
};

ProcResult call(Connection& c, const QString& name, const NamedArgs& args);

}  // namespace tl::db
