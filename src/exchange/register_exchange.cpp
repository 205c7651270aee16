#include "exchange/register_exchange.h"

#include "exchange/dm_h.h"
#include "exchange/exchange_plan_window.h"
#include "exchange/exchange_sale_window.h"
#include "shell/data_modules.h"

namespace tl::exchange {

void register_exchange() {
    tl::shell::register_data_module("TDM_H", [](QObject* owner) { return new TDM_H(owner); });
    register_exchange_plans();
    register_exchange_sale();
}

}  // namespace tl::exchange
