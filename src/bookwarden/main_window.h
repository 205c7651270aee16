#pragma once
#include <QMainWindow>

class QLabel;

namespace tl::bookwarden {

// 澜石系列软件【系统设置】: the menus of the administration program; every window it
// opens is a modal dialog.
class TFrm_bookwarden : public QMainWindow {
    Q_OBJECT
public:
    TFrm_bookwarden();
    void Action_setupExecute();  // 帐套设置
    void N22Click();             // 服务器设置
    void N11Click();             // 数据备份
    void A1Click();              // 关于
    // No menu item, button or key reaches these; they stay disabled.
    void Action_caozuoExecute();    // 操作员维护
    void Action_quanxianExecute();  // 权限设置
    void Action_qingchuExecute();   // 清除业务数据
    void Action_jiezhuanExecute();  // 经营期末结转

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void add_unreached(const QString& name, const QString& caption, void (TFrm_bookwarden::*handler)());
    QAction* add_item(QMenu* menu, const QString& name, const QString& caption, void (TFrm_bookwarden::*handler)());
    QLabel* panel0_;
};

}  // namespace tl::bookwarden
