#pragma once
// "仓库归属到网点": the warehouses of one outlet (zl_wdck). The rows on screen are a copy
// of the table: 增加[&A] appends one whose warehouse is picked by name, 保存[&S] stores
// them all or none, 删除[&D] removes one.
#include "platform/db/dataset.h"

#include <QDialog>

namespace tl::ui {
class ActionBar;
class DataGrid;
}

namespace tl::shell {

class Tfrm_zl_wdck : public QDialog {
    Q_OBJECT
public:
    // `wid` is the outlet's autoid, `outletText` its node text ("1001-总部").
    Tfrm_zl_wdck(QWidget* owner, qint64 wid, const QString& outletText);

    tl::ui::ActionBar* actions() const { return actions_; }
    tl::ui::DataGrid* grid() const { return grid_; }

    // Show: reads the outlet's warehouses; typed rows not saved are dropped.
    void Action_activeExecute();
    // 增加[&A]: a new row whose warehouse name is picked among the enabled warehouses.
    void Action_addExecute();
    // 保存[&S]: gives the outlet the warehouse of every row that names one (zl_wdck_save)
    // and takes from it the warehouse a stored row named before the operator changed or
    // emptied it, in one transaction; a name of no warehouse refuses the whole save.
    // Reads again.
    void Action_saveExecute();
    // 删除[&D]: the current row; a stored one after a question, from the table.
    void Action_delExecute();

private:
    // One row of the list: the stored row and its warehouse as read (null for a row
    // typed here), and the warehouse its name gives now (null: none).
    struct Assignment {
        QVariant stored;
        QVariant storedCkid;
        QVariant ckid;

        bool replacesStored() const {
            return !stored.isNull() && (ckid.isNull() || ckid.toLongLong() != storedCkid.toLongLong());
        }
    };
    QVector<Assignment> assignments();
    [[noreturn]] void refuse(const QString& text);

    const qint64 wid_;
    tl::db::Dataset rows_;  // batch-optimistic and written nowhere: the table changes only by 保存 and 删除
    tl::ui::ActionBar* actions_;
    tl::ui::DataGrid* grid_;
};

}  // namespace tl::shell
