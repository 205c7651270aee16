#include "sales/register_sales.h"

namespace tl::sales {

void register_sales() {}

}  // namespace tl::sales
