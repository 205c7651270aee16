/*
 * Creates the datasets of the master lists and publishes the module through DM_ZL. The constructor
 * names each dataset after its member and puts them all on DM's main connection, so DM must exist
 * before this module does. SQL comes later, from the code that opens them.
 */
#include "masterdata/dm_zl.h"

#include "shell/dm.h"

namespace tl::masterdata {

TDM_ZL* DM_ZL = nullptr;

TDM_ZL::TDM_ZL(QObject* owner) : QObject(owner) {
    setObjectName("DM_ZL");
    DM_ZL = this;
    adoq_zl_bumen = query("adoq_zl_bumen");
    ADOQ_zl_yg = query("ADOQ_zl_yg");
    adoq_zl_h_jldw = query("adoq_zl_h_jldw");
    adoq_zl_hk = query("adoq_zl_hk");
    adoq_zl_h_kind = query("adoq_zl_h_kind");
    adoq_zl_h_pinpai = query("adoq_zl_h_pinpai");
    adoq_zl_hp = query("adoq_zl_hp");
    adoq_zl_h_km = query("adoq_zl_h_km");
    adoq_zl_hp_edit = query("adoq_zl_hp_edit");
    adoq_zl_qy = query("adoq_zl_qy");
    adoq_zl_qy_gys = query("adoq_zl_qy_gys");
    adoq_zl_qy_kehu = query("adoq_zl_qy_kehu");
    adoq_zl_zhanghu = query("adoq_zl_zhanghu");
    adoq_zl_fangshi = query("adoq_zl_fangshi");
    adoq_zl_shzhi = query("adoq_zl_shzhi");
    adoq_zl_ck = query("adoq_zl_ck");
    adoq_zl_tv = query("adoq_zl_tv");
    adoq_zl_qt_km = query("adoq_zl_qt_km");
    adoq_zl_hp_return = query("adoq_zl_hp_return");
    adoq_zl_hp_return_edit = query("adoq_zl_hp_return_edit");
    adoq_zl_hj = query("adoq_zl_hj");
    adoq_zl_hk1 = query("adoq_zl_hk1");
    adoq_zl_hp_hk = query("adoq_zl_hp_hk");
    adoq_zl_wdck = query("adoq_zl_wdck");
    adoq_zl_color = query("adoq_zl_color");
    adoq_zl_chima = query("adoq_zl_chima");
    adoq_zl_chimazu = query("adoq_zl_chimazu");
    adoq_zl_colorzu = query("adoq_zl_colorzu");
    adoq_zl_zucm = query("adoq_zl_zucm");
    adoq_zl_zuco = query("adoq_zl_zuco");
    adoq_zl_hp_print = query("adoq_zl_hp_print");
    adoq_zl_hp_return_ok = query("adoq_zl_hp_return_ok");
    adoq_zl_churu = query("adoq_zl_churu");
    adoq_zl_qtkx = query("adoq_zl_qtkx");
    // These four are switched to optimistic batch mode together; the others keep the dataset's
    // default mode.
    for (Dataset* batch : {adoq_zl_hp_return, adoq_zl_hj, adoq_zl_wdck, adoq_zl_hp_return_ok})
        batch->setBatchOptimistic(true);
}

TDM_ZL::~TDM_ZL() {
    // The global is cleared only if it still points here, so destroying an older instance leaves a
    // newer one published.
    if (DM_ZL == this) DM_ZL = nullptr;
}

// The module is the Qt parent of each dataset and deletes it with itself; no member needs deleting
// by hand.
Dataset* TDM_ZL::query(const char* name) {
    auto* ds = new Dataset(tl::shell::DM->adoc_main, this);
    ds->setObjectName(name);
    return ds;
}

}  // namespace tl::masterdata
