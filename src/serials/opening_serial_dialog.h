#pragma once
// "初始库存S/N": the S/N numbers of the opening-stock row current in 存货初始化. Opening
// prepares the row's rows; 保存 writes them and, when as many are filled as the row's
// quantity, has the server validate them and book them into stock
// (jxc_kucun_csh_xlh_en). Closing leaves the rows as they are.
#include <QDialog>

class QLabel;

namespace tl::masterdata {
class Tfrm_csh_kucun_zhu;
}

namespace tl::serials {

class SerialRows;

class Tfrm_csh_kucun_xlh : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_csh_kucun_xlh(tl::masterdata::Tfrm_csh_kucun_zhu& owner);

    void Action_showExecute();
    void Action_saveExecute();
    void Button3Click();  // 删除

private:
    QString dh_;
    qint64 mxid_ = 0;
    double quantity_ = 0;
    SerialRows* rows_;
    QLabel* number_;
    QLabel* goods_;
    QLabel* quantityLabel_;
    tl::masterdata::Tfrm_csh_kucun_zhu& owner_;
};

void register_opening_serial_dialog();

}  // namespace tl::serials
