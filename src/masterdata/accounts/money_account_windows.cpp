/*
 * Describes the money account list and builds its editor on the shared bases. The list joins each
 * account with its subject, its outlet and the sum of its movements through today. The editor
 * shows the outlet by its caption, and completeValues turns that caption back into wid before the
 * write. The two windows reach each other through the global pointers: the list opens the editor
 * through one, and a save has the list read again through the other.
 */
#include "masterdata/accounts/money_account_windows.h"

#include "masterdata/accounts/account_balances.h"
#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/dm_zl.h"
#include "masterdata/kit/picker_combo.h"
#include "masterdata/kit/record_opener.h"
#include "shell/class_pub.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

// A QPointer turns null when its window is destroyed, so the null test in the editor's callback is
// enough to skip a list that is gone.
QPointer<Tfrm_zl_zhanghu> frm_zl_zhanghu;
QPointer<Tfrm_zl_zhanghu_edit> frm_zl_zhanghu_edit;

namespace {

const AccountListKind& money_accounts() {
    static const AccountListKind k = [] {
        AccountListKind a;
        a.table = "zl_zhanghu";
        a.windowName = "frm_zl_zhanghu";
        a.caption = QStringLiteral("收付款账户");
        a.query = [] { return DM_ZL->adoq_zl_zhanghu; };
        // 余额 is the balance at the end of today, as the account balances report gives it
        // (the day is a parameter: the statement is the same on any day).
        const auto today = [] { return account_balance_sums(QDate::currentDate()); };
        // The left joins keep an account whose subject, outlet or movements are missing; one
        // without movements has no row in S, and coalesce shows its balance as 0.
        a.sql = "select Z.*,K.caption kmName,W.name wd,coalesce(S.je_yu,0) je_yu from zl_zhanghu Z "
                " LEFT OUTER JOIN czl_km K ON Z.kmid=K.autoid "
                " LEFT OUTER JOIN csys_wd W ON Z.wid=W.autoid "
                " LEFT OUTER JOIN (" +
                today().sql + ") S ON S.zhid=Z.autoid";
        // The statement's one placeholder is the end of the day inside the balance sums, as no
        // outlet code is passed; a further placeholder in the text would need its value here, in
        // the same order.
        a.params = [today] { return today().params; };
        a.columns = {typed_column("name", QStringLiteral("账户名称")),
                     typed_column("kind", QStringLiteral("类别"), 90),
                     typed_column("bank", QStringLiteral("银行名称")),
                     typed_column("bankno", QStringLiteral("银行账号")),
                     shown_column("je_yu", QStringLiteral("余额"), 90),
                     shown_column("wd", QStringLiteral("分支机构"), 120),
                     hidden_column("autoid", "autoid"),
                     hidden_column("kmname", QStringLiteral("会计科目"))};
        a.openEditor = [](QWidget* owner, qint64 id) { open_record_editor(frm_zl_zhanghu_edit, owner, id); };
        return a;
    }();
    return k;
}

}  // namespace

Tfrm_zl_zhanghu::Tfrm_zl_zhanghu(QWidget* owner) : AccountListWindow(owner, money_accounts()) {}

Tfrm_zl_zhanghu_edit::Tfrm_zl_zhanghu_edit(QWidget* owner)
    : AccountEditorWindow(owner, "frm_zl_zhanghu_edit", QStringLiteral("收付款账户编辑"), "zl_zhanghu", {380, 330}, [] {
          if (frm_zl_zhanghu) frm_zl_zhanghu->Action_activeExecute();
      }) {
    addField(QStringLiteral("账户名称："), new QLineEdit, "edit_name", "name")->setMaxLength(50);
    outlet_ = addPicker(QStringLiteral("分支机构："), "combox_wid");
    auto* kind = addField(QStringLiteral("类别："), new QComboBox, "combox_kind", "kind");
    kind->setEditable(true);
    kind->addItems({QStringLiteral("现金类"), QStringLiteral("银行存款类"), QStringLiteral("其他")});
    addSubjectField(false);
    addField(QStringLiteral("银行账户："), new QLineEdit, "edit_bankno", "bankno")->setMaxLength(50);
    addField(QStringLiteral("银行名称："), new QLineEdit, "edit_bank", "bank")->setMaxLength(100);
    addWide(new QCheckBox(QStringLiteral("有效")), "cb_bit_en", "bit_en");
    addWide(new QCheckBox(QStringLiteral("现款结算默认")), "cb_bit_mrxk", "bit_mrxk");
    addSaveAndCancel();
}

void Tfrm_zl_zhanghu_edit::showRecord(const QVariantMap& row) {
    tl::shell::fill_combo(*outlet_, "select caption as name from csys_wd where bit_en=1 order by code asc");
    // The list offers enabled outlets, but the account's own outlet is looked up without that
    // test, so the caption of a disabled one is still found.
    outlet_->setCurrentText(
        tl::shell::query_value("select caption as zhi from csys_wd where autoid=?", {row.value("wid", 0)}));
}

void Tfrm_zl_zhanghu_edit::completeValues(QVariantMap& values) {
    const QString wid =
        tl::shell::query_value("select autoid as zhi from csys_wd where caption=?", {picked_text(*outlet_)});
    // Without this test the empty text would convert to 0 and the account would be written with
    // wid 0.
    if (wid.isEmpty()) refuse(QStringLiteral("请选择分支结构！"));
    values.insert("wid", wid.toLongLong());
}

}  // namespace tl::masterdata
