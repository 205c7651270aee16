/*
 * Builds the datasets of the material issue and return and publishes the module through a global
 * pointer, which the document lists and the issue picker read when they need a dataset. The
 * constructor sets that pointer and the destructor takes it back, so readers depend on the module
 * being alive.
 */
#include "production/dm_jxc_ly.h"

#include "shell/data_modules.h"

namespace tl::production {

TDM_JXC_LY* DM_JXC_LY = nullptr;

TDM_JXC_LY::TDM_JXC_LY(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_LY");
    DM_JXC_LY = this;
    const bool batch = true;
    const bool readOnly = true;
    using tl::shell::module_query;
    adoq_jxc_ling_mx = module_query(this, "adoq_jxc_ling_mx", batch);
    adoq_jxc_ling_zhu = module_query(this, "adoq_jxc_ling_zhu", !batch, readOnly);
    adoq_jxc_ling_select = module_query(this, "adoq_jxc_ling_select", !batch, readOnly);
    adoq_jxc_ling_gs = module_query(this, "adoq_jxc_ling_gs", batch);
    adoq_jxc_ltui_mx = module_query(this, "adoq_jxc_ltui_mx", batch);
    adoq_jxc_ltui_zhu = module_query(this, "adoq_jxc_ltui_zhu", !batch, readOnly);
    adoq_jxc_ltui_select = module_query(this, "adoq_jxc_ltui_select", !batch, readOnly);
    adoq_jxc_ltui_gs = module_query(this, "adoq_jxc_ltui_gs", batch);
    adoq_jxc_ltui_lingdh_zhu = module_query(this, "adoq_jxc_ltui_lingdh_zhu", !batch, readOnly);
    adoq_jxc_ltui_lingdh_mx = module_query(this, "adoq_jxc_ltui_lingdh_mx", !batch, readOnly);
    // the S/N and size-colour dialogs' rows, and the reports' (read only)
    for (const char* name : {"adoq_jxc_ling_xlh_hp", "adoq_jxc_ltui_xlh_hp", "adoq_jxc_lingrep", "adoq_jxc_ltuirep"})
        module_query(this, name, !batch, readOnly);
    // The pointers returned in these loops are not kept in members, so the name passed is what
    // tells these datasets apart.
    for (const char* name : {"adoq_jxc_ling_xlh", "adoq_jxc_ling_cc", "adoq_jxc_ltui_xlh", "adoq_jxc_ltui_cc"})
        module_query(this, name, batch);
}

TDM_JXC_LY::~TDM_JXC_LY() {
    // Cleared only if it still points here: when a second module has been built meanwhile,
    // destroying the first must not blank the pointer to the second.
    if (DM_JXC_LY == this) DM_JXC_LY = nullptr;
}

void register_issue_data_module() {
    tl::shell::register_data_module("TDM_JXC_LY", [](QObject* owner) { return new TDM_JXC_LY(owner); });
}

}  // namespace tl::production
