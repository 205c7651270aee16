/*
 * Edits the membership of one size or colour group through two ticked lists, with the table and
 * column names taken from the SizeColourSide. A tick goes to the database as soon as the grid
 * reports it. The arrow buttons collect the ticked ids from the list on their side and hand
 * changeTicked one statement to run per id. That method owns the transaction, the failure message
 * and the reload, so the button methods only describe their change.
 */
#include "masterdata/sizecolour/group_members_dialog.h"

#include "masterdata/dictionaries/grid_columns.h"
#include "masterdata/kit/master_rows.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "server/table_names.h"
#include "shell/dm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tl::masterdata {

namespace {

const QString kNoGroupText = QStringLiteral("没有组名称，请选择组名称后在进行设置！");

// Clicks run through run_guarded, so `click` may throw. Auto-default is off because Qt would
// otherwise let Enter in the dialog press an arrow.
QPushButton* arrow_button(QWidget* parent, const QString& name, QStyle::StandardPixmap arrow,
                          std::function<void()> click) {
    auto* b = new QPushButton(parent->style()->standardIcon(arrow), QString(), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, parent, [click] { tl::ui::run_guarded(click); });
    return b;
}

}  // namespace

// Both datasets take the connection of tl::shell::DM, which must exist before the dialog does.
// `side` is kept by reference and has to outlive the dialog.
GroupMembersDialog::GroupMembersDialog(QWidget* owner, const SizeColourSide& side, const QString& windowName,
                                       qint64 groupId, const QString& groupName)
    : QDialog(owner),
      side_(side),
      groupId_(groupId),
      members_(tl::shell::DM->adoc_main),
      items_(tl::shell::DM->adoc_main) {
    // The lists are read at the first show, not during construction.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    setObjectName(windowName);
    setWindowTitle(side_.editorCaption);
    resize(560, 420);
    members_.setBatchOptimistic(true);
    items_.setBatchOptimistic(true);

    auto* group = new QLabel(groupName, this);
    group->setObjectName(QStringLiteral("lb_zu"));
    auto* head = new QHBoxLayout;
    auto* caption = new QLabel(side_.editorLabel, this);
    caption->setObjectName(QStringLiteral("Label1"));
    head->addWidget(caption);
    head->addWidget(group, 1);

    membersGrid_ = addGrid(side_.membersGrid, members_, side_.membersTitle, side_.members);
    itemsGrid_ = addGrid(side_.itemsGrid, items_, side_.itemsTitle, side_.items);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(
        arrow_button(this, QStringLiteral("SpeedButton1"), QStyle::SP_ArrowLeft, [this] { SpeedButton1Click(); }));
    buttons->addWidget(
        arrow_button(this, QStringLiteral("SpeedButton2"), QStyle::SP_ArrowRight, [this] { SpeedButton2Click(); }));
    buttons->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(membersGrid_, 1);
    body->addLayout(buttons);
    body->addWidget(itemsGrid_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(body, 1);
}

// `rows` is captured by reference for the later tick changes, so it has to be a dataset the dialog
// keeps, not a local one.
tl::ui::DataGrid* GroupMembersDialog::addGrid(const QString& name, tl::db::Dataset& rows, const QString& title,
                                              const QString& table) {
    auto* grid = new tl::ui::DataGrid(this);
    grid->setObjectName(name);
    grid->setColumns({shown_column("name", title, 150), ticked_column("bit_check", QStringLiteral("选择"))});
    grid->setDataset(&rows);
    grid->setTitleSort(true);
    // A table name cannot be a bound parameter, so it is checked and joined into the text; the
    // values are bound.
    const QString store = "update " + tl::server::checked_identifier(table) + " set bit_check=? where autoid=?";
    // One signal can cover several rows: a change from row 2 to row 4 runs three updates, each
    // with that row's current tick.
    connect(grid->model(), &QAbstractItemModel::dataChanged, this,
            [&rows, store](const QModelIndex& from, const QModelIndex& to) {
                tl::ui::run_guarded([&] {
                    for (int r = from.row(); r <= to.row(); ++r)
                        tl::shell::DM->adoc_main->exec(
                            store, {tl::db::valueBool(rows.value(r, "bit_check")) ? 1 : 0, rows.value(r, "autoid")});
                });
            });
    return grid;
}

// With group 0 neither list is opened, so both grids stay empty.
void GroupMembersDialog::Action_showExecute() {
    if (groupId_ == 0) return;
    const QString items = tl::server::checked_identifier(side_.items);
    // The autoid is that of the membership row, not of the item: the tick update and the removal
    // both address the membership table by it. The name comes from the item.
    members_.open("select CM.autoid, C.name, CM.bit_check from " + items + " C join " +
                      tl::server::checked_identifier(side_.members) + " CM on CM." + side_.memberColumn +
                      "=C.autoid where CM.zuid=? order by C.code, C.autoid",
                  {groupId_});
    items_.open("select autoid, name, bit_check from " + items + " order by code, autoid");
}

void GroupMembersDialog::requireGroup() const {
    if (groupId_ == 0) refuse_with(kNoGroupText);
}

// The old membership is deleted first so that the item ends up in the group once. Only the
// insert's count is returned: 0 means the item is gone, and the failure then undoes the delete
// too. The insert names no bit_check, so the new member's tick is the column's default.
void GroupMembersDialog::SpeedButton1Click() {
    requireGroup();
    const QString members = tl::server::checked_identifier(side_.members);
    const QString items = tl::server::checked_identifier(side_.items);
    changeTicked(items_, QStringLiteral("加入组失败，本组内容没有改变。"), [&](tl::db::Connection& c, qint64 item) {
        c.exec("delete from " + members + " where zuid=? and " + side_.memberColumn + "=?", {groupId_, item});
        return c.execCount("insert into " + members + "(zuid," + side_.memberColumn +
                               ",bit_en) select ?,autoid,bit_en from " + items + " where autoid=?",
                           {groupId_, item});
    });
}

void GroupMembersDialog::SpeedButton2Click() {
    requireGroup();
    const QString members = tl::server::checked_identifier(side_.members);
    // The group is part of the condition, so a row counts only while it still belongs to this
    // group; one already removed gives 0 and fails the change.
    changeTicked(members_, QStringLiteral("移出组失败，本组内容没有改变。"), [&](tl::db::Connection& c, qint64 member) {
        return c.execCount("delete from " + members + " where autoid=? and zuid=?", {member, groupId_});
    });
}

// A ticked row that is gone meanwhile (another operator deleted the item, the member or
// the group) fails the whole change: the operator acts on what the lists showed.
void GroupMembersDialog::changeTicked(tl::db::Dataset& rows, const QString& failure, const RowChange& change) {
    // Posts an edit still open, so that a tick just set is among those read below.
    rows.post();
    QVector<qint64> ticked;
    for (int r = 0; r < rows.recordCount(); ++r)
        if (tl::db::valueBool(rows.value(r, "bit_check"))) ticked << rows.value(r, "autoid").toLongLong();
    // Nothing ticked means no transaction, no message and no reload.
    if (ticked.isEmpty()) return;
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QString groupRows =
        "select count(*) from " + tl::server::checked_identifier(side_.groups) + " where autoid=?";
    try {
        tl::db::Transaction t(c);
        // Checked inside the transaction because the insert itself looks only at the item and
        // would not notice a deleted group.
        if (c.scalar(groupRows, {groupId_}).toInt() == 0) throw tl::db::DbError(kNoGroupText);
        // All or nothing: with ids 4 and 9 ticked, if 9 changes no row, the throw skips the commit
        // and the change for 4 is dropped as well.
        for (qint64 id : ticked)
            if (change(c, id) == 0) throw tl::db::DbError(failure);
        t.commit();
    } catch (const std::exception&) {
        // The transaction has ended by now, so it is not held open while the message waits. The
        // operator sees `failure` whatever was thrown, even for a missing group.
        tl::ui::show_message(failure, tl::ui::kTitleTip, tl::ui::Icon::Error, this);
        // Reloading shows what others have changed; the abort then tells the caller that the
        // action failed, after the message has been given.
        Action_showExecute();
        throw tl::ui::AbortAction{};
    }
    Action_showExecute();
}

// size_side() returns a function static, so the reference the base class keeps stays valid.
Tfrm_zl_chimazu::Tfrm_zl_chimazu(QWidget* owner, qint64 groupId, const QString& groupName)
    : GroupMembersDialog(owner, size_side(), QStringLiteral("frm_zl_chimazu"), groupId, groupName) {}

Tfrm_zl_colorzu::Tfrm_zl_colorzu(QWidget* owner, qint64 groupId, const QString& groupName)
    : GroupMembersDialog(owner, colour_side(), QStringLiteral("frm_zl_colorzu"), groupId, groupName) {}

}  // namespace tl::masterdata
