#pragma once
#include <QDir>
#include <QString>

namespace tl::db {

// PostgreSQL folds unquoted names to lower case; database names are always used in that
// form, so "TLM_A" and "tlm_a" name one database on both engines' servers alike.
inline QString postgresDatabaseName(const QString& name) { return name.toLower(); }

// SQLite keeps one file per database in its folder.
inline QString sqliteDatabasePath(const QString& folder, const QString& name) {
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(name + QStringLiteral(".db"));
}

}  // namespace tl::db
