/*
 * Creates the module's queries under the fixed names by which exchange_dataset finds them, and
 * publishes the instance through a global pointer for as long as it lives.
 */
#include "exchange/dm_h.h"

#include "shell/data_modules.h"

namespace tl::exchange {

TDM_H* DM_H = nullptr;

TDM_H::TDM_H(QObject* owner) : QObject(owner) {
    setObjectName("DM_H");
    DM_H = this;
    const bool batch = true;
    const bool readOnly = true;
    adoq_h_huan_mx = tl::shell::module_query(this, "adoq_h_huan_mx", batch);
    adoq_h_huan_zhu = tl::shell::module_query(this, "adoq_h_huan_zhu", !batch, readOnly);
    adoq_h_huan_select = tl::shell::module_query(this, "adoq_h_huan_select", !batch, readOnly);
    adoq_h_huan_cc = tl::shell::module_query(this, "adoq_h_huan_cc", batch);
    adoq_h_huan_set_mx = tl::shell::module_query(this, "adoq_h_huan_set_mx", batch);
    adoq_h_huan_set_zhu = tl::shell::module_query(this, "adoq_h_huan_set_zhu", !batch, readOnly);
    adoq_h_huan_set_select = tl::shell::module_query(this, "adoq_h_huan_set_select", !batch, readOnly);
}

TDM_H::~TDM_H() {
    // Only the instance the pointer names clears it, so destroying an earlier one leaves a later
    // one reachable.
    if (DM_H == this) DM_H = nullptr;
}

}  // namespace tl::exchange
