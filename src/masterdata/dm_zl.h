#pragma once
// The master-data module: one query per master list, which the windows of the master
// lists (and a few others) fill with their own SQL each time. All run on DM's
// account-set connection.
#include "platform/db/dataset.h"

#include <QObject>

namespace tl::masterdata {

using tl::db::Dataset;

class TDM_ZL : public QObject {
    Q_OBJECT
public:
    explicit TDM_ZL(QObject* owner);
    ~TDM_ZL() override;

    Dataset* adoq_zl_bumen;
    Dataset* ADOQ_zl_yg;
    Dataset* adoq_zl_h_jldw;
    Dataset* adoq_zl_hk;
    Dataset* adoq_zl_h_kind;
    Dataset* adoq_zl_h_pinpai;
    Dataset* adoq_zl_hp;
    Dataset* adoq_zl_h_km;
    Dataset* adoq_zl_hp_edit;
    Dataset* adoq_zl_qy;
    Dataset* adoq_zl_qy_gys;
    Dataset* adoq_zl_qy_kehu;
    Dataset* adoq_zl_zhanghu;
    Dataset* adoq_zl_fangshi;
    Dataset* adoq_zl_shzhi;
    Dataset* adoq_zl_ck;
    Dataset* adoq_zl_tv;
    Dataset* adoq_zl_qt_km;
    Dataset* adoq_zl_hp_return;     // batch: the goods browser's results, read by document windows
    Dataset* adoq_zl_hp_return_edit;
    Dataset* adoq_zl_hj;            // batch: units of one goods item
    Dataset* adoq_zl_hk1;
    Dataset* adoq_zl_hp_hk;
    Dataset* adoq_zl_wdck;          // batch
    Dataset* adoq_zl_color;
    Dataset* adoq_zl_chima;
    Dataset* adoq_zl_chimazu;
    Dataset* adoq_zl_colorzu;
    Dataset* adoq_zl_zucm;
    Dataset* adoq_zl_zuco;
    Dataset* adoq_zl_hp_print;
    Dataset* adoq_zl_hp_return_ok;  // batch: the goods browser's chosen goods, read by document windows
    Dataset* adoq_zl_churu;
    Dataset* adoq_zl_qtkx;

private:
    Dataset* query(const char* name);
};

// The one instance, created at start-up third (after the main window and DM).
extern TDM_ZL* DM_ZL;

}  // namespace tl::masterdata
