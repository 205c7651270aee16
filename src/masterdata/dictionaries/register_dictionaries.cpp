#include "masterdata/register_masterdata.h"

namespace tl::masterdata {

void register_dictionary_windows() {}

}  // namespace tl::masterdata
