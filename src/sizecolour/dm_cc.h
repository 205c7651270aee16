#pragma once
// The size-colour data module, DM_CC: the size-colour stock of one goods item, the
// stock panel of the size-colour entry dialogs and the size-colour reports' queries. All
// are read only and run on DM's account-set connection.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::sizecolour {

class TDM_CC : public QObject {
    Q_OBJECT
public:
    explicit TDM_CC(QObject* owner);
    ~TDM_CC() override;

    tl::db::Dataset* adoq_jxc_cc_kcsl_one;
    tl::db::Dataset* adoq_cc_kucun_tishi;
};

// The one instance, created at start-up.
extern TDM_CC* DM_CC;

void register_size_colour_data_module();

}  // namespace tl::sizecolour
