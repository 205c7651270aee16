#pragma once

namespace tl::db {

// The two database engines the program runs on; each reads SQL text by its own rules.
enum class Engine { Sqlite, Postgres };

}  // namespace tl::db
