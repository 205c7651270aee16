#include "purchasing/register_purchasing.h"

#include "purchasing/dm_jxc_cg.h"
#include "shell/data_modules.h"

namespace tl::purchasing {

void register_purchasing() {
    tl::shell::register_data_module("TDM_JXC_CG", [](QObject* owner) { return new TDM_JXC_CG(owner); });
}

}  // namespace tl::purchasing
