#pragma once
// A procedure's arguments by parameter name, built and changed by name and called by name,
// so that a test states what it sends and not where the declaration puts it.
#include "platform/db/procedures.h"

#include <QStringList>
#include <initializer_list>
#include <utility>

namespace tl::server::documents {
struct DocumentKind;
}

namespace tl::test {

class NamedValues {
public:
    NamedValues() = default;
    NamedValues(std::initializer_list<std::pair<QString, QVariant>> pairs);

    // Sets the value of `name`; a name not yet given is added.
    NamedValues& set(const QString& name, const QVariant& value);
    // Adds every pair of `more`, setting those already given.
    NamedValues& set(std::initializer_list<std::pair<QString, QVariant>> more);
    // Leaves `names` out.
    NamedValues& remove(const QStringList& names);
    QVariant value(const QString& name) const;

    // Calls `procedure` with these values by parameter name (tl::db::NamedCall): a name it
    // does not declare, or a declared input left out, fails the call.
    tl::db::ProcResult call(tl::db::Connection& c, const QString& procedure) const;

private:
    QStringList names_;
    QVariantList values_;
};

// The line save of the registered document kind `kind` with every parameter at the value of
// an empty field: "" for texts and keys, a number's empty value, 0 for ids and flags, the
// window's empty date "2000-01-01" for dates. A test sets what its line holds.
NamedValues plain_line(const QString& kind);
// The same for the line save of `kind`, registered or not.
NamedValues plain_line(const tl::server::documents::DocumentKind& kind);

}  // namespace tl::test
