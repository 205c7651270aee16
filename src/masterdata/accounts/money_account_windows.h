#pragma once
// "收付款账户": the money accounts (zl_zhanghu) and their editor. The balance `je` is
// kept by the server: the list shows it and nothing here writes it.
#include "masterdata/accounts/account_editor_window.h"
#include "masterdata/accounts/account_list_window.h"

#include <QPointer>

namespace tl::masterdata {

class Tfrm_zl_zhanghu : public AccountListWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_zhanghu(QWidget* owner);
};

// "收付款账户编辑": one account; its outlet is required.
class Tfrm_zl_zhanghu_edit : public AccountEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_zhanghu_edit(QWidget* owner);

protected:
    void showRecord(const QVariantMap& row) override;
    void completeValues(QVariantMap& values) override;

private:
    QComboBox* outlet_;
};

extern QPointer<Tfrm_zl_zhanghu> frm_zl_zhanghu;
extern QPointer<Tfrm_zl_zhanghu_edit> frm_zl_zhanghu_edit;

}  // namespace tl::masterdata
