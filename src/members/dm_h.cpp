/*
 * Creates the datasets of the member windows as queries owned by one module object and publishes
 * that object through DM_H, which the windows use to reach them.
 */
#include "members/dm_h.h"

#include "shell/data_modules.h"

namespace tl::members {

TDM_H* DM_H = nullptr;

TDM_H::TDM_H(QObject* owner) : QObject(owner) {
    setObjectName("DM_H");
    DM_H = this;
    using tl::shell::module_query;
    // The two names make the flags readable: batch is false, so !batch is what asks for a batch
    // query, and readOnly is true.
    const bool batch = false;
    const bool readOnly = true;
    adoq_h_jifen_set = module_query(this, "adoq_h_jifen_set");
    adoq_h_chong = module_query(this, "adoq_h_chong", batch, readOnly);
    adoq_zl_h_tishi = module_query(this, "adoq_zl_h_tishi", batch, readOnly);
    adoq_h_brith = module_query(this, "adoq_h_brith", batch, readOnly);
    // No member keeps this query; it exists under its name within the module.
    module_query(this, "adoq_h_rep", batch, readOnly);
    adoq_h_huan_mx = module_query(this, "adoq_h_huan_mx", !batch);
    adoq_h_huan_zhu = module_query(this, "adoq_h_huan_zhu", batch, readOnly);
    adoq_h_huan_select = module_query(this, "adoq_h_huan_select", batch, readOnly);
    adoq_h_huan_cc = module_query(this, "adoq_h_huan_cc", !batch);
    adoq_h_huan_set_mx = module_query(this, "adoq_h_huan_set_mx", !batch);
    adoq_h_huan_set_zhu = module_query(this, "adoq_h_huan_set_zhu", batch, readOnly);
    adoq_h_huan_set_select = module_query(this, "adoq_h_huan_set_select", batch, readOnly);
}

TDM_H::~TDM_H() {
    // A module created later has taken over DM_H, and deleting an older one must not clear it.
    if (DM_H == this) DM_H = nullptr;
}

}  // namespace tl::members
