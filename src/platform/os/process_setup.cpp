/*
 * Applies the process-wide settings in one call, so that each program's main needs one line.
 */
#include "platform/os/process_setup.h"

#include "platform/os/freed_memory.h"
#include "platform/os/string_hash.h"
#include "platform/os/time_zone.h"

namespace tl::os {

void set_up_process() {
    use_unseeded_string_hash();
    read_time_zone_once();
    keep_freed_memory();
}

}  // namespace tl::os
