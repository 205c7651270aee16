#pragma once
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLineEdit;

namespace tl::shell {

// The sign-in dialog: picks the account set, reconnects to it, checks the operator and
// fills the sign-in context. Cancelling ends the program.
class Tfrm_denglu : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_denglu(QWidget* parent = nullptr);

    // 确定: the sign-in. A refusal says why and leaves the dialog open.
    void Action_okExecute();
    // 取消 and Esc: the program ends.
    void Action_canelExecute();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fill_account_sets();
    void sign_in_to(const QString& account_set);

    QComboBox* combox_dbname_;
    QLineEdit* Edit_usercode_;
    QLineEdit* Edit_password_;
    QString db_name_;
};

extern QPointer<Tfrm_denglu> frm_denglu;

// True when an enabled operator with that code has that password. A matching hash of an
// earlier scheme or cost is replaced by a current one.
bool operator_password_ok(const QString& usercode, const QString& password);

}  // namespace tl::shell
