#include "warehouse/register_warehouse.h"

#include "warehouse/dm_jxc_kc.h"

namespace tl::warehouse {

void register_warehouse() {
    register_stock_data_module();
}

}  // namespace tl::warehouse
