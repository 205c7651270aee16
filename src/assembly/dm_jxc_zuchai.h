#pragma once
// The data module of the assembly template and document, DM_JXC_ZUCHAI: each kind's two
// sets of lines (batch), its header for printing, its list and its line formulas, the
// template picker's templates and lines, and the rows of the assembly report. The windows set their SQL each time; all
// run on DM's account-set connection.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::assembly {

using tl::db::Dataset;

class TDM_JXC_ZUCHAI : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_ZUCHAI(QObject* owner);
    ~TDM_JXC_ZUCHAI() override;

    // template: incoming and outgoing lines (batch), header for printing, list, formulas (batch)
    Dataset* adoq_jxc_zuchai_mb_zeng_mx;
    Dataset* adoq_jxc_zuchai_mb_jian_mx;
    Dataset* adoq_jxc_zuchai_mb_zhu;
    Dataset* adoq_jxc_zuchai_mb_select;
    // document: the same
    Dataset* adoq_jxc_zuchai_zeng_mx;
    Dataset* adoq_jxc_zuchai_jian_mx;
    Dataset* adoq_jxc_zuchai_zhu;
    Dataset* adoq_jxc_zuchai_select;
    // the template picker: the templates found (read only) and the lines of one
    Dataset* adoq_jxc_zuchai_mbdh_zhu;
    Dataset* adoq_jxc_zuchai_mbdh_mx;
};

// The one instance, created at start-up.
extern TDM_JXC_ZUCHAI* DM_JXC_ZUCHAI;

void register_assembly_data_module();

}  // namespace tl::assembly
