#pragma once
#include "shell/references.h"

#include <initializer_list>

namespace tl::masterdata {

// `column` of each of `tables` holds an autoid of `master` (references.h).
inline void register_references(const QString& master, const QString& column,
                                std::initializer_list<const char*> tables) {
    for (const char* table : tables) tl::shell::register_reference(master, table, column);
}

}  // namespace tl::masterdata
