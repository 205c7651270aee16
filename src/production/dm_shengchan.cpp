/*
 * Sets up the datasets for production receipts, bills of materials and production tasks, and makes
 * the module reachable through a global pointer for as long as it lives. Four receipt datasets are
 * kept in members; the rest are created by name alone.
 */
#include "production/dm_shengchan.h"

#include "shell/data_modules.h"

namespace tl::production {

TDM_SHENGCHAN* DM_SHENGCHAN = nullptr;

TDM_SHENGCHAN::TDM_SHENGCHAN(QObject* owner) : QObject(owner) {
    setObjectName("DM_SHENGCHAN");
    DM_SHENGCHAN = this;
    const bool batch = true;
    const bool readOnly = true;
    using tl::shell::module_query;
    adoq_jxc_scrk_mx = module_query(this, "adoq_jxc_scrk_mx", batch);
    adoq_jxc_scrk_zhu = module_query(this, "adoq_jxc_scrk_zhu", !batch, readOnly);
    adoq_jxc_scrk_select = module_query(this, "adoq_jxc_scrk_select", !batch, readOnly);
    adoq_jxc_scrk_gs = module_query(this, "adoq_jxc_scrk_gs", batch);
    for (const char* name : {"adoq_jxc_scrk_xlh_hp", "adoq_jxc_scrkrep", "adoq_zl_bom_zhu", "adoq_zl_bom_mx",
                             "adoq_zl_bom_print", "adoq_jxc_scrw_dddhzhu", "adoq_jxc_scrw_dddhmx"})
        module_query(this, name, !batch, readOnly);
    // A name in this list gets a batch dataset, one in the list above a read-only one, so moving a
    // name between them changes how its rows can be edited.
    for (const char* name :
         {"adoq_jxc_scrk_xlh", "adoq_jxc_scrk_cc", "adoq_zl_bom_zhu_edit", "adoq_zl_bom_mx_edit", "adoq_jxc_scrw_zhu",
          "adoq_jxc_scrw_mx", "adoq_jxc_scrw_print", "adoq_jxc_scrw_zhu_edit", "adoq_jxc_scrw_mx_edit",
          "adoq_jxc_scrw_tishi_zhu", "adoq_jxc_scrw_tishi_mx", "adoq_jxc_scrw_tishi_ok"})
        module_query(this, name, batch);
}

TDM_SHENGCHAN::~TDM_SHENGCHAN() {
    // A module built later has already taken over the pointer, and then it has to stay.
    if (DM_SHENGCHAN == this) DM_SHENGCHAN = nullptr;
}

void register_production_data_module() {
    tl::shell::register_data_module("TDM_SHENGCHAN", [](QObject* owner) { return new TDM_SHENGCHAN(owner); });
}

}  // namespace tl::production
