#include "masterdata/register_masterdata.h"

namespace tl::masterdata {

void register_partner_windows() {}

}  // namespace tl::masterdata
