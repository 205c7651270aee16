/*
 * Creates the datasets behind the assembly windows, lists and picker and publishes the instance
 * through DM_JXC_ZUCHAI. The sets of lines are opened as batch queries; headers, lists, picker and
 * report are read only and not batch. The windows and lists reach the datasets through that global
 * pointer, so it is valid only between this constructor and the destructor.
 */
#include "assembly/dm_jxc_zuchai.h"

#include "shell/data_modules.h"

namespace tl::assembly {

TDM_JXC_ZUCHAI* DM_JXC_ZUCHAI = nullptr;

TDM_JXC_ZUCHAI::TDM_JXC_ZUCHAI(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_ZUCHAI");
    DM_JXC_ZUCHAI = this;
    // Names for the two flags, so that the calls below can be read without looking up
    // module_query.
    const bool batch = true;
    const bool readOnly = true;
    using tl::shell::module_query;
    adoq_jxc_zuchai_mb_zeng_mx = module_query(this, "adoq_jxc_zuchai_mb_zeng_mx", batch);
    adoq_jxc_zuchai_mb_jian_mx = module_query(this, "adoq_jxc_zuchai_mb_jian_mx", batch);
    adoq_jxc_zuchai_mb_zhu = module_query(this, "adoq_jxc_zuchai_mb_zhu", !batch, readOnly);
    adoq_jxc_zuchai_mb_select = module_query(this, "adoq_jxc_zuchai_mb_select", !batch, readOnly);
    adoq_jxc_zuchai_zeng_mx = module_query(this, "adoq_jxc_zuchai_zeng_mx", batch);
    adoq_jxc_zuchai_jian_mx = module_query(this, "adoq_jxc_zuchai_jian_mx", batch);
    adoq_jxc_zuchai_zhu = module_query(this, "adoq_jxc_zuchai_zhu", !batch, readOnly);
    adoq_jxc_zuchai_select = module_query(this, "adoq_jxc_zuchai_select", !batch, readOnly);
    adoq_jxc_zuchai_mbdh_zhu = module_query(this, "adoq_jxc_zuchai_mbdh_zhu", !batch, readOnly);
    adoq_jxc_zuchai_mbdh_mx = module_query(this, "adoq_jxc_zuchai_mbdh_mx", !batch, readOnly);
    // The pointers returned for these and for the report query are not kept: the class has no
    // members for them.
    for (const char* name : {"adoq_jxc_zuchai_mb_gs", "adoq_jxc_zuchai_gs"}) module_query(this, name, batch);
    module_query(this, "adoq_jxc_zuchairep", !batch, readOnly);
}

TDM_JXC_ZUCHAI::~TDM_JXC_ZUCHAI() {
    // Cleared only if it still points here, so destroying an older instance does not unhook a
    // newer one.
    if (DM_JXC_ZUCHAI == this) DM_JXC_ZUCHAI = nullptr;
}

void register_assembly_data_module() {
    tl::shell::register_data_module("TDM_JXC_ZUCHAI", [](QObject* owner) { return new TDM_JXC_ZUCHAI(owner); });
}

}  // namespace tl::assembly
