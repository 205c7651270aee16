#pragma once
#include "masterdata/kit/record_editor.h"

#include <QPointer>

class QComboBox;

namespace tl::masterdata {

// "存货核算编辑": names a stock account class and picks its six subjects from the
// enabled accounting subjects (czl_km) by their full name.
class Tfrm_zl_h_km_edit : public RecordEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_h_km_edit(QWidget* owner);

    // Show: fills the subject lists and shows the class's name and subjects.
    void Action_showExecute();
    // 保存: stores the name and the subjects (0 for a name that is no subject); the editor
    // stays open and the list reads its rows again.
    void Action_saveExecute();

private:
    struct Subject {
        const char* column;  // kmid_ru, ...
        QComboBox* box;
    };
    QComboBox* name_;
    QVector<Subject> subjects_;
};

extern QPointer<Tfrm_zl_h_km_edit> frm_zl_h_km_edit;

}  // namespace tl::masterdata
