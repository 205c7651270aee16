/*
 * Registers the exchange module through its two window registrations, plans before the sale.
 */
#include "exchange/register_exchange.h"

#include "exchange/exchange_plan_window.h"
#include "exchange/exchange_sale_window.h"

namespace tl::exchange {

void register_exchange() {
    register_exchange_plans();
    register_exchange_sale();
}

}  // namespace tl::exchange
