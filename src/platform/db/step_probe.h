#pragma once
#include <functional>

namespace tl::db {

// Work that a crash may cut short (replacing a database) names its steps as it reaches
// them, so that a test can stop a program at each one and show that every step leaves
// the data whole. Does nothing unless a probe is set.
void reach_step(const char* step);

// Test seam: `probe` hears every step this process reaches from now on (empty: none).
void set_step_probe(std::function<void(const char* step)> probe);

}  // namespace tl::db
