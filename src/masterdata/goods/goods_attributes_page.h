#pragma once
#include <QWidget>

namespace tl::ui {
class DataGrid;
}

namespace tl::masterdata {

// The page "辅助属性" of the goods editor: every enabled attribute beside the attributes
// the goods allows. The operator ticks rows (the tick is kept in the row's own table)
// and moves the ticked ones across: an attribute is held once per goods, with its flags
// copied from the attribute.
class GoodsAttributesPage : public QWidget {
    Q_OBJECT
public:
    explicit GoodsAttributesPage(QWidget* parent = nullptr);

    void setGoodsId(qint64 goodsId) { goodsId_ = goodsId; }
    // "全部辅助属性": every enabled attribute.
    void Action_hk1_showExecute();
    // "本货品辅助属性": the goods' attributes.
    void Action_hp_hk_showExecute();
    // Add: every ticked attribute to the goods, in one transaction.
    void SpeedButton2Click();
    // Remove: every ticked attribute of the goods, in one transaction.
    void SpeedButton1Click();

private:
    void showBoth();

    qint64 goodsId_ = 0;
    tl::ui::DataGrid* all_;
    tl::ui::DataGrid* goods_;
};

}  // namespace tl::masterdata
