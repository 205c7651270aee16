#pragma once
// The editor of one size or colour group's members: the group's items on the left, all
// items on the right, each with a tick column "选择". SpeedButton1 puts the ticked items
// into the group, SpeedButton2 takes the ticked members out; either is one transaction,
// and a failure says so and changes nothing. A tick is stored as it is set (`bit_check` of
// the item or member row): it stays for the next group and the next operator.
#include "masterdata/sizecolour/size_colour_side.h"
#include "platform/db/dataset.h"

#include <QDialog>

#include <functional>

namespace tl::ui {
class DataGrid;
}

namespace tl::masterdata {

class GroupMembersDialog : public QDialog {
    Q_OBJECT
public:
    tl::ui::DataGrid* membersGrid() const { return membersGrid_; }
    tl::ui::DataGrid* itemsGrid() const { return itemsGrid_; }

    // Show: the group's members and all items, in use or not, with their stored ticks.
    void Action_showExecute();
    // The ticked items into the group (an item already in it stays in it once, with its
    // item's current state).
    void SpeedButton1Click();
    // The ticked members out of the group.
    void SpeedButton2Click();

protected:
    // `groupId` 0: no group chosen (an empty list, or a group not written yet).
    GroupMembersDialog(QWidget* owner, const SizeColourSide& side, const QString& windowName, qint64 groupId,
                       const QString& groupName);

private:
    // `table` stores the grid's ticks.
    tl::ui::DataGrid* addGrid(const QString& name, tl::db::Dataset& rows, const QString& title, const QString& table);
    void requireGroup() const;
    // Runs `change` for each ticked row of `rows` in one transaction, then reads both
    // lists again; `failure` is said, and nothing changes, when any run fails or changes
    // no row.
    using RowChange = std::function<int(tl::db::Connection&, qint64 autoid)>;
    void changeTicked(tl::db::Dataset& rows, const QString& failure, const RowChange& change);

    const SizeColourSide& side_;
    const qint64 groupId_;
    tl::db::Dataset members_;  // batch-optimistic: a tick is written by itself
    tl::db::Dataset items_;
    tl::ui::DataGrid* membersGrid_;
    tl::ui::DataGrid* itemsGrid_;
};

// "尺码组设置".
class Tfrm_zl_chimazu : public GroupMembersDialog {
    Q_OBJECT
public:
    Tfrm_zl_chimazu(QWidget* owner, qint64 groupId, const QString& groupName);
};

// "颜色组设置".
class Tfrm_zl_colorzu : public GroupMembersDialog {
    Q_OBJECT
public:
    Tfrm_zl_colorzu(QWidget* owner, qint64 groupId, const QString& groupName);
};

}  // namespace tl::masterdata
