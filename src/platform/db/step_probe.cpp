/*
 * Keeps one process-wide callback, built empty on first use, which hears the reached steps while
 * it is set.
 */
#include "platform/db/step_probe.h"

namespace tl::db {

namespace {

std::function<void(const char*)>& probe() {
    static std::function<void(const char*)> p;
    return p;
}

}  // namespace

void reach_step(const char* step) {
    if (probe()) probe()(step);
}

void set_step_probe(std::function<void(const char* step)> p) { probe() = std::move(p); }

}  // namespace tl::db
