/*
 * Builds the size-colour queries on one module object and publishes that object through a global
 * pointer, which its constructor sets and its destructor clears. Registration only hands over a
 * factory, and the pointer stays null until a module is constructed.
 */
#include "sizecolour/dm_cc.h"

#include "shell/data_modules.h"

namespace tl::sizecolour {

TDM_CC* DM_CC = nullptr;

TDM_CC::TDM_CC(QObject* owner) : QObject(owner) {
    setObjectName("DM_CC");
    DM_CC = this;
    const bool batch = false;
    const bool readOnly = true;
    adoq_jxc_cc_kcsl_one = tl::shell::module_query(this, "adoq_jxc_cc_kcsl_one", batch, readOnly);
    adoq_cc_kucun_tishi = tl::shell::module_query(this, "adoq_cc_kucun_tishi", batch, readOnly);
    // the size-colour reports', which their windows reach by name
    for (const char* name : {"adoq_jxc_cc_csh_rep", "adoq_jxc_cc_cg_rep", "adoq_jxc_cc_xs_rep", "adoq_jxc_cc_kcsl_rep",
                             "adoq_cc_rep_qt", "adoq_cc_rep_lt", "adoq_cc_rep_scrk"})
        tl::shell::module_query(this, name, batch, readOnly);
}

TDM_CC::~TDM_CC() {
    // A later instance may have taken the pointer over, so destroying an older one leaves it
    // alone.
    if (DM_CC == this) DM_CC = nullptr;
}

void register_size_colour_data_module() {
    tl::shell::register_data_module("TDM_CC", [](QObject* owner) { return new TDM_CC(owner); });
}

}  // namespace tl::sizecolour
