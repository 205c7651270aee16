#pragma once
// "辅助业务科目": the fixed set of auxiliary business items (zl_qt_km), each tied to an
// account subject; rows are only changed, never added or deleted.
#include "masterdata/accounts/account_editor_window.h"
#include "masterdata/accounts/account_list_window.h"

#include <QPointer>

class QLineEdit;

namespace tl::masterdata {

class FlagChoice;

class Tfrm_zl_qt_km : public AccountListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qt_km(QWidget* owner);
};

// "辅助业务科目编辑": one item's name, subject and state; a save stamps it with the
// operator's outlet.
class Tfrm_zl_qt_km_edit : public AccountEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_qt_km_edit(QWidget* owner);

protected:
    void showRecord(const QVariantMap& row) override;
    void completeValues(QVariantMap& values) override;

private:
    QLineEdit* kind_;
    FlagChoice* state_;
};

extern QPointer<Tfrm_zl_qt_km> frm_zl_qt_km;
extern QPointer<Tfrm_zl_qt_km_edit> frm_zl_qt_km_edit;

}  // namespace tl::masterdata
