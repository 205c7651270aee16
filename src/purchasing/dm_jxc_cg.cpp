/*
 * Creates the queries that the purchasing windows, lists and pickers share, and publishes the
 * module through DM_JXC_CG. The constructor gives each query a name and its access flags but no
 * SQL. Users dereference the global without checking it, so the module must be alive whenever a
 * purchase window is built or a list or picker asks for its datasets.
 */
#include "purchasing/dm_jxc_cg.h"

#include "shell/data_modules.h"

namespace tl::purchasing {

TDM_JXC_CG* DM_JXC_CG = nullptr;

// The class gives its query pointers no initialisers, so a member added there must also be
// assigned here or it stays indeterminate.
TDM_JXC_CG::TDM_JXC_CG(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_CG");
    // The global is set before any query exists, so nothing may reach a query through it until
    // this constructor has finished.
    DM_JXC_CG = this;
    // Names for module_query's two positional flags. `batch` alone marks a query whose edits are
    // saved later, `!batch, readOnly` one that is only displayed or printed. Both are plain bools,
    // so swapping them would still compile.
    const bool batch = true;
    const bool readOnly = true;
    adoq_jxc_cg_yd_mx = tl::shell::module_query(this, "adoq_jxc_cg_yd_mx", batch);
    adoq_jxc_cg_yd_zhu = tl::shell::module_query(this, "adoq_jxc_cg_yd_zhu", !batch, readOnly);
    ADOQ_jxc_cg_yd_select = tl::shell::module_query(this, "ADOQ_jxc_cg_yd_select", !batch, readOnly);
    adoq_zl_hp_tishi = tl::shell::module_query(this, "adoq_zl_hp_tishi", batch);
    ADOQ_jxc_cg_rk_mx = tl::shell::module_query(this, "ADOQ_jxc_cg_rk_mx", batch);
    adoq_jxc_cg_rk_zhu = tl::shell::module_query(this, "adoq_jxc_cg_rk_zhu", !batch, readOnly);
    adoq_jxc_cg_rk_select = tl::shell::module_query(this, "adoq_jxc_cg_rk_select", !batch, readOnly);
    adoq_jxc_cg_th_mx = tl::shell::module_query(this, "adoq_jxc_cg_th_mx", batch);
    adoq_jxc_cg_th_zhu = tl::shell::module_query(this, "adoq_jxc_cg_th_zhu", !batch, readOnly);
    adoq_jxc_cg_th_select = tl::shell::module_query(this, "adoq_jxc_cg_th_select", !batch, readOnly);
    adoq_jxc_cg_yf_zhu = tl::shell::module_query(this, "adoq_jxc_cg_yf_zhu", batch);
    adoq_jxc_cg_yy_mx = tl::shell::module_query(this, "adoq_jxc_cg_yy_mx", batch);
    adoq_jxc_cg_yy_zhu = tl::shell::module_query(this, "adoq_jxc_cg_yy_zhu", !batch, readOnly);
    adoq_jxc_cg_yy_select = tl::shell::module_query(this, "adoq_jxc_cg_yy_select", !batch, readOnly);
    adoq_jxc_cg_ydrep = tl::shell::module_query(this, "adoq_jxc_cg_ydrep", !batch, readOnly);
    adoq_jxc_cg_rkrep = tl::shell::module_query(this, "adoq_jxc_cg_rkrep", !batch, readOnly);
    adoq_jxc_cg_threp = tl::shell::module_query(this, "adoq_jxc_cg_threp", !batch, readOnly);
    adoq_jxc_cg_yyrep = tl::shell::module_query(this, "adoq_jxc_cg_yyrep", !batch, readOnly);
    adoq_jxc_cg_yf_zhu_print = tl::shell::module_query(this, "adoq_jxc_cg_yf_zhu_print", batch);
    // The four picker queries are the only ones here that pass both flags. The pickers take them
    // in pairs, header query and line query.
    adoq_jxc_cg_rk_yddhzhu = tl::shell::module_query(this, "adoq_jxc_cg_rk_yddhzhu", batch, readOnly);
    adoq_jxc_cg_rk_yddhmx = tl::shell::module_query(this, "adoq_jxc_cg_rk_yddhmx", batch, readOnly);
    adoq_jxc_cg_th_rkdhzhu = tl::shell::module_query(this, "adoq_jxc_cg_th_rkdhzhu", batch, readOnly);
    adoq_jxc_cg_th_rkdhmx = tl::shell::module_query(this, "adoq_jxc_cg_th_rkdhmx", batch, readOnly);
    adoq_jxc_cg_zhu_rep = tl::shell::module_query(this, "adoq_jxc_cg_zhu_rep", !batch, readOnly);
    adoq_cg_rk_xlh_hp = tl::shell::module_query(this, "adoq_cg_rk_xlh_hp", !batch, readOnly);
    adoq_cg_th_xlh_hp = tl::shell::module_query(this, "adoq_cg_th_xlh_hp", !batch, readOnly);
    adoq_cg_rk_xlh = tl::shell::module_query(this, "adoq_cg_rk_xlh", batch);
    adoq_cg_th_xlh = tl::shell::module_query(this, "adoq_cg_th_xlh", batch);
    adoq_jxc_cg_yd_gs = tl::shell::module_query(this, "adoq_jxc_cg_yd_gs", batch);
    adoq_jxc_cg_rk_gs = tl::shell::module_query(this, "adoq_jxc_cg_rk_gs", batch);
    adoq_jxc_cg_th_gs = tl::shell::module_query(this, "adoq_jxc_cg_th_gs", batch);
    adoq_jxc_cg_yd_cc = tl::shell::module_query(this, "adoq_jxc_cg_yd_cc", batch);
    adoq_jxc_cg_rk_cc = tl::shell::module_query(this, "adoq_jxc_cg_rk_cc", batch);
    adoq_jxc_cg_th_cc = tl::shell::module_query(this, "adoq_jxc_cg_th_cc", batch);
}

TDM_JXC_CG::~TDM_JXC_CG() {
    // Clears the global only if it still points here: if a second module had been created since,
    // destroying the first must not wipe out the pointer to the second.
    if (DM_JXC_CG == this) DM_JXC_CG = nullptr;
}

}  // namespace tl::purchasing
