#pragma once
// " BOM管理": the bills of materials with the components of the one clicked; opens the
// editor, deletes a BOM or one component, and as the task editor's BOM picker
// (caller_label "生产任务单") copies the BOM shown into the task.
#include "platform/ui/list_window.h"

#include <QPointer>

class QLineEdit;

namespace tl::planning {

class Tfrm_zl_bom_zhu : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_bom_zhu(QWidget* owner);

    Q_INVOKABLE void Action_showExecute();
    Q_INVOKABLE void Action_selectExecute();
    void Action_okExecute();
    void Action_delExecute();
    QString caller_label;

private:
    void openEditor(const QString& dh);
    void showComponents();

    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* model_;
    QLineEdit* memo_;
    tl::ui::DataGrid* components_;
    int clicked_grid = 0;  // what 删除 deletes: 1 the BOM, 2 the component; 0 nothing
};

extern QPointer<Tfrm_zl_bom_zhu> frm_zl_bom_zhu;

}  // namespace tl::planning
