#pragma once
#include "masterdata/goods/goods_queries.h"
#include "masterdata/kit/master_list_window.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QTreeWidget;

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

// "货品资料": the goods items under the category tree, narrowed by the filters; the
// goods editor adds and changes them; the list prints itself, one barcode label per
// goods listed, or one label per colour and size of each size-colour goods listed.
class Tfrm_zl_hp : public MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_hp(QWidget* owner);

    QTreeWidget* tree() const { return tree_; }
    // What the filters ask for. The 类别 text narrows the list only when the part before
    // its first "-" is a category's code; any other text asks for no category.
    GoodsFilter filter() const;
    tl::report::Report* labelReport() const { return labels_; }
    tl::report::Report* sizeColourReport() const { return sizeColourLabels_; }

public slots:
    // Show and refresh (also after the column-layout dialog has saved): the tree, the
    // category and brand lists, the query, the barcode template, the rights.
    void Action_showExecute();

public:
    // 查询 (and the goods editor after a save): the list by the filters.
    void Action_selectExecute();
    // 重录: empties every filter without querying.
    void Action_chongluExecute();
    void Action_addExecute();
    void Action_editExecute();
    void Action_delExecute();
    // The size-colour labels of the goods the filters ask for, into DM_ZL.adoq_zl_hp_print.
    void Action_cc_tiaomaExecute();

private:
    enum class ReportRun { Print, Preview, Design };

    void buildActions();
    void buildFilters();
    void buildBody();
    void categorySelected();
    void openEditor(qint64 goodsId);
    void runReport(tl::report::Report& report, tl::db::Dataset* rows, ReportRun run);
    void runLabels(ReportRun run);
    void runSizeColourLabels(ReportRun run);

    QTreeWidget* tree_;
    QComboBox* kind_;
    QComboBox* brand_;
    QLineEdit* code_;
    QLineEdit* name_;
    QComboBox* rule_;
    QLineEdit* supplier_;
    QLineEdit* model_;
    QLineEdit* memo_;
    QComboBox* valid_;
    tl::report::Report* labels_;
    tl::report::Report* sizeColourLabels_;
};

extern QPointer<Tfrm_zl_hp> frm_zl_hp;

}  // namespace tl::masterdata
