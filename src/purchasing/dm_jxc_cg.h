#pragma once
// The purchasing data module: one query per purchasing need (document lines and headers,
// lists, pickers, reports, S/N, size-colour and formula rows), which the windows that use
// them fill with their own SQL each time. All run on DM's account-set connection.
// Batch-optimistic queries keep their edits on the client until their window saves them.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::purchasing {

using tl::db::Dataset;

class TDM_JXC_CG : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_CG(QObject* owner);
    ~TDM_JXC_CG() override;

    // purchase order: lines (batch), header for printing, the order list
    Dataset* adoq_jxc_cg_yd_mx;
    Dataset* adoq_jxc_cg_yd_zhu;
    Dataset* ADOQ_jxc_cg_yd_select;
    // batch; no window uses it (the goods pop-ups use DM's query of that name)
    Dataset* adoq_zl_hp_tishi;
    // purchase receipt: lines (batch), header for printing, the receipt list
    Dataset* ADOQ_jxc_cg_rk_mx;
    Dataset* adoq_jxc_cg_rk_zhu;
    Dataset* adoq_jxc_cg_rk_select;
    // purchase return: lines (batch), header for printing, the return list
    Dataset* adoq_jxc_cg_th_mx;
    Dataset* adoq_jxc_cg_th_zhu;
    Dataset* adoq_jxc_cg_th_select;
    // supplier prepayments (batch), payable settlement lines (batch), its header and list
    Dataset* adoq_jxc_cg_yf_zhu;
    Dataset* adoq_jxc_cg_yy_mx;
    Dataset* adoq_jxc_cg_yy_zhu;
    Dataset* adoq_jxc_cg_yy_select;
    // report rows; the report windows open them with the busy picture
    Dataset* adoq_jxc_cg_ydrep;
    Dataset* adoq_jxc_cg_rkrep;
    Dataset* adoq_jxc_cg_threp;
    Dataset* adoq_jxc_cg_yyrep;
    // one prepayment for printing (batch)
    Dataset* adoq_jxc_cg_yf_zhu_print;
    // source pickers (batch, read only): orders for the receipt, receipts for the return
    Dataset* adoq_jxc_cg_rk_yddhzhu;
    Dataset* adoq_jxc_cg_rk_yddhmx;
    Dataset* adoq_jxc_cg_th_rkdhzhu;
    Dataset* adoq_jxc_cg_th_rkdhmx;
    // the purchase document register (no busy picture)
    Dataset* adoq_jxc_cg_zhu_rep;
    // S/N dialogs: the S/N goods lines (read only) and their S/N rows (batch)
    Dataset* adoq_cg_rk_xlh_hp;
    Dataset* adoq_cg_th_xlh_hp;
    Dataset* adoq_cg_rk_xlh;
    Dataset* adoq_cg_th_xlh;
    // formula editors: every row of <kind>_gs (batch)
    Dataset* adoq_jxc_cg_yd_gs;
    Dataset* adoq_jxc_cg_rk_gs;
    Dataset* adoq_jxc_cg_th_gs;
    // size-colour matrices of one line (batch)
    Dataset* adoq_jxc_cg_yd_cc;
    Dataset* adoq_jxc_cg_rk_cc;
    Dataset* adoq_jxc_cg_th_cc;
};

// The one instance, created at start-up (after TDM_H, before TDM_POS).
extern TDM_JXC_CG* DM_JXC_CG;

}  // namespace tl::purchasing
