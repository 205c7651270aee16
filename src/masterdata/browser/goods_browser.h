#pragma once
// "货品信息", the goods browser through which the document windows put goods on their
// lines: the goods under a category tree and filters, ticked into a chosen list, handed
// to the window that opened it (goods_picker.h) by a double click (one goods) or by
// 确定 (the chosen list). It also adds, changes and deletes goods, prints and exports
// the list and has its own column layout, which serves both of its grids.
#include "masterdata/kit/master_list_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace tl::masterdata {

class Tfrm_zl_hp_return : public MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_hp_return(QWidget* owner);

    // The label of the window that opened the browser last: the picks go to its opener.
    QString caller_label;

    tl::ui::DataGrid* chosenGrid() const { return chosen_; }

    // Show and refresh (also after the column-layout dialog's save): the tree, the
    // filter lists, the query, the template, the rights and an empty chosen list.
    Q_INVOKABLE void Action_showExecute();
    // 查询[&S]: the goods that pass the filters, by code, ticks cleared.
    void Action_selectExecute();
    // 重录[&Q]: empties the filters; the list stays.
    void Action_chongluExecute();
    // The chosen list emptied (on every show).
    void Action_ch_selectExecute();
    // Appends every ticked goods of the result list to the chosen list (unticked there);
    // the ticks stay, so choosing again appends them again.
    void Action_ch_xuanExecute();
    // Removes the ticked rows of the chosen list.
    void Action_ch_fanExecute();
    // 确定: hands the chosen list, from its first row, to the opener; closes once delivered.
    void Action_ch_okExecute();
    // 增加 / 修改: the quick editor "货品编辑" on a new goods / the current one.
    void Action_addExecute();
    void Action_editExecute();
    // 删除: the current goods, unless a stock row or document line uses it.
    void Action_delExecute();
    // The rights of the signed-in role on 查询, 导出, 打印 and 设计.
    void Action_qx_caozuoExecute();
    // A double click on a goods: hands it to the opener; closes once delivered.
    void DBGridEh1DblClick();
    // A category node chosen: that category and those below it.
    void TreeView1Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    QWidget* buildFilters();
    QWidget* buildChosenList();
    void layOut();
    // The chosen grid takes the layout file too, but only when it exists.
    void applyChosenLayout();

    QTreeWidget* tree_;
    QComboBox* kind_;
    QComboBox* brand_;
    QLineEdit* code_;
    QLineEdit* name_;
    QComboBox* notStocked_;
    QLineEdit* supplier_;
    QLineEdit* model_;
    QLineEdit* memo_;
    QComboBox* enabled_;
    tl::ui::DataGrid* chosen_;
};

extern QPointer<Tfrm_zl_hp_return> frm_zl_hp_return;

}  // namespace tl::masterdata
