#pragma once
#include "masterdata/kit/record_editor.h"

#include <QPointer>

class QLineEdit;

namespace tl::masterdata {

// "仓库编辑": the name of one warehouse and whether it is in use and the default of
// purchasing and of sales (several may be). A new warehouse starts with all three off.
class Tfrm_zl_ck_edit : public RecordEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_ck_edit(QWidget* owner);

    // Show: the warehouse's name and flags.
    void Action_showExecute();
    // 确定: stores the warehouse (outlet 0), says so, refreshes the list and closes.
    void Action_okExecute();

private:
    QLineEdit* name_;
};

extern QPointer<Tfrm_zl_ck_edit> frm_zl_ck_edit;

}  // namespace tl::masterdata
