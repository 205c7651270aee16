#include "shell/admin/role_window.h"

#include "platform/db/error.h"
#include "platform/db/table_writer.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/operation_log.h"
#include "shell/references.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace tl::shell {

QPointer<Tfrm_csys_role> frm_csys_role;

namespace {

using tl::db::Dataset;
using tl::ui::GridColumn;

struct RightBox {
    const char* field;
    const char* caption;
};

// In the order of the group "操作设置".
const RightBox kRights[] = {
    {"bit_add", "增加"},    {"bit_edit", "编辑"},     {"bit_select", "查看"},      {"bit_excel", "导出"},
    {"bit_print", "打印"},  {"bit_colset", "列设置"}, {"bit_sh", "审核"},          {"bit_del", "删除"},
    {"bit_shf", "反审核"},  {"bit_sheji", "打印设计"}, {"bit_pos", "POS用户"},    {"bit_pos_dj", "POS修改价格"},
    {"bit_pos_zk", "POS修改折扣"},
};

// The operator editor finds a role by its name, so a name must be there and be the
// role's own; said here in the operator's words rather than the engine's.
void check_role_name(tl::db::Connection& c, const Dataset& roles, int row) {
    const QString name = roles.value(row, "name").toString();
    if (name.trimmed().isEmpty()) throw tl::db::DbError(QStringLiteral("角色名称不能为空，请重新录入！"));
    const QVariant id = roles.value(row, "autoid");
    const QVariant other = c.scalar("select count(*) from csys_role where name=? and autoid<>?",
                                    {name, id.isNull() ? QVariant(-1) : id});
    if (other.toInt() > 0) throw tl::db::DbError(QStringLiteral("角色名称已经存在，请重新录入！"));
}

// Writes role rows as the table writer does, after the name check.
Dataset::Writer role_writer() {
    auto table = std::make_shared<tl::db::TableWriter>(QStringLiteral("csys_role"), QStringList{"autoid"});
    return [table](tl::db::Connection& c, Dataset& roles, int row, Dataset::RowChange change) {
        if (change != Dataset::RowChange::Deleted) check_role_name(c, roles, row);
        table->write(c, roles, row, change);
    };
}

// The local menu list, each item ticked when its code occurs in the role's list (the
// test the main window applies to show an item). The ticks are the copy's alone.
void load_menu_list(Dataset& menus, const QString& role_list) {
    menus.open("select * from csys_menu where bit_en=1 and kind='jxc' order by code, autoid");
    for (int r = 0; r < menus.recordCount(); ++r)
        menus.writeBack(r, "bit_check", role_list.contains(menus.value(r, "m_code").toString()) ? 1 : 0);
    menus.first();
}

// ";" and the code of every ticked item, in the list's (code) order; the empty text
// (never a null) when nothing is ticked.
QString ticked_menu_list(const Dataset& menus) {
    QString list = QStringLiteral("");
    for (int r = 0; r < menus.recordCount(); ++r)
        if (menus.value(r, "bit_check").toInt() == 1) list += ";" + menus.value(r, "m_code").toString();
    return list;
}

[[noreturn]] void refuse(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Warning);
    throw AbortAction{};
}

tl::ui::Striping striping() { return sys_bit_2 ? tl::ui::Striping::DrawCell : tl::ui::Striping::None; }

}  // namespace

Tfrm_csys_role::Tfrm_csys_role(QWidget* owner)
    : ToolWindow(owner, QStringLiteral("frm_csys_role"), QStringLiteral("角色管理"), {820, 520}) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_save", QStringLiteral("保存[&S]"), [this] { Action_saveExecute(); });
    actions()->add("Action_all", QStringLiteral("全选[&L]"), [this] { Action_allExecute(); });
    actions()->add("Action_none", QStringLiteral("全清[&Q]"), [this] { Action_noneExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildRoleGrid());
    row->addWidget(buildRights());
    row->addWidget(buildMenuGrid(), 1);
    addToBody(body, 1);
    connect(DM->adoq_csys_role, &Dataset::currentChanged, this, tl::ui::guarded([this] { followCurrentRole(); }));
}

QWidget* Tfrm_csys_role::buildRoleGrid() {
    roles_ = new tl::ui::DataGrid;
    roles_->setObjectName("DBGrid1");
    roles_->setFixedWidth(180);
    roles_->setColumns({{"name", QStringLiteral("角色名称"), 150}, {"autoid", "autoid", 0, false}});
    roles_->setStriping(striping());
    roles_->setTitleSort(true);
    roles_->setDataset(DM->adoq_csys_role);
    return roles_;
}

QWidget* Tfrm_csys_role::buildRights() {
    auto* group = new QGroupBox(QStringLiteral("操作设置"));
    group->setObjectName("GroupBox_rights");
    auto* layout = new QVBoxLayout(group);
    for (const RightBox& right : kRights) {
        const QString field = QString::fromLatin1(right.field);
        auto* box = new QCheckBox(QString::fromUtf8(right.caption), group);
        box->setObjectName("DBCheckBox_" + field);
        connect(box, &QCheckBox::clicked, this, tl::ui::guarded([this, field, box] { setRight(field, box->isChecked()); }));
        layout->addWidget(box);
        rights_.bind(field, box);
        rightBoxes_ << box;
    }
    layout->addStretch();
    return group;
}

