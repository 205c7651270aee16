#pragma once
// "初始化编辑": the modal entry of opening-stock rows. It opens on one row (or none, for a
// new one), finds goods through its own search pop-up, converts the transaction unit's
// quantity and price to the base unit, and saves any number of rows while it is open:
// the row it was opened on (修改) in place, until another goods item is taken after a
// save; every other save adds a row. 增加 starts the next row, keeping the date,
// warehouse and attribute.
#include "platform/ui/editor_dialog.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tl::ui {
class DataGrid;
}

namespace tl::masterdata {

class Tfrm_csh_kucun_mx : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    // `dh`: the row to change; empty for a new row.
    Tfrm_csh_kucun_mx(QWidget* owner, const QString& dh);

    // The key (orderid) of the row opened or saved last; empty until a save gives it.
    QString current_orderid;
    // True after the last save succeeded.
    bool line_saved = false;
    // The relation of the chosen transaction unit: "固定比例", "浮动比例" or "无比例关系".
    QString jy_hj_kind;
    // The chosen goods' size-colour and batch flags.
    bool goods_bit_cc = false;
    bool goods_bit_ph = false;

    // Show: the combos, then the row of the number into the controls.
    void Action_showExecute();
    // Enter or a double click in 货品录入: the goods found for the typed text, in the pop-up.
    void Action_zl_hp_tishiExecute();
    // The pop-up's current goods into the entry.
    void Action_zl_hp_fillExecute();
    // The transaction unit chosen: its ratio and relation, then the recomputation.
    void combox_jy_hjidChange();
    // The amount and (unless the unit has no ratio) base quantity and price.
    void Action_jisuanExecute();
    // 保存 (BitBtn1).
    void Action_okExecute();
    // 增加 (BitBtn3): the next row.
    void BitBtn3Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildFields();
    void buildSearchPopup();
    void fillGoodsCombos(const QString& hid);
    void readGoodsFlags();
    void loadRow();
    void clearRowValues();
    QString checkedNumber(QLineEdit* edit, const QString& refusal);
    QVariantList saveArguments();

    QLineEdit* search_;
    QLineEdit* goodsName_;
    QLineEdit* model_;
    QDateEdit* date_;
    QComboBox* warehouse_;
    QComboBox* attribute_;
    QComboBox* unit_;
    QComboBox* ratio_;
    QLineEdit* quantity_;
    QLineEdit* price_;
    QLineEdit* baseQuantity_;
    QLineEdit* basePrice_;
    QLineEdit* amount_;
    QLineEdit* batch_;
    QDateEdit* madeOn_;
    QDateEdit* expiresOn_;
    QLabel* number_;      // lb_dh, hidden
    QLabel* goodsCode_;   // lb_h_code, hidden
    QLineEdit* goodsId_;  // Edit_hid, hidden
    QPushButton* add_;
    QPushButton* save_;
    QFrame* popup_;
    tl::ui::DataGrid* popupGrid_;
};

extern QPointer<Tfrm_csh_kucun_mx> frm_csh_kucun_mx;

}  // namespace tl::masterdata
