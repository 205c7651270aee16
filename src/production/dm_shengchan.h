#pragma once
// The production data module DM_SHENGCHAN: the production receipt's lines (batch), header
// for printing, list and line formulas, the S/N and size-colour rows of its dialogs and
// its report's rows (opened behind the busy picture); and the datasets of the bills of
// materials and the production tasks, which their windows set and open.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::production {

using tl::db::Dataset;

class TDM_SHENGCHAN : public QObject {
    Q_OBJECT
public:
    explicit TDM_SHENGCHAN(QObject* owner);
    ~TDM_SHENGCHAN() override;

    Dataset* adoq_jxc_scrk_mx;
    Dataset* adoq_jxc_scrk_zhu;
    Dataset* adoq_jxc_scrk_select;
    Dataset* adoq_jxc_scrk_gs;
};

// The one instance, created at start-up.
extern TDM_SHENGCHAN* DM_SHENGCHAN;

void register_production_data_module();

}  // namespace tl::production
