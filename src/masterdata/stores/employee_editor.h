#pragma once
#include "masterdata/kit/record_editor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tl::masterdata {

// "员工编辑": adds and changes one employee. A new employee is offered the code after
// that of the employee added last; a code left empty becomes the name's pinyin
// initials. The outlet, department and "是否有效" stay as chosen from one new
// employee to the next (新增保存).
class Tfrm_zl_yg_edit : public RecordEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_yg_edit(QWidget* owner);

    // Show: the lists of outlets and departments and the employee's fields.
    void Action_showExecute();
    // 保存: checks and stores the employee, refreshes the list and closes.
    void Action_okExecute();
    // 新增保存: as 保存, then goes on with a new employee.
    void Action_addExecute();

private:
    void store();
    void proposeCode();
    QVariant salary(const QVariant& typed);

    QLineEdit* code_;
    QComboBox* outlet_;
    QComboBox* department_;
    QCheckBox* enabled_;
};

extern QPointer<Tfrm_zl_yg_edit> frm_zl_yg_edit;

}  // namespace tl::masterdata
