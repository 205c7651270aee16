#pragma once
// "生产任务单选择": the production tasks of every outlet, the material lines of the one
// clicked with a tick each, and the chosen lines below; 确定 hands the chosen lines to
// the document window named by caller_label (the material issue or return).
#include "platform/ui/list_window.h"

#include <QPointer>

namespace tl::planning {

class TaskFilters;

class Tfrm_jxc_scrw_tishi : public tl::ui::ListWindow {
    Q_OBJECT
    Q_PROPERTY(QString caller_label MEMBER caller_label)
public:
    explicit Tfrm_jxc_scrw_tishi(QWidget* owner);
    ~Tfrm_jxc_scrw_tishi() override;

    Q_INVOKABLE void Action_showExecute();
    void Action_select_zhuExecute();
    void Action_xuanExecute();
    void Action_delExecute();
    void Action_tishi_okExecute();
    QString caller_label;

private:
    void showLines();

    TaskFilters* filters_;
    tl::ui::DataGrid* lines_;
    tl::ui::DataGrid* chosen_;
};

extern QPointer<Tfrm_jxc_scrw_tishi> frm_jxc_scrw_tishi;

}  // namespace tl::planning
