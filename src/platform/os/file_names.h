#pragma once
#include <QString>

namespace tl::os {

// A path in `folder` for a new file named after `name` with the extension `suffix`
// ("pdf"), taken by no file there: "<name>.pdf", else "<name> (2).pdf", "<name> (3).pdf"...
// Characters that file names cannot hold become "_"; an empty name is "未命名".
QString unused_file_path(const QString& folder, const QString& name, const QString& suffix);

}  // namespace tl::os
