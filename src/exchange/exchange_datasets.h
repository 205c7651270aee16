#pragma once
// The exchange documents keep their queries in the member business's data module DM_H,
// whose name the layouts and the size-colour dialog know; they are reached by that name.
#include "shell/data_modules.h"

namespace tl::exchange {

inline tl::db::Dataset& exchange_dataset(const char* name) {
    return tl::shell::module_dataset(QStringLiteral("DM_H"), QLatin1String(name));
}

}  // namespace tl::exchange
