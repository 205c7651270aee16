#pragma once
// "存货初始化": the opening-stock rows of every outlet, narrowed by six filters, printed,
// exported and deleted here; the entry dialog Tfrm_csh_kucun_mx adds and changes them.
#include "masterdata/kit/master_list_window.h"
#include "masterdata/openings/opening_stock_query.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

class Tfrm_csh_kucun_zhu : public MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_csh_kucun_zhu(QWidget* owner);

    // adoq_jxc_kucun_csh: the rows shown (the S/N dialog reads the current one).
    tl::db::Dataset& query() const { return *query_; }
    OpeningStockFilter filter() const;

    // The number of the row the entry dialog opens with; empty for a new row.
    QString current_dh;

public slots:
    // Show and refresh (also after the column-layout dialog has saved): the filter
    // combos, the query, the print template, the rights.
    void Action_showExecute();

public:
    // The filter combos: the outlet's warehouses, the attributes, the categories.
    void Action_show_fillExecute();
    // 查询: the rows by the filters, with the layout file applied.
    void Action_selectExecute();
    // 清空: empties the six filters.
    void Action_chongExecute();
    // 增加: the entry dialog for a new row, once the recent S/N lines are in order.
    void Action_addExecute();
    // 修改 and double click: the entry dialog for the current row.
    void Action_editExecute();
    // 删除 (ToolButton3): the current row, after the question.
    void ToolButton3Click();
    // S/N码: the S/N dialog of the current row, for S/N goods.
    void Action_xlhExecute();
    // The rights of the signed-in role.
    void Action_qx_caozuoExecute();

private:
    void buildActions();
    void buildFilters();
    void openEntry();

    tl::db::Dataset* query_;
    QComboBox* warehouse_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* other_;
    QComboBox* category_;
    QComboBox* attribute_;
};

extern QPointer<Tfrm_csh_kucun_zhu> frm_csh_kucun_zhu;

void register_opening_stock_windows();

}  // namespace tl::masterdata
