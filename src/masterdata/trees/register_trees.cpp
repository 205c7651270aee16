#include "masterdata/register_masterdata.h"

namespace tl::masterdata {

void register_master_trees() {}

}  // namespace tl::masterdata
