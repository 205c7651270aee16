#pragma once
// "税率设置": the invoice tax rates (zl_tv) that purchase (进项) and sales (销项)
// documents offer, and their editor.
#include "masterdata/accounts/account_editor_window.h"
#include "masterdata/accounts/account_list_window.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;

namespace tl::masterdata {

class FlagChoice;

class Tfrm_zl_tv : public AccountListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_tv(QWidget* owner);
};

// "税率编辑": one rate; a save stamps it with the operator's outlet.
class Tfrm_zl_tv_edit : public AccountEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_tv_edit(QWidget* owner);

protected:
    void showRecord(const QVariantMap& row) override;
    void completeValues(QVariantMap& values) override;
    void write(const QVariantMap& values) override;

private:
    QLineEdit* rate_;
    FlagChoice* side_;
    FlagChoice* state_;
};

extern QPointer<Tfrm_zl_tv> frm_zl_tv;
extern QPointer<Tfrm_zl_tv_edit> frm_zl_tv_edit;

}  // namespace tl::masterdata
