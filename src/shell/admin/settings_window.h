#pragma once
#include "platform/ui/field_bindings.h"
#include "platform/ui/tool_window.h"

#include <QPointer>

class QLineEdit;

namespace tl::shell {

// "系统设置": the account set's behaviour switches, the one row of sys_set. The running
// program keeps the settings it read at start; a change applies from the next start.
class Tfrm_sys_set : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    explicit Tfrm_sys_set(QWidget* owner);

    // Show: reads the first row of sys_set into the controls.
    void Action_activeExecute();
    // 确定[&O]: writes the controls into that row (a new row when there is none).
    void Action_okExecute();

private:
    QWidget* buildForm();

    tl::ui::FieldBindings bindings_;
    QLineEdit* decimals_;
};

extern QPointer<Tfrm_sys_set> frm_sys_set;

}  // namespace tl::shell
