#pragma once
// Every column-layout dialog of the client as one entry: the owner window, its grid,
// the layout file, the owner's action run after a save and the few ways a dialog
// differs from the others. One dialog class (ColumnLayoutDialog) serves them all.
//
// An owner window takes part by registering a resolver under its class name that
// returns its open instance (its program-wide instance variable), and by keeping:
//  - the entry's grid as a child ui::DataGrid whose objectName is the entry's gridName;
//  - the entry's call-back as a slot (or Q_INVOKABLE) of that name without arguments;
//  - for report windows, the current layout file name in the property "report_ini".
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

class QWidget;

namespace tl::ui {
class DataGrid;
}

namespace tl::docservices {

// The field-name column of the dialog's table, never editable: shown, or hidden (width 0).
enum class FieldColumn { ReadOnly, Hidden };

struct LayoutEntry {
    QString dialogClass;  // "Tfrm_jxc_xs_ck_set"
    QString ownerClass;   // "Tfrm_jxc_xs_ck_zhu"
    QString fileName;     // "jxc_xs_ck.ini"; empty: the owner's report_ini names the file
    QString gridName = QStringLiteral("DBGridEh1");
    QString callback = QStringLiteral("Action_showExecute");  // empty: none
    bool toggle = true;   // a double click flips "是否显示"
    FieldColumn fieldColumn = FieldColumn::ReadOnly;
    QString caption = QStringLiteral("列设置");
    int alwaysShownSection = -1;  // this section is saved shown whatever its row says
    QSize size{345, 480};

    bool usesReportIni() const { return fileName.isEmpty(); }
    // Instance variables are the class names without the leading "T".
    QString instanceName() const { return dialogClass.mid(1); }
};

const QVector<LayoutEntry>& layout_entries();
const LayoutEntry* find_layout_entry(const QString& dialogClass);

// The owner's open window, or null when it is not open.
using OwnerResolver = std::function<QWidget*()>;
void register_layout_owner(const QString& ownerClass, OwnerResolver resolver);
void unregister_layout_owner(const QString& ownerClass);
// An entry is enabled once its owner class has registered.
bool layout_entry_enabled(const LayoutEntry& entry);
QWidget* layout_owner(const LayoutEntry& entry);
ui::DataGrid* layout_owner_grid(const LayoutEntry& entry);

}  // namespace tl::docservices
