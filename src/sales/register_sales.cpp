#include "sales/register_sales.h"

#include "sales/dm_jxc_xs.h"
#include "sales/sales_return_window.h"
#include "shell/data_modules.h"

namespace tl::sales {

void register_sales() {
    tl::shell::register_data_module("TDM_JXC_XS", [](QObject* owner) { return new TDM_JXC_XS(owner); });
    register_sales_return_window();
}

}  // namespace tl::sales
