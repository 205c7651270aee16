#pragma once

namespace tl::os {

// Keeps the memory the program lets go of for its next use, instead of handing it back to
// the system at once. A report of a year's rows holds a hundred megabytes or more; the C
// library gave it back when the rows were let go, and the next 查询 took it again page by
// page, each page a fault of the system's that cost more than making the rows' values (a
// year's purchase list read again on SQLite: 1.0 s, and 0.39 s with the memory kept). Up
// to a quarter of a gigabyte stays held. Call it first in main, before any thread starts.
void keep_freed_memory();

}  // namespace tl::os
