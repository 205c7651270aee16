#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tl::ui {
class DataGrid;
}

namespace tl::masterdata {

// The page "多计量单位" of the goods editor: the alternative units of the goods the
// editor was opened for. A unit is stored through the procedure zl_hp_hj_save (a unit
// the goods has already is changed) and removed through zl_hp_hj_del; a goods not yet
// saved has none.
class GoodsUnitsPage : public QWidget {
    Q_OBJECT
public:
    explicit GoodsUnitsPage(QWidget* parent = nullptr);

    void setGoodsId(qint64 goodsId) { goodsId_ = goodsId; }
    // The unit list, from every unit of measure.
    void fillUnitList();
    // Reads the goods' units and locks the unit controls until a row or 增改 opens them.
    void Action_hj_showExecute();
    // A unit row: its values into the controls, ready to be changed and saved again.
    void DBGridEh1CellClick();
    // 增改计量单位: the controls for a new unit.
    void Button1Click();
    // 保存计量单位.
    void Button3Click();
    // 删除计量单位: the current unit, after a question.
    void Button2Click();

private:
    void setEditing(bool on);

    qint64 goodsId_ = 0;
    tl::ui::DataGrid* grid_;
    QComboBox* unit_;
    QLineEdit* ratio_;
    QCheckBox* enabled_;
    QCheckBox* purchaseDefault_;
    QCheckBox* salesDefault_;
    QCheckBox* stockDefault_;
    QComboBox* mode_;
    QPushButton* addButton_;
    QPushButton* saveButton_;
};

}  // namespace tl::masterdata
