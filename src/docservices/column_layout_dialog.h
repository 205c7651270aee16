#pragma once
#include "docservices/column_layout_registry.h"
#include "platform/ui/grid_layout.h"

#include <QDialog>

class QTableWidget;

namespace tl::docservices {

// "列设置": the layout file of one owner grid as a table of field name (never editable),
// title, width and shown, one row per column of the owner's grid, the keys starting in
// the first title; saving writes the table back,
// says "设置成功。" and runs the owner's call-back. How one dialog differs from
// another comes from its registry entry.
class ColumnLayoutDialog : public QDialog {
    Q_OBJECT
public:
    ColumnLayoutDialog(const LayoutEntry& entry, QWidget* parent, QString folder = ui::layout_folder());

    const LayoutEntry& entry() const { return entry_; }
    QTableWidget* table() const { return grid_; }
    // The file named now (a report window's report_ini is read each time).
    QString layoutPath() const;

public slots:
    void FormShow();
    void ToolButton3Click();
    void ToolButton4Click();
    void StringGrid1DblClick();

private:
    int tableRows() const;
    QString cell(int row, int column) const;
    void refuseWidthsNotWhole();
    void callBack();

    const LayoutEntry& entry_;
    QString folder_;
    QTableWidget* grid_;
};

// Opens the entry's dialog modally over `parent` and frees it afterwards; while it is
// open, column_layout_dialog(dialogClass) holds it. The entry must be enabled.
void open_column_layout_dialog(const QString& dialogClass, QWidget* parent,
                               const QString& folder = ui::layout_folder());
ColumnLayoutDialog* column_layout_dialog(const QString& dialogClass);

}  // namespace tl::docservices