QWidget* Tfrm_csys_role::buildMenuGrid() {
    auto* group = new QGroupBox(QStringLiteral("菜单设置"));
    group->setObjectName("GroupBox_menu");
    menus_ = new tl::ui::DataGrid(group);
    menus_->setObjectName("DBGridEh1");
    menus_->setColumns({GridColumn{.fieldName = "menu", .title = QStringLiteral("模块"), .width = 120, .readOnly = true},
                        GridColumn{.fieldName = "name", .title = QStringLiteral("菜单名称"), .width = 160, .readOnly = true},
                        GridColumn{.fieldName = "bit_check", .title = QStringLiteral("选择"), .width = 50, .checkBox = true},
                        GridColumn{.fieldName = "m_code", .title = "m_code", .visible = false}});
    menus_->setStriping(striping());
    menus_->setDataset(DM->adoq_csys_menu);
    (new QVBoxLayout(group))->addWidget(menus_);
    return group;
}

void Tfrm_csys_role::closeEvent(QCloseEvent* event) {
    ToolWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    DM->adoq_csys_role->close();
    DM->adoq_csys_menu->close();
}

void Tfrm_csys_role::Action_showExecute() {
    Dataset& roles = *DM->adoq_csys_role;
    roles.setReadOnly(false);
    roles.setUpdateTable("csys_role");
    roles.setWriter(role_writer());
    roles.open("select * from csys_role order by autoid");
    write_log(QStringLiteral("角色管理"));
}

// The rights and the menu list show the current row's role from the opening on, however
// the operator reached it, so that 保存 never writes the ticks shown to another role.
void Tfrm_csys_role::followCurrentRole() {
    const Dataset& roles = *DM->adoq_csys_role;
    showRights();
    menu_role_id_ = roles.isOpen() && roles.recNo() >= 0 ? roles.field("autoid").asString() : QString();
    if (menu_role_id_.isEmpty()) {
        DM->adoq_csys_menu->close();  // a role not yet written has no menu list
        return;
    }
    load_menu_list(*DM->adoq_csys_menu,
                   query_value("select role_jxc as zhi from csys_role where autoid=?", {menu_role_id_}));
}

// The rights as stored, the system role's too: its name and rights may be edited, only
// its menu list is kept.
void Tfrm_csys_role::showRights() {
    const Dataset& roles = *DM->adoq_csys_role;
    rights_.load(roles);
    const bool row = roles.isOpen() && roles.recNo() >= 0;
    for (QCheckBox* box : rightBoxes_) box->setEnabled(row);
}

// A ticked box changes the current row at once, as a data-aware box does: the row is
// written by 保存 or when the operator moves to another row.
void Tfrm_csys_role::setRight(const QString& field, bool on) {
    Dataset& roles = *DM->adoq_csys_role;
    if (!roles.isOpen() || roles.recNo() < 0) return;
    roles.edit();
    roles.setValue(field, on ? 1 : 0);
}

bool Tfrm_csys_role::systemRoleShown() const { return menu_role_id_ == kSystemRoleId; }

void Tfrm_csys_role::Action_addExecute() {
    DM->adoq_csys_role->append();
    roles_->setFocus();
}

void Tfrm_csys_role::Action_delExecute() {
    Dataset& roles = *DM->adoq_csys_role;
    if (!roles.isOpen() || roles.recNo() < 0) return;
    const QString id = roles.field("autoid").asString();
    if (id.isEmpty()) return roles.cancel();  // never written: nothing to delete
    if (id == kSystemRoleId) refuse(QStringLiteral("本数据是系统数据，不能删除！"));
    if (row_in_use("csys_role", id.toLongLong())) refuse(QStringLiteral("本数据已经使用，不能删除！"));
    confirm_and_exec("delete from csys_role where autoid=?", {id});
    Action_showExecute();
}

void Tfrm_csys_role::Action_saveExecute() {
    Dataset& roles = *DM->adoq_csys_role;
    if (!roles.isOpen() || roles.recNo() < 0) return;
    roles.edit();
    rights_.store(roles);
    roles.post();
    if (menu_role_id_.isEmpty()) return followCurrentRole();  // just written: its menu list is empty yet
    if (systemRoleShown()) refuse(QStringLiteral("本数据是系统数据，不能修改！"));
    confirm_and_exec("update csys_role set role_jxc=? where autoid=?",
                     {ticked_menu_list(*DM->adoq_csys_menu), menu_role_id_});
}

void Tfrm_csys_role::Action_allExecute() { tickAll(true); }

void Tfrm_csys_role::Action_noneExecute() { tickAll(false); }

void Tfrm_csys_role::tickAll(bool on) {
    Dataset& menus = *DM->adoq_csys_menu;
    if (!menus.isOpen()) return;
    menus.post();
    for (int r = 0; r < menus.recordCount(); ++r) menus.writeBack(r, "bit_check", on ? 1 : 0);
}

}  // namespace tl::shell
