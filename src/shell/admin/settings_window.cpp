/*
 * Builds a form of check boxes plus one number field and moves their values to and from the
 * sys_set row through bindings_. Building the form binds each control to a field name, the first
 * show opens the dataset and loads the controls, and 确定 stores them back through the same dataset.
 */
#include "shell/admin/settings_window.h"

#include "platform/ui/first_show.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace tl::shell {

QPointer<Tfrm_sys_set> frm_sys_set;

namespace {

// The field serves both as the column name for the binding and as the tail of the object name, so
// "bit_1" gives "DBCheckBox_bit_1".
struct Switch {
    const char* field;
    const char* caption;
    bool shown;
};

// In the order of the form; the hidden ones keep their stored value.
const Switch kSwitches[] = {
    {"bit_server_dt", "使用服务器日期", true},
    {"bit_autopz", "是否自动生成凭证", false},
    {"rep_jd", "按正负数显示财务数据（不打勾则按借贷方）", false},
    {"bit_ls_jia", "销售低于限价无法审核", true},
    {"bit_k_je", "客户余额不足无法审核", true},
    {"bit_1", "是否审核同时保存数据", true},
    {"bit_2", "报表中显示行颜色", true},
    {"bit_3", "开单显示列设置和公式", true},
    {"bit_4", "自动清除60日前系统日志", true},
    {"bit_ddw", "是否使用多计量单位", true},
    {"bit_hk", "是否使用辅助属性", true},
};

}  // namespace

Tfrm_sys_set::Tfrm_sys_set(QWidget* owner)
    : ToolWindow(owner, QStringLiteral("frm_sys_set"), QStringLiteral("系统设置"), {420, 440}) {
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    actions()->add("Action_refresh", QStringLiteral("刷新[R]"), [this] { update(); });
    actions()->add("Action_ok", QStringLiteral("确定[&O]"), [this] { Action_okExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    addToBody(buildForm(), 1);
}

QWidget* Tfrm_sys_set::buildForm() {
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    for (const Switch& s : kSwitches) {
        auto* box = new QCheckBox(QString::fromUtf8(s.caption), form);
        box->setObjectName(QStringLiteral("DBCheckBox_") + s.field);
        box->setVisible(s.shown);
        if (s.shown) layout->addRow(box);
        // Hidden boxes are bound too: they carry the loaded value back at saving, though they get
        // no row in the layout.
        bindings_.bind(QString::fromLatin1(s.field), box);
    }
    decimals_ = new QLineEdit(form);
    decimals_->setObjectName("DBEdit_xiaoshu");
    decimals_->setToolTip(QStringLiteral("保留小数位数范围：0到4位"));
    decimals_->setValidator(new QIntValidator(decimals_));
    layout->addRow(QStringLiteral("四舍五入保留小数位："), decimals_);
    bindings_.bind("xiaoshu", decimals_);
    return form;
}

void Tfrm_sys_set::Action_activeExecute() {
    DM->adoq_sys_set->setUpdateTable("sys_set");
    DM->adoq_sys_set->open("select * from sys_set order by autoid");
    DM->adoq_sys_set->setFieldCaption("xiaoshu", QStringLiteral("四舍五入保留小数位"));
    // Has to follow open, as the controls take their values from the row just read.
    bindings_.load(*DM->adoq_sys_set);
}

void Tfrm_sys_set::Action_okExecute() {
    if (decimals_->text().trimmed().isEmpty()) {
        tl::ui::show_message(QStringLiteral("请录入四舍五入保留小数位。"), tl::ui::kTitleTip, tl::ui::Icon::Warning, this);
        return;
    }
    tl::db::Dataset& row = *DM->adoq_sys_set;
    // Runs before append or edit, so if it throws, no row has been added or put into editing.
    bindings_.check(row);
    // An empty sys_set gets its first row here; otherwise the row already loaded is changed in
    // place.
    if (row.isEmpty()) row.append();
    else row.edit();
    bindings_.store(row);
    row.post();
    tl::ui::show_message(QStringLiteral("设置成功！设置后请重新登录后生效"), tl::ui::kTitleTip, tl::ui::Icon::Information, this);
}

}  // namespace tl::shell
