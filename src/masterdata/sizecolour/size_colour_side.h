#pragma once
// Sizes and colours are one design twice: a flat list of items (code, name), a list of
// groups and the membership of items in groups, which goods items name (zl_hp.zucmid,
// zl_hp.zucoid) and whose members give an item's cells and labels. A side holds the
// names in which the two differ.
#include "masterdata/dm_zl.h"

#include <QString>

namespace tl::masterdata {

struct SizeColourSide {
    QString items;         // "zl_chima"
    QString groups;        // "zl_zucm"
    QString members;       // "zl_chimazu"
    QString memberColumn;  // "chimaid": the item's autoid in `members` and in the cells
    QString goodsColumn;   // "zucmid": the group a goods item takes its items from
    Dataset* TDM_ZL::*itemsQuery;
    Dataset* TDM_ZL::*groupsQuery;
    QString itemsCaption;   // "尺码资料"
    QString groupsCaption;  // "尺码组"
    QString editorCaption;  // "尺码组设置"
    QString editorLabel;    // "尺码组名称："
    QString itemsButton;    // "增删尺码"
    QString itemsAction;    // "Action_addcm"
    QString membersGrid;    // "DBGridEh_chimazu"
    QString itemsGrid;      // "DBGridEh_chima"
    QString membersTitle;   // "本尺码组下内容"
    QString itemsTitle;     // "所有尺码内容"
};

const SizeColourSide& size_side();
const SizeColourSide& colour_side();

}  // namespace tl::masterdata
