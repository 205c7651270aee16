#include "masterdata/accounts/tax_rate_windows.h"

#include "masterdata/accounts/flag_choice.h"
#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/dm_zl.h"
#include "masterdata/kit/record_opener.h"
#include "platform/db/value_text.h"
#include "shell/sign_in_context.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tl::masterdata {

QPointer<Tfrm_zl_tv> frm_zl_tv;
QPointer<Tfrm_zl_tv_edit> frm_zl_tv_edit;

namespace {

const AccountListKind& tax_rates() {
    static const AccountListKind k = [] {
        AccountListKind t;
        t.table = "zl_tv";
        t.windowName = "frm_zl_tv";
        t.caption = QStringLiteral("税率设置");
        t.query = [] { return DM_ZL->adoq_zl_tv; };
        t.sql = "select Z.*,K.caption kmName from zl_tv Z  LEFT OUTER JOIN czl_km K ON Z.kmid=K.autoid";
        t.columns = {typed_column("t_name", QStringLiteral("税率名称")),
                     typed_column("t_lv", QStringLiteral("税率"), 90), hidden_column("autoid", "autoid"),
                     hidden_column("kmname", QStringLiteral("会计科目"))};
        t.openEditor = [](QWidget* owner, qint64 id) { open_record_editor(frm_zl_tv_edit, owner, id); };
        return t;
    }();
    return k;
}

}  // namespace

Tfrm_zl_tv::Tfrm_zl_tv(QWidget* owner) : AccountListWindow(owner, tax_rates()) {}

Tfrm_zl_tv_edit::Tfrm_zl_tv_edit(QWidget* owner)
    : AccountEditorWindow(owner, "frm_zl_tv_edit", QStringLiteral("税率编辑"), "zl_tv", {360, 320}, [] {
          if (frm_zl_tv) frm_zl_tv->Action_activeExecute();
      }) {
    addField(QStringLiteral("税率名称："), new QLineEdit, "edit_t_name", "t_name")->setMaxLength(50);
    rate_ = addField(QStringLiteral("税率："), new QLineEdit, "edit_t_lv");
    side_ = new FlagChoice(QStringLiteral("进项或销项"), QStringLiteral("进项"), QStringLiteral("销项"), "rg_bit_ru");
    addWide(side_, side_->objectName());
    addField(QStringLiteral("默认显示："), new QCheckBox, "cb_bit_moren", "bit_moren");
    state_ = new FlagChoice(QStringLiteral("是否使用"), QStringLiteral("使用"), QStringLiteral("停用"), "rg_bit_en");
    addWide(state_, state_->objectName());
    addSubjectField(false);
    addSaveAndCancel();
}

void Tfrm_zl_tv_edit::showRecord(const QVariantMap& row) {
    rate_->setText(tl::db::valueText(row.value("t_lv")));
    side_->setValue(row.value("bit_ru"));
    state_->setValue(row.value("bit_en"));
}

// The rate is a number on either engine (one of them would store any text), and a fraction:
// documents compute tax as amount × rate, so 13 typed for 13 % would tax a hundredfold.
void Tfrm_zl_tv_edit::completeValues(QVariantMap& values) {
    bool number = false;
    const double rate = rate_->text().trimmed().toDouble(&number);
    if (!number) refuse(QStringLiteral("税率必须是数字！"));
    if (rate < 0 || rate >= 1) refuse(QStringLiteral("税率请录入0到1之间的小数，如13%录入0.13！"));
    values.insert("t_lv", rate);
    values.insert("bit_ru", side_->value());
    values.insert("bit_en", state_->value());
    values.insert("wid", tl::shell::cur_wid.toLongLong());
}

}  // namespace tl::masterdata
