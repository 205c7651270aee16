#pragma once
// 调价管理 (the dialog): the batch-cost window's current row, read only, and the new batch
// cost, which 保存 gives the current row and 批量保存 every row listed, each through
// pici_tiaojia_pro. 上一条 and 下一条 move the list's cursor. The list is not read again:
// it shows the old costs until 查询. Both changes ask the 修改 right.
#include "platform/ui/editor_dialog.h"
#include "platform/ui/field_bindings.h"

class QLineEdit;
class QPushButton;

namespace tl::db {
class Dataset;
}

namespace tl::reports {

class Tfrm_pici_tiaojia_mx : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    explicit Tfrm_pici_tiaojia_mx(QWidget* owner);

    // 保存: asks, then changes the current row's batch cost; the focus goes on to 下一条.
    void BitBtn1Click();
    // 批量保存: asks, then changes every row's batch cost in one transaction: all of them,
    // or, when one fails, none.
    void BitBtn5Click();
    void BitBtn3Click();  // 上一条
    void BitBtn4Click();  // 下一条

private:
    void addShownField(const QString& label, const QString& field, const QString& objectName);
    // The text of 新成本进价 as a number; after `message` (plain, or titled 提示 as an
    // error when `errorBox`) the action ends when it is not one.
    QString newPrice(const QString& message, bool errorBox);
    void changeCurrentRow(const QString& price);

    tl::db::Dataset& rows_;
    tl::ui::FieldBindings shown_;
    QLineEdit* price_;
    QPushButton* next_;
};

}  // namespace tl::reports
