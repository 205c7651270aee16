#pragma once
#include "platform/ui/mdi_host.h"

#include <QPointer>

class QLabel;
class QLineEdit;

namespace tl::shell {

// "修改密码": the signed-in operator changes the own password, proving the old one
// first. The new password is stored as its salted hash; the sign-in context stays.
class Tfrm_csys_up_pass : public tl::ui::MdiChildWindow {
    Q_OBJECT
public:
    explicit Tfrm_csys_up_pass(QWidget* owner);

    // 确定: checks the old password, the confirmation and the new one, then stores it.
    void Action_okExecute();

private:
    QLineEdit* masked(const char* objectName);
    [[noreturn]] static void refuse(const QString& text);

    QLabel* username_;
    QLineEdit* old_;
    QLineEdit* new_;
    QLineEdit* confirm_;
};

extern QPointer<Tfrm_csys_up_pass> frm_csys_up_pass;

}  // namespace tl::shell
