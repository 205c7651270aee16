/*
 * Turns a call by parameter names into the call by position. The constructor looks the procedure
 * up, checks the names against its declaration and keeps each name's declared position; running
 * the call then just moves the values to those positions. Refusals are thrown as DbError before
 * the procedure runs.
 */
#include "platform/db/named_call.h"

namespace tl::db {

namespace {

// Takes off one leading mark, so that "@dh", ":dh" and "dh" compare equal.
QString bare(const QString& name) { return name.startsWith(u'@') || name.startsWith(u':') ? name.mid(1) : name; }

int declaredPosition(const ProcDef& def, const QString& name) {
    for (int i = 0; i < def.params.size(); ++i)
        if (bare(def.params[i].name).compare(bare(name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace

NamedCall::NamedCall(const QString& procedure, const QStringList& names) : procedure_(procedure) {
    const ProcDef* def = ProcRegistry::instance().find(procedure);
    if (!def) throw DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(procedure));
    declared_ = int(def->params.size());
    // Marked by declared position, so "dh" and "@DH" count as the same parameter given twice.
    QVector<bool> given(declared_, false);
    for (const QString& name : names) {
        const int at = declaredPosition(*def, name);
        if (at < 0) throw DbError(QStringLiteral("Procedure '%1' has no parameter '%2'.").arg(def->name, bare(name)));
        if (given[at])
            throw DbError(QStringLiteral("Procedure '%1' was given its parameter '%2' twice.").arg(def->name, bare(name)));
        given[at] = true;
        positions_.append(at);
    }
    for (int i = 0; i < declared_; ++i)
        if (!given[i] && !def->params[i].output)
            throw DbError(QStringLiteral("Procedure '%1' was called without its parameter '%2'.")
                              .arg(def->name, bare(def->params[i].name)));
}

ProcResult NamedCall::operator()(Connection& c, const QVariantList& values) const {
    if (values.size() != positions_.size())
        throw DbError(QStringLiteral("Procedure '%1' was given %2 values for %3 names.")
                          .arg(procedure_).arg(values.size()).arg(positions_.size()));
    // Names {b, a} for a declaration (a, b, output c) give positions {1, 0}; values {5, 7} become
    // {7, 5, invalid}, an output left out staying an invalid QVariant.
    QVariantList args(declared_);
    for (int i = 0; i < positions_.size(); ++i) args[positions_[i]] = values[i];
    return call(c, procedure_, args);
}

ProcResult call(Connection& c, const QString& name, const NamedArgs& args) {
    QStringList names;
    QVariantList values;
    for (const auto& [n, v] : args.pairs) {
        names << n;
        values << v;
    }
    // Matches the names anew on each call; a loop over lines saves that by keeping one NamedCall.
    return NamedCall(name, names)(c, values);
}

}  // namespace tl::db
