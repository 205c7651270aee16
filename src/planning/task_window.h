#pragma once
// "生产任务单": the production tasks of every outlet by date kind, finished flag, product,
// summary and variance, the material lines of the one clicked, and the editor's 增加 and
// 修改. Tasks are deleted in the editor.
#include "platform/ui/list_window.h"

#include <QPointer>

namespace tl::planning {

class TaskFilters;

class Tfrm_jxc_scrw_zhu : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_jxc_scrw_zhu(QWidget* owner);
    ~Tfrm_jxc_scrw_zhu() override;

    Q_INVOKABLE void Action_showExecute();
    Q_INVOKABLE void Action_selectExecute();

private:
    void showLines(const QString& dh);
    void openEditor(const QString& dh);

    TaskFilters* filters_;
    tl::ui::DataGrid* lines_;
};

extern QPointer<Tfrm_jxc_scrw_zhu> frm_jxc_scrw_zhu;

}  // namespace tl::planning
