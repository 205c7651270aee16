#pragma once
// The sales data module: one query per sales need, which the windows that use them fill
// with their own SQL each time. All run on DM's account-set connection. Batch-optimistic
// queries keep their edits on the client until their window saves them.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::sales {

using tl::db::Dataset;

class TDM_JXC_XS : public QObject {
    Q_OBJECT
public:
    explicit TDM_JXC_XS(QObject* owner);
    ~TDM_JXC_XS() override;

    // sales return: lines (batch), header for printing
    Dataset* adoq_jxc_xs_th_mx;
    Dataset* adoq_jxc_xs_th_zhu;

private:
    Dataset* query(const char* name, bool batch = false, bool readOnly = false);
};

// The one instance, created at start-up.
extern TDM_JXC_XS* DM_JXC_XS;

}  // namespace tl::sales
