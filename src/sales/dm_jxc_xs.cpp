/*
 * Builds the sales queries through module_query and publishes the module in the global DM_JXC_XS.
 * The sales windows bind their line and header queries from that pointer when they are
 * constructed, while the lists and pickers read it inside callbacks. The module must therefore
 * exist before a window is built or such a callback runs. Each query's name string repeats its
 * member's name.
 */
#include "sales/dm_jxc_xs.h"

#include "shell/data_modules.h"

namespace tl::sales {

// Null until a module is constructed, and null again once that module is destroyed; its users here
// dereference it without a check.
TDM_JXC_XS* DM_JXC_XS = nullptr;

// The global is set before the queries are made, and a second instance would take it over from the
// first.
TDM_JXC_XS::TDM_JXC_XS(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_XS");
    DM_JXC_XS = this;
    // Names for the two flag positions of module_query, so that a call reads as words: `!batch,
    // readOnly` passes false, true. Calls without a third argument leave the read-only flag at its
    // default.
    const bool batch = true;
    const bool readOnly = true;
    adoq_jxc_xs_bj_mx = tl::shell::module_query(this, "adoq_jxc_xs_bj_mx", batch);
    adoq_jxc_xs_bj_zhu = tl::shell::module_query(this, "adoq_jxc_xs_bj_zhu", !batch, readOnly);
    ADOQ_jxc_xs_bj_select = tl::shell::module_query(this, "ADOQ_jxc_xs_bj_select", !batch, readOnly);
    adoq_jxc_xs_yd_mx = tl::shell::module_query(this, "adoq_jxc_xs_yd_mx", batch);
    adoq_jxc_xs_yd_zhu = tl::shell::module_query(this, "adoq_jxc_xs_yd_zhu", !batch, readOnly);
    adoq_jxc_xs_yd_select = tl::shell::module_query(this, "adoq_jxc_xs_yd_select", !batch, readOnly);
    adoq_jxc_xs_ck_mx = tl::shell::module_query(this, "adoq_jxc_xs_ck_mx", batch);
    adoq_jxc_xs_ck_zhu = tl::shell::module_query(this, "adoq_jxc_xs_ck_zhu", !batch, readOnly);
    adoq_jxc_xs_ck_select = tl::shell::module_query(this, "adoq_jxc_xs_ck_select", !batch, readOnly);
    adoq_jxc_xs_th_mx = tl::shell::module_query(this, "adoq_jxc_xs_th_mx", batch);
    adoq_jxc_xs_th_zhu = tl::shell::module_query(this, "adoq_jxc_xs_th_zhu", !batch, readOnly);
    adoq_jxc_xs_th_select = tl::shell::module_query(this, "adoq_jxc_xs_th_select", !batch, readOnly);
    // The source pickers' queries set both flags, unlike the header and list queries, which are
    // read only without batch.
    adoq_jxc_xs_ck_yddhzhu = tl::shell::module_query(this, "adoq_jxc_xs_ck_yddhzhu", batch, readOnly);
    adoq_jxc_xs_ck_yddhmx = tl::shell::module_query(this, "adoq_jxc_xs_ck_yddhmx", batch, readOnly);
    adoq_jxc_xs_th_ckdhzhu = tl::shell::module_query(this, "adoq_jxc_xs_th_ckdhzhu", batch, readOnly);
    adoq_jxc_xs_th_ckdhmx = tl::shell::module_query(this, "adoq_jxc_xs_th_ckdhmx", batch, readOnly);
    adoq_jxc_xs_bj_gs = tl::shell::module_query(this, "adoq_jxc_xs_bj_gs", batch);
    adoq_jxc_xs_yd_gs = tl::shell::module_query(this, "adoq_jxc_xs_yd_gs", batch);
    adoq_jxc_xs_ck_gs = tl::shell::module_query(this, "adoq_jxc_xs_ck_gs", batch);
    adoq_jxc_xs_th_gs = tl::shell::module_query(this, "adoq_jxc_xs_th_gs", batch);
    adoq_jxc_xs_yd_cc = tl::shell::module_query(this, "adoq_jxc_xs_yd_cc", batch);
    adoq_jxc_xs_ck_cc = tl::shell::module_query(this, "adoq_jxc_xs_ck_cc", batch);
    adoq_jxc_xs_th_cc = tl::shell::module_query(this, "adoq_jxc_xs_th_cc", batch);
    adoq_xs_ck_xlh_hp = tl::shell::module_query(this, "adoq_xs_ck_xlh_hp", !batch, readOnly);
    adoq_xs_ck_xlh = tl::shell::module_query(this, "adoq_xs_ck_xlh", batch);
    adoq_xs_th_xlh_hp = tl::shell::module_query(this, "adoq_xs_th_xlh_hp", !batch, readOnly);
    adoq_xs_th_xlh = tl::shell::module_query(this, "adoq_xs_th_xlh", batch);
    // Both advance queries are batch, the one for printing included, whereas the documents' header
    // queries for printing are read only.
    adoq_jxc_xs_ys_zhu = tl::shell::module_query(this, "adoq_jxc_xs_ys_zhu", batch);
    adoq_jxc_xs_ys_zhu_print = tl::shell::module_query(this, "adoq_jxc_xs_ys_zhu_print", batch);
    adoq_jxc_xs_ss_mx = tl::shell::module_query(this, "adoq_jxc_xs_ss_mx", batch);
    adoq_jxc_xs_ss_zhu = tl::shell::module_query(this, "adoq_jxc_xs_ss_zhu", !batch, readOnly);
    adoq_jxc_xs_ss_select = tl::shell::module_query(this, "adoq_jxc_xs_ss_select", !batch, readOnly);
    adoq_jxc_xs_ydrep = tl::shell::module_query(this, "adoq_jxc_xs_ydrep", !batch, readOnly);
    adoq_jxc_xs_ckrep = tl::shell::module_query(this, "adoq_jxc_xs_ckrep", !batch, readOnly);
    adoq_jxc_xs_threp = tl::shell::module_query(this, "adoq_jxc_xs_threp", !batch, readOnly);
    adoq_jxc_xs_lrrep = tl::shell::module_query(this, "adoq_jxc_xs_lrrep", !batch, readOnly);
    adoq_jxc_xs_ssrep = tl::shell::module_query(this, "adoq_jxc_xs_ssrep", !batch, readOnly);
    adoq_jxc_xs_zhu_rep = tl::shell::module_query(this, "adoq_jxc_xs_zhu_rep", !batch, readOnly);
}

TDM_JXC_XS::~TDM_JXC_XS() {
    // Clears the global only while it still names this module, so destroying an older instance
    // leaves a newer one published.
    if (DM_JXC_XS == this) DM_JXC_XS = nullptr;
}

}  // namespace tl::sales
