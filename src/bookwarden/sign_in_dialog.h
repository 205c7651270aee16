#pragma once
#include <QDialog>

class QLineEdit;

namespace tl::bookwarden {

// The administrator's sign-in: the typed login and password must be those of
// config.ini exactly (case and blanks count). 取消 ends the program.
class TFrm_system_Denglu : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_system_Denglu(QWidget* owner = nullptr);
    void BitBtn_okClick();
    void Button1Click();  // 联机设置

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* user_;
    QLineEdit* pass_;
};

}  // namespace tl::bookwarden
