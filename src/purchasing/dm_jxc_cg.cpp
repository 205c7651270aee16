#include "purchasing/dm_jxc_cg.h"

#include "shell/dm.h"

namespace tl::purchasing {

TDM_JXC_CG* DM_JXC_CG = nullptr;

TDM_JXC_CG::TDM_JXC_CG(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_CG");
    DM_JXC_CG = this;
    const bool batch = true;
    const bool readOnly = true;
    adoq_jxc_cg_yd_mx = query("adoq_jxc_cg_yd_mx", batch);
    adoq_jxc_cg_yd_zhu = query("adoq_jxc_cg_yd_zhu", !batch, readOnly);
    ADOQ_jxc_cg_yd_select = query("ADOQ_jxc_cg_yd_select", !batch, readOnly);
    adoq_zl_hp_tishi = query("adoq_zl_hp_tishi", batch);
    ADOQ_jxc_cg_rk_mx = query("ADOQ_jxc_cg_rk_mx", batch);
    adoq_jxc_cg_rk_zhu = query("adoq_jxc_cg_rk_zhu", !batch, readOnly);
    adoq_jxc_cg_rk_select = query("adoq_jxc_cg_rk_select", !batch, readOnly);
    adoq_jxc_cg_th_mx = query("adoq_jxc_cg_th_mx", batch);
    adoq_jxc_cg_th_zhu = query("adoq_jxc_cg_th_zhu", !batch, readOnly);
    adoq_jxc_cg_th_select = query("adoq_jxc_cg_th_select", !batch, readOnly);
    adoq_jxc_cg_yf_zhu = query("adoq_jxc_cg_yf_zhu", batch);
    adoq_jxc_cg_yy_mx = query("adoq_jxc_cg_yy_mx", batch);
    adoq_jxc_cg_yy_zhu = query("adoq_jxc_cg_yy_zhu", !batch, readOnly);
    adoq_jxc_cg_yy_select = query("adoq_jxc_cg_yy_select", !batch, readOnly);
    adoq_jxc_cg_ydrep = query("adoq_jxc_cg_ydrep", !batch, readOnly);
    adoq_jxc_cg_rkrep = query("adoq_jxc_cg_rkrep", !batch, readOnly);
    adoq_jxc_cg_threp = query("adoq_jxc_cg_threp", !batch, readOnly);
    adoq_jxc_cg_yyrep = query("adoq_jxc_cg_yyrep", !batch, readOnly);
    adoq_jxc_cg_yf_zhu_print = query("adoq_jxc_cg_yf_zhu_print", batch);
    adoq_jxc_cg_rk_yddhzhu = query("adoq_jxc_cg_rk_yddhzhu", batch, readOnly);
    adoq_jxc_cg_rk_yddhmx = query("adoq_jxc_cg_rk_yddhmx", batch, readOnly);
    adoq_jxc_cg_th_rkdhzhu = query("adoq_jxc_cg_th_rkdhzhu", batch, readOnly);
    adoq_jxc_cg_th_rkdhmx = query("adoq_jxc_cg_th_rkdhmx", batch, readOnly);
    adoq_jxc_cg_zhu_rep = query("adoq_jxc_cg_zhu_rep", !batch, readOnly);
    adoq_cg_rk_xlh_hp = query("adoq_cg_rk_xlh_hp", !batch, readOnly);
    adoq_cg_th_xlh_hp = query("adoq_cg_th_xlh_hp", !batch, readOnly);
    adoq_cg_rk_xlh = query("adoq_cg_rk_xlh", batch);
    adoq_cg_th_xlh = query("adoq_cg_th_xlh", batch);
    adoq_jxc_cg_yd_gs = query("adoq_jxc_cg_yd_gs", batch);
    adoq_jxc_cg_rk_gs = query("adoq_jxc_cg_rk_gs", batch);
    adoq_jxc_cg_th_gs = query("adoq_jxc_cg_th_gs", batch);
    adoq_jxc_cg_yd_cc = query("adoq_jxc_cg_yd_cc", batch);
    adoq_jxc_cg_rk_cc = query("adoq_jxc_cg_rk_cc", batch);
    adoq_jxc_cg_th_cc = query("adoq_jxc_cg_th_cc", batch);
}

TDM_JXC_CG::~TDM_JXC_CG() {
    if (DM_JXC_CG == this) DM_JXC_CG = nullptr;
}

Dataset* TDM_JXC_CG::query(const char* name, bool batch, bool readOnly) {
    auto* ds = new Dataset(tl::shell::DM->adoc_main, this);
    ds->setObjectName(name);
    ds->setBatchOptimistic(batch);
    ds->setReadOnly(readOnly);
    return ds;
}

}  // namespace tl::purchasing
