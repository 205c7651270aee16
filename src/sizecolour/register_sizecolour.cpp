/*
 * Hooks the size-colour data module and the one-item stock window into the program.
 */
#include "sizecolour/register_sizecolour.h"

#include "sizecolour/dm_cc.h"
#include "sizecolour/one_item_stock.h"

namespace tl::sizecolour {

void register_sizecolour() {
    register_size_colour_data_module();
    register_one_item_stock();
}

}  // namespace tl::sizecolour
