#pragma once

namespace tl::os {

// What every program and benchmark does first in main, before the toolkit makes its first
// hash tables or starts a thread: strings hash without a per-process seed
// (use_unseeded_string_hash), the time zone is read once (read_time_zone_once) and the
// memory the program frees is kept for its next use (keep_freed_memory).
void set_up_process();

}  // namespace tl::os
