#pragma once
// "颜色尺码库存": the stock of one goods item by warehouse, attribute and colour, one column
// per size with its sum below, opened by a double click on a stock report's row, whose
// goods code and warehouse it shows.
#include <QDialog>
#include <QPointer>

namespace tl::ui {
class DataGrid;
}

namespace tl::sizecolour {

class Tfrm_jxc_cc_kcsl_one : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_jxc_cc_kcsl_one(QWidget* owner);

    QString target_h_code;
    QString target_ck_name;  // empty: every warehouse

    void Action_showExecute();
    void Action_col_showExecute();
    void N1Click();  // 导出

private:
    tl::ui::DataGrid* grid_;
};

extern QPointer<Tfrm_jxc_cc_kcsl_one> frm_jxc_cc_kcsl_one;

// Opened from a report window: the code and warehouse of its grid's current row; nothing
// for a row without a goods code.
void register_one_item_stock();

}  // namespace tl::sizecolour
