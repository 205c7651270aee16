#pragma once
// An owner window as the column-layout dialogs see it: a named grid, a report_ini,
// and show/select actions that reload the grid and apply its layout file.
#include "docservices/column_layout_registry.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"

#include <QWidget>

namespace tl::test {

class LayoutOwner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString report_ini MEMBER report_ini)
public:
    LayoutOwner(QString ownerClass, QString folder, QString fileName, const QString& gridName = "DBGridEh1",
                tl::db::ResultSet rows = {{"code", "name", "qty"}, {{"A", "螺丝", 3}}})
        : ownerClass(std::move(ownerClass)), folder(std::move(folder)), fileName(std::move(fileName)),
          rows(std::move(rows)), grid(new tl::ui::DataGrid(this)) {
        grid->setObjectName(gridName);
        grid->setDataset(&ds);
        tl::docservices::register_layout_owner(this->ownerClass, [this] { return this; });
    }
    ~LayoutOwner() override { tl::docservices::unregister_layout_owner(ownerClass); }

public slots:
    void Action_showExecute() { reload("show"); }
    void Action_selectExecute() { reload("select"); }
    // a goods document's: the layout applied to the rows on screen, read again from nowhere
    void Action_show_setExecute() {
        calls << "layout";
        tl::ui::apply_grid_layout(*grid, tl::ui::layout_path(fileName, folder));
    }

public:
    void reload(const QString& action) {
        calls << action;
        ds.openResult(rows);
        tl::ui::apply_grid_layout(*grid, tl::ui::layout_path(fileName.isEmpty() ? report_ini : fileName, folder));
    }
    QStringList titles() const {
        QStringList t;
        for (int i = 0; i < grid->columnCount(); ++i) t << grid->column(i).title;
        return t;
    }

    QString report_ini;
    QString ownerClass, folder, fileName;
    tl::db::ResultSet rows;
    tl::db::Dataset ds;
    tl::ui::DataGrid* grid;
    QStringList calls;
};

}  // namespace tl::test
