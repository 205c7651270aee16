/*
 * Keeps a procedure's arguments as two parallel lists, where the name at an index belongs to the
 * value at the same index. Every change goes through set or remove, which keep the lists aligned,
 * and call hands both to NamedCall. The plain_line functions build such a set from a document
 * kind's save fields, for a test to override by name.
 */
#include "support/named_values.h"

#include "platform/db/named_call.h"
#include "server/documents/register_document_kind.h"

namespace tl::test {

NamedValues::NamedValues(std::initializer_list<std::pair<QString, QVariant>> pairs) { set(pairs); }

// A name already present keeps its place and only its value changes, so no name occurs twice.
// Names are compared case-sensitively.
NamedValues& NamedValues::set(const QString& name, const QVariant& value) {
    const qsizetype at = names_.indexOf(name);
    if (at >= 0) {
        values_[at] = value;
    } else {
        names_ << name;
        values_ << value;
    }
    return *this;
}

NamedValues& NamedValues::set(std::initializer_list<std::pair<QString, QVariant>> more) {
    for (const auto& [name, value] : more) set(name, value);
    return *this;
}

NamedValues& NamedValues::remove(const QStringList& names) {
    for (const QString& name : names) {
        const qsizetype at = names_.indexOf(name);
        // A name that was never set is passed over without an error.
        if (at < 0) continue;
        names_.removeAt(at);
        values_.removeAt(at);
    }
    return *this;
}

// For an unknown name indexOf gives -1, and QList::value then returns an invalid QVariant instead
// of failing.
QVariant NamedValues::value(const QString& name) const { return values_.value(names_.indexOf(name)); }

tl::db::ProcResult NamedValues::call(tl::db::Connection& c, const QString& procedure) const {
    return tl::db::NamedCall(procedure, names_)(c, values_);
}

// An unregistered key gives an empty set, not a failure here.
NamedValues plain_line(const QString& kind) {
    for (const tl::server::documents::DocumentKind* k : tl::server::documents::registered_document_kinds())
        if (k->key == kind) return plain_line(*k);
    return {};
}

NamedValues plain_line(const tl::server::documents::DocumentKind& kind) {
    using tl::server::documents::FieldType;
    NamedValues line;
    for (const tl::server::documents::SaveField& f : kind.saveFields) {
            switch (f.type) {
            case FieldType::Key:
            case FieldType::Text: line.set(f.name, QString()); break;
            // The empty value of a number comes from the field's own declaration, so it can differ
            // between fields.
            case FieldType::Number: line.set(f.name, f.whenEmpty); break;
            case FieldType::Id:
            case FieldType::Flag: line.set(f.name, 0); break;
            case FieldType::DateTime: line.set(f.name, QStringLiteral("2000-01-01")); break;
            }
        }
    return line;
}

}  // namespace tl::test
