#include "masterdata/register_masterdata.h"

namespace tl::masterdata {

void register_goods_windows() {}

}  // namespace tl::masterdata
