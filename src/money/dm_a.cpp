/*
 * Creates the money subsystem's datasets by name and publishes the module through DM_A for as long
 * as it lives.
 */
#include "money/dm_a.h"

#include "shell/data_modules.h"

namespace tl::money {

TDM_A* DM_A = nullptr;

TDM_A::TDM_A(QObject* owner) : QObject(owner) {
    setObjectName("DM_A");
    DM_A = this;
    const bool batch = true;
    const char* const documents[] = {"adoq_a_bank_zhu",    "adoq_a_bank_select", "adoq_a_qtsr_zhu",
                                     "adoq_a_fykz_zhu",    "adoq_a_qtkx_zhu",    "adoq_a_qtsr_select",
                                     "adoq_a_fykz_select", "adoq_a_qtkx_select", "adoq_csh_zl_zhanghu",
                                     "adoq_csh_zl_qy_gys", "adoq_csh_zl_qy_kehu"};
    // Windows find these datasets by the same strings, such as adoq_a_bank_zhu, so a renamed entry
    // is noticed only at run time.
    for (const char* name : documents) tl::shell::module_query(this, name);
    // Lines edited on the client until the window saves them, and the report queries.
    const char* const held[] = {"adoq_a_qtsr_mx",  "adoq_a_fykz_mx", "adoq_a_qtkx_mx", "adoq_a_rijiyu",
                                "adoq_a_bankrep",  "adoq_a_qtsrrep", "adoq_a_fykzrep", "adoq_a_rijirep",
                                "adoq_a_lirunrep", "adoq_a_qtkxrep"};
    for (const char* name : held) tl::shell::module_query(this, name, batch);
}

TDM_A::~TDM_A() {
    // Clears the global only if it still points here, so destroying an older module leaves a newer
    // one published.
    if (DM_A == this) DM_A = nullptr;
}

}  // namespace tl::money
