#include "masterdata/register_masterdata.h"

namespace tl::masterdata {

void register_store_windows() {}

}  // namespace tl::masterdata
