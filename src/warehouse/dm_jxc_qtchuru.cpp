/*
 * Builds the data module behind the other receipt and the other issue and publishes it through one
 * global pointer. Registration hands the shell a factory; running it constructs the module, which
 * sets the pointer and creates its datasets with itself as owner. The document windows and lists
 * reach their datasets through that pointer, so the module has to exist before they use it.
 */
#include "warehouse/dm_jxc_qtchuru.h"

#include "shell/data_modules.h"

namespace tl::warehouse {

TDM_JXC_QTCHURU* DM_JXC_QTCHURU = nullptr;

TDM_JXC_QTCHURU::TDM_JXC_QTCHURU(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_QTCHURU");
    DM_JXC_QTCHURU = this;
    // Named flags for module_query: adoq_jxc_qtru_mx passes true and leaves the third argument at
    // its default, adoq_jxc_qtru_zhu passes false, true.
    const bool batch = true;
    const bool readOnly = true;
    using tl::shell::module_query;
    adoq_jxc_qtru_mx = module_query(this, "adoq_jxc_qtru_mx", batch);
    adoq_jxc_qtru_zhu = module_query(this, "adoq_jxc_qtru_zhu", !batch, readOnly);
    adoq_jxc_qtru_select = module_query(this, "adoq_jxc_qtru_select", !batch, readOnly);
    adoq_jxc_qtru_gs = module_query(this, "adoq_jxc_qtru_gs", batch);
    adoq_jxc_qtchu_mx = module_query(this, "adoq_jxc_qtchu_mx", batch);
    adoq_jxc_qtchu_zhu = module_query(this, "adoq_jxc_qtchu_zhu", !batch, readOnly);
    adoq_jxc_qtchu_select = module_query(this, "adoq_jxc_qtchu_select", !batch, readOnly);
    adoq_jxc_qtchu_gs = module_query(this, "adoq_jxc_qtchu_gs", batch);
    adoq_jxc_qtru_xlh_hp = module_query(this, "adoq_jxc_qtru_xlh_hp", !batch, readOnly);
    adoq_jxc_qtru_xlh = module_query(this, "adoq_jxc_qtru_xlh", batch);
    adoq_jxc_qtchu_xlh_hp = module_query(this, "adoq_jxc_qtchu_xlh_hp", !batch, readOnly);
    adoq_jxc_qtchu_xlh = module_query(this, "adoq_jxc_qtchu_xlh", batch);
    adoq_jxc_qtru_cc = module_query(this, "adoq_jxc_qtru_cc", batch);
    adoq_jxc_qtchu_cc = module_query(this, "adoq_jxc_qtchu_cc", batch);
    adoq_jxc_qtchururep = module_query(this, "adoq_jxc_qtchururep", !batch, readOnly);
}

TDM_JXC_QTCHURU::~TDM_JXC_QTCHURU() {
    // Were a second module constructed before this one goes, the pointer would already name the
    // second and must keep doing so.
    if (DM_JXC_QTCHURU == this) DM_JXC_QTCHURU = nullptr;
}

void register_in_out_data_module() {
    tl::shell::register_data_module("TDM_JXC_QTCHURU", [](QObject* owner) { return new TDM_JXC_QTCHURU(owner); });
}

}  // namespace tl::warehouse
