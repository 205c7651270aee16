#pragma once
#include <QDialog>

namespace tl::bookwarden {

// 关于...: 确定 closes it; "查看最终用户许可协议" shows the licence agreement.
class TFrm_system_About : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_system_About(QWidget* owner = nullptr);
    void SpeedButton2Click();
};

}  // namespace tl::bookwarden
