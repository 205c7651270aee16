#include "masterdata/register_masterdata.h"

namespace tl::masterdata {

void register_account_windows() {}

}  // namespace tl::masterdata
