/*
 * Gathers the warehouse registrations into one call, with each data module registered ahead of the
 * windows and lists that draw on its datasets.
 */
#include "warehouse/register_warehouse.h"

#include "warehouse/count_window.h"
#include "warehouse/dm_jxc_kc.h"
#include "warehouse/dm_jxc_qtchuru.h"
#include "warehouse/other_inout_lists.h"
#include "warehouse/other_inout_windows.h"
#include "warehouse/transfer_list.h"
#include "warehouse/transfer_window.h"
#include "warehouse/warehouse_size_colour.h"

namespace tl::warehouse {

void register_warehouse() {
    register_stock_data_module();
    register_transfer_window();
    register_transfer_list();
    register_stock_count();
    // Its factory sets the pointer that the windows and lists registered next read when they are
    // used.
    register_in_out_data_module();
    register_other_inout_windows();
    register_other_inout_lists();
    register_warehouse_size_colour_dialogs();
}

}  // namespace tl::warehouse
