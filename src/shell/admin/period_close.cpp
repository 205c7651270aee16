/*
 * Asks for a cutoff day and runs a stored procedure with it, one class serving both the close and
 * its reversal. The constant kinds supply the window name, texts and procedure, and the derived
 * class only picks the other kind. Question and result message come from confirm_and_exec.
 */
#include "shell/admin/period_close.h"

#include "platform/db/procedures.h"
#include "platform/ui/chinese_dates.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"

#include <QDateEdit>

namespace tl::shell {

namespace {

// Has to outlive the windows, since kind_ refers to it and holds no copy.
const Tfrm_jiezhang::Kind kClose{"frm_jiezhang", "结帐", "结帐截止日期：", "jxc_jiezhang"};
const Tfrm_jiezhang::Kind kReverse{"frm_jiezhang_fan", "反结帐", "反结帐截止日期：", "jxc_jiezhang_fan"};

}  // namespace

Tfrm_jiezhang::Tfrm_jiezhang(QWidget* owner) : Tfrm_jiezhang(owner, kClose) {}

Tfrm_jiezhang::Tfrm_jiezhang(QWidget* owner, const Kind& kind)
    : EditorDialog(owner, QString::fromLatin1(kind.instanceName), QString::fromUtf8(kind.caption)), kind_(kind) {
    day_ = addField(QString::fromUtf8(kind.dateLabel), new QDateEdit, "dtp_rq");
    day_->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*day_);
    addDefaultButton(QStringLiteral("确定"), "btn_ok", [this] { Action_okExecute(); });
    addCancelButton(QStringLiteral("退出"), "btn_close");
    Action_showExecute();
}

void Tfrm_jiezhang::Action_showExecute() {
    day_->setDate(sys_bit_server_dt ? server_date_minus(DM->adoc_main, "0").date() : local_now().date());
}

void Tfrm_jiezhang::Action_okExecute() {
    // The time is added so that documents stamped during the chosen day fall within it: 31 March
    // 2024 gives "2024-03-31 23:59:59".
    const QString cutoff = day_->date().toString("yyyy-MM-dd") + " 23:59:59";
    confirm_and_exec([&] { tl::db::call(*DM->adoc_main, QString::fromLatin1(kind_.procedure), {cutoff}); });
}

Tfrm_jiezhang_fan::Tfrm_jiezhang_fan(QWidget* owner) : Tfrm_jiezhang(owner, kReverse) {}

}  // namespace tl::shell
