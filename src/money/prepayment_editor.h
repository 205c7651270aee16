#pragma once
// The editor of one prepayment or advance ("采购预付编辑", "预收管理编辑"): a modal dialog
// that enters a new document or changes, saves and approves the one it was opened on.
#include "money/prepayment_kind.h"
#include "platform/ui/editor_dialog.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tl::money {

class PrepaymentEditor : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    // `dh` empty: a new document. `changed` runs after every successful save and approval.
    PrepaymentEditor(QWidget* owner, const PrepaymentKind& kind, const QString& dh, std::function<void()> changed);

    // 确定: checks the fields, numbers a new document and writes it, in one transaction.
    void Action_saveExecute();
    // 审核: approves the saved document after asking.
    void Action_enExecute();

private:
    void buildFields();
    void Action_showExecute();
    void showApproved(bool approved);
    // The document's time: the stored one of a saved document, else the server's clock
    // or the picker's date with the local time of day.
    QString documentTime() const;
    void say(const QString& text);

    const PrepaymentKind& kind_;
    std::function<void()> changed_;
    QComboBox* partner_;
    QComboBox* account_;
    QComboBox* method_;
    QLineEdit* amount_;
    QLineEdit* month_;
    QLineEdit* summary_;
    QLineEdit* number_;
    QDateEdit* date_;
    QPushButton* save_;
    QPushButton* approve_;
};

}  // namespace tl::money
