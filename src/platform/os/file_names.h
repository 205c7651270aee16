#pragma once
#include <QString>

namespace tl::os {

// `name` as a file may be named: characters that file names cannot hold become "_"; an
// empty name is "未命名".
QString file_name_of(const QString& name);

// A path in `folder` for a new file named after `name` with the extension `suffix`
// ("pdf"), taken by no file there: "<name>.pdf", else "<name> (2).pdf", "<name> (3).pdf"...
// (`name` as file_name_of gives it).
QString unused_file_path(const QString& folder, const QString& name, const QString& suffix);

// The same path, with the file made there empty at once, readable and writable by its owner
// only (its writer keeps that): a name is taken by making its
// file, so that programs sharing the folder and asking at the same moment never get the
// same one. Where the folder takes no new file the path is still given, with nothing
// made: writing to it fails as it would have.
QString claim_unused_file_path(const QString& folder, const QString& name, const QString& suffix);

}  // namespace tl::os
