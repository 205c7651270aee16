/*
 * Runs the three assembly registrations in turn, so that start-up code needs a single call.
 */
#include "assembly/register_assembly.h"

#include "assembly/assembly_lists.h"
#include "assembly/assembly_windows.h"
#include "assembly/dm_jxc_zuchai.h"

namespace tl::assembly {

void register_assembly() {
    register_assembly_data_module();
    register_assembly_windows();
    register_assembly_lists();
}

}  // namespace tl::assembly
