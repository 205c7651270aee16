#include "sales/register_sales.h"

#include "sales/dm_jxc_xs.h"
#include "sales/sales_order_window.h"
#include "sales/sales_quotation_window.h"
#include "shell/data_modules.h"

namespace tl::sales {

void register_sales() {
    tl::shell::register_data_module("TDM_JXC_XS", [](QObject* owner) { return new TDM_JXC_XS(owner); });
    register_sales_quotation_window();
    register_sales_order_window();
}

}  // namespace tl::sales
