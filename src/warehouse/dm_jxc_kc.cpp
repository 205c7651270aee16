#include "warehouse/dm_jxc_kc.h"

#include "shell/data_modules.h"

namespace tl::warehouse {

TDM_JXC_KC::TDM_JXC_KC(QObject* owner) : QObject(owner) {
    setObjectName("DM_JXC_KC");
    const bool batch = false;
    const bool readOnly = true;
    for (const char* name : {"adoq_jxc_kucunrep", "adoq_jxc_kucunjerep", "adoq_jxc_kucunhisrep", "adoq_jxc_kucunjxcrep",
                             "adoq_jxc_kucun_js", "adoq_jxc_kc_dbrep", "adoq_jxc_kc_pdrep", "adoq_pici_tiaojia",
                             "adoq_kuling_rep", "adoq_jxc_yxq_rep"})
        tl::shell::module_query(this, name, batch, readOnly);
    // the stock transfer: its lines, kept on the client until saved; its print header and list
    tl::shell::module_query(this, "adoq_jxc_kc_db_mx", !batch);
    for (const char* name : {"adoq_jxc_kc_db_zhu", "ADOQ_jxc_kc_db_select"})
        tl::shell::module_query(this, name, batch, readOnly);
    // the stock count: its lines (batch), its header for printing, its list
    tl::shell::module_query(this, "adoq_jxc_kc_pd_mx", true);
    tl::shell::module_query(this, "adoq_jxc_kc_pd_zhu", batch, readOnly);
    tl::shell::module_query(this, "adoq_jxc_kc_pd_select", batch, readOnly);
    // the size-colour cells of one line of the transfer, the count and the opening stock (batch)
    for (const char* name : {"adoq_jxc_kc_db_cc", "adoq_jxc_kc_pd_cc", "adoq_jxc_kucun_csh_cc"})
        tl::shell::module_query(this, name, true);
}

void register_stock_data_module() {
    tl::shell::register_data_module("TDM_JXC_KC", [](QObject* owner) { return new TDM_JXC_KC(owner); });
}

}  // namespace tl::warehouse
