#pragma once
// The data module of the other receipt and the other issue, DM_JXC_QTCHURU: each kind's
// lines (batch), its header for printing, its list, its line formulas, the S/N goods lines
// and rows and the size-colour cells of its dialogs, and the rows of the report of other
// receipts and issues, which its window opens behind the busy picture. The windows set
// their SQL each time; all run on DM's account-set connection.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::warehouse {

using tl::db::Dataset;

class TDM_JXC_QTCHURU : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_QTCHURU(QObject* owner);
    ~TDM_JXC_QTCHURU() override;

    // other receipt: lines (batch), header for printing, list, formulas (batch)
    Dataset* adoq_jxc_qtru_mx;
    Dataset* adoq_jxc_qtru_zhu;
    Dataset* adoq_jxc_qtru_select;
    Dataset* adoq_jxc_qtru_gs;
    // other issue: the same
    Dataset* adoq_jxc_qtchu_mx;
    Dataset* adoq_jxc_qtchu_zhu;
    Dataset* adoq_jxc_qtchu_select;
    Dataset* adoq_jxc_qtchu_gs;
    // S/N dialogs: the S/N goods lines (read only) and the S/N rows of one line (batch)
    Dataset* adoq_jxc_qtru_xlh_hp;
    Dataset* adoq_jxc_qtru_xlh;
    Dataset* adoq_jxc_qtchu_xlh_hp;
    Dataset* adoq_jxc_qtchu_xlh;
    // size-colour cells of one line (batch)
    Dataset* adoq_jxc_qtru_cc;
    Dataset* adoq_jxc_qtchu_cc;
    // the report of other receipts and issues (read only)
    Dataset* adoq_jxc_qtchururep;
};

// The one instance, created at start-up (after TDM_SHENGCHAN, before the navigation panel).
extern TDM_JXC_QTCHURU* DM_JXC_QTCHURU;

// Registers the module for start-up.
void register_in_out_data_module();

}  // namespace tl::warehouse
