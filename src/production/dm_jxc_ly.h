#pragma once
// The data module of the material issue and the material return, DM_JXC_LY: each kind's
// lines (batch), its header for printing, its list and its line formulas; the return's
// issue picker's documents and lines; the S/N goods lines and rows and the size-colour
// cells of their dialogs; and the issue and return reports' rows, which their windows open
// behind the busy picture. The windows set their SQL each time; all run on DM's
// account-set connection.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::production {

using tl::db::Dataset;

class TDM_JXC_LY : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_LY(QObject* owner);
    ~TDM_JXC_LY() override;

    // material issue: lines (batch), header for printing, list, formulas (batch)
    Dataset* adoq_jxc_ling_mx;
    Dataset* adoq_jxc_ling_zhu;
    Dataset* adoq_jxc_ling_select;
    Dataset* adoq_jxc_ling_gs;
    // material return: the same
    Dataset* adoq_jxc_ltui_mx;
    Dataset* adoq_jxc_ltui_zhu;
    Dataset* adoq_jxc_ltui_select;
    Dataset* adoq_jxc_ltui_gs;
    // the return's issue picker: the issues found (read only) and the lines of one
    Dataset* adoq_jxc_ltui_lingdh_zhu;
    Dataset* adoq_jxc_ltui_lingdh_mx;
};

// The one instance, created at start-up.
extern TDM_JXC_LY* DM_JXC_LY;

void register_issue_data_module();

}  // namespace tl::production
