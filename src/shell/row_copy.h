#pragma once
// Program-wide context fields filled from the first row of a query (the settings row,
// the signed-in operator's row): each names the column it takes.
#include "platform/db/dataset.h"

#include <span>

namespace tl::shell {

struct TextColumn {
    QString* target;
    const char* column;
};
struct FlagColumn {
    bool* target;
    const char* column;
};

// Copies the first row's columns into the targets; an empty result clears them.
inline void copy_first_row(const tl::db::Dataset& q, std::span<const TextColumn> texts,
                           std::span<const FlagColumn> flags) {
    for (const TextColumn& t : texts) *t.target = q.isEmpty() ? QString() : q.field(t.column).asString();
    for (const FlagColumn& f : flags) *f.target = !q.isEmpty() && q.field(f.column).asBool();
}

}  // namespace tl::shell
