#include "sales/dm_jxc_xs.h"

#include "shell/dm.h"

namespace tl::sales {

TDM_JXC_XS* DM_JXC_XS = nullptr;

TDM_JXC_XS::TDM_JXC_XS(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_XS");
    DM_JXC_XS = this;
    const bool batch = true;
    const bool readOnly = true;
    adoq_jxc_xs_th_mx = query("adoq_jxc_xs_th_mx", batch);
    adoq_jxc_xs_th_zhu = query("adoq_jxc_xs_th_zhu", !batch, readOnly);
}

TDM_JXC_XS::~TDM_JXC_XS() {
    if (DM_JXC_XS == this) DM_JXC_XS = nullptr;
}

Dataset* TDM_JXC_XS::query(const char* name, bool batch, bool readOnly) {
    auto* ds = new Dataset(tl::shell::DM->adoc_main, this);
    ds->setObjectName(name);
    ds->setBatchOptimistic(batch);
    ds->setReadOnly(readOnly);
    return ds;
}

}  // namespace tl::sales
