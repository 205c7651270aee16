#pragma once
// The sales data module: one query per sales need (document lines and headers, lists,
// pickers, reports, S/N, size-colour, formula, advance and settlement rows), which the
// windows that use them fill with their own SQL each time. All run on DM's account-set
// connection. Batch-optimistic queries keep their edits on the client until their window
// saves them.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::sales {

using tl::db::Dataset;

class TDM_JXC_XS : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_XS(QObject* owner);
    ~TDM_JXC_XS() override;

    // quotation: lines (batch), header for printing, the quotation list
    Dataset* adoq_jxc_xs_bj_mx;
    Dataset* adoq_jxc_xs_bj_zhu;
    Dataset* ADOQ_jxc_xs_bj_select;
    // sales order: lines (batch), header for printing, the order list
    Dataset* adoq_jxc_xs_yd_mx;
    Dataset* adoq_jxc_xs_yd_zhu;
    Dataset* adoq_jxc_xs_yd_select;
    // delivery: lines (batch), header for printing, the delivery list
    Dataset* adoq_jxc_xs_ck_mx;
    Dataset* adoq_jxc_xs_ck_zhu;
    Dataset* adoq_jxc_xs_ck_select;
    // return: lines (batch), header for printing, the return list
    Dataset* adoq_jxc_xs_th_mx;
    Dataset* adoq_jxc_xs_th_zhu;
    Dataset* adoq_jxc_xs_th_select;
    // source pickers (batch, read only): orders for the delivery, deliveries for the return
    Dataset* adoq_jxc_xs_ck_yddhzhu;
    Dataset* adoq_jxc_xs_ck_yddhmx;
    Dataset* adoq_jxc_xs_th_ckdhzhu;
    Dataset* adoq_jxc_xs_th_ckdhmx;
    // formula editors: every row of <kind>_gs (batch)
    Dataset* adoq_jxc_xs_bj_gs;
    Dataset* adoq_jxc_xs_yd_gs;
    Dataset* adoq_jxc_xs_ck_gs;
    Dataset* adoq_jxc_xs_th_gs;
    // size-colour matrices of one line (batch)
    Dataset* adoq_jxc_xs_yd_cc;
    Dataset* adoq_jxc_xs_ck_cc;
    Dataset* adoq_jxc_xs_th_cc;
    // S/N dialogs: the S/N goods lines (read only) and their S/N rows (batch)
    Dataset* adoq_xs_ck_xlh_hp;
    Dataset* adoq_xs_ck_xlh;
    Dataset* adoq_xs_th_xlh_hp;
    Dataset* adoq_xs_th_xlh;
    // customer advances (batch) and the one under the cursor for printing (batch)
    Dataset* adoq_jxc_xs_ys_zhu;
    Dataset* adoq_jxc_xs_ys_zhu_print;
    // receivable settlement lines (batch), its header and list
    Dataset* adoq_jxc_xs_ss_mx;
    Dataset* adoq_jxc_xs_ss_zhu;
    Dataset* adoq_jxc_xs_ss_select;
    // report rows; the report windows open them with the busy picture
    Dataset* adoq_jxc_xs_ydrep;
    Dataset* adoq_jxc_xs_ckrep;
    Dataset* adoq_jxc_xs_threp;
    Dataset* adoq_jxc_xs_lrrep;
    Dataset* adoq_jxc_xs_ssrep;
    // the sales document register (no busy picture)
    Dataset* adoq_jxc_xs_zhu_rep;
};

// The one instance, created at start-up (after TDM_ZL, before TDM_JXC_KC).
extern TDM_JXC_XS* DM_JXC_XS;

}  // namespace tl::sales
