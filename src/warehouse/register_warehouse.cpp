#include "warehouse/register_warehouse.h"

#include "warehouse/dm_jxc_kc.h"
#include "warehouse/dm_jxc_qtchuru.h"
#include "warehouse/other_inout_lists.h"
#include "warehouse/other_inout_windows.h"

namespace tl::warehouse {

void register_warehouse() {
    register_stock_data_module();
    register_in_out_data_module();
    register_other_inout_windows();
    register_other_inout_lists();
}

}  // namespace tl::warehouse
