/*
 * Shows a grid's layout file as an editable table and writes it back. Opening goes through
 * open_column_layout_dialog, which looks up the registry entry and runs the dialog modally; the
 * first show then fills the table from the file. Table row r stands for file section r throughout,
 * both when reading and when saving. A save checks the widths, writes every row, reports success
 * and then runs the owner's call-back, in that order. The owner window is looked up again at each
 * step, so it may be closed without breaking the dialog.
 */
#include "docservices/column_layout_dialog.h"

#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_moves_cells.h"
#include "platform/ui/error_box.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"
#include "shell/rights.h"

#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tl::docservices {

namespace {

// The values serve as table column numbers and as indexes into both key arrays below, so all three
// must keep the same order.
enum Cell { kField, kTitle, kWidth, kShownCell };
const QString kShown = QStringLiteral("是");
const QString kHidden = QStringLiteral("否");
const char* const kKeysRead[] = {"fieldname", "Title", "Width", "Visible"};
const char* const kKeysWritten[] = {"FieldName", "Title", "Width", "Visible"};

// The dialogs live on the stack and are not removed from this map. QPointer turns null when its
// dialog is destroyed, so a leftover entry reads as "not open" and does not dangle.
QHash<QString, QPointer<ColumnLayoutDialog>>& open_dialogs() {
    static QHash<QString, QPointer<ColumnLayoutDialog>> map;
    return map;
}

}  // namespace

// The entry is kept by reference, so it must outlive the dialog; the entries from the registry do,
// being static.
ColumnLayoutDialog::ColumnLayoutDialog(const LayoutEntry& entry, QWidget* parent, QString folder)
    : QDialog(parent), entry_(entry), folder_(std::move(folder)), grid_(new QTableWidget(this)) {
    tl::ui::on_first_show(this, [this] { FormShow(); });
    setObjectName(entry.instanceName());
    setWindowTitle(entry.caption);
    resize(entry.size);
    auto* bar = new ui::ActionBar(this);
    bar->add("ToolButton3", QStringLiteral("保存[&S]"), [this] { ToolButton3Click(); });
    bar->addSeparator();
    bar->add("ToolButton4", QStringLiteral("退出[&C]"), [this] { ToolButton4Click(); });
    // The layout file is every operator's: whichever window opened the dialog, its save is
    // the 列设置 right's.
    tl::shell::apply_rights(*bar, {{"ToolButton3", tl::shell::Right::ColumnSet}});

    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setColumnCount(4);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(20);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameShape(QFrame::NoFrame);
    for (auto [column, width] : {std::pair{0, 71}, {1, 131}, {2, 47}, {3, 61}}) grid_->setColumnWidth(column, width);
    grid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    tl::ui::enter_moves_across_cells(*grid_);
    // The slot takes no arguments, so the clicked row and column are dropped and the slot works on
    // the current row. Without the toggle the operator types the shown value instead.
    if (entry.toggle) connect(grid_, &QTableWidget::cellDoubleClicked, this, &ColumnLayoutDialog::StringGrid1DblClick);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(grid_);
    layout->addWidget(status);
}

QString ColumnLayoutDialog::layoutPath() const {
    if (!entry_.usesReportIni()) return ui::layout_path(entry_.fileName, folder_);
    QWidget* owner = layout_owner(entry_);
    // A closed owner gives an empty name, just as an owner without the property does.
    const QString name = owner ? owner->property("report_ini").toString() : QString();
    // An empty name leaves the folder itself, which no layout can be written to.
    return name.isEmpty() ? folder_ + '/' : ui::layout_path(name, folder_);
}

// One row per column of the owner's grid. Without the owner open (the purchase
// register borrows the receipt list's dialog) the file's own columns are shown.
int ColumnLayoutDialog::tableRows() const {
    if (const ui::DataGrid* grid = layout_owner_grid(entry_)) return grid->columnCount();
    const QString path = layoutPath();
    if (!QFileInfo(path).isFile()) return 0;
    const ui::IniFile ini(path);
    // Counting stops at the first gap: with sections 0, 1, 2 and 4 in the file, three rows are
    // shown.
    int rows = 0;
    while (ini.sectionExists(ui::layout_section(rows))) ++rows;
    return rows;
}

void ColumnLayoutDialog::FormShow() {
    // clear() removes the header texts along with the items, which is why the labels are set again
    // on each call.
    grid_->clear();
    grid_->setRowCount(tableRows());
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("字段名称"), QStringLiteral("标题名称"), QStringLiteral("宽度"), QStringLiteral("是否显示")});
    const QString path = layoutPath();
    const bool exists = QFileInfo(path).isFile();
    const ui::IniFile ini(path);
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < 4; ++c) {
            const QString key = QString::fromLatin1(kKeysRead[c]);
            // Without a file the rows still appear, as many as the owner's grid has columns, with
            // empty cells to fill in.
            auto* item = new QTableWidgetItem(exists ? ini.readString(ui::layout_section(r), key) : QString());
            // the field a column shows is the grid's, never the operator's: a renamed one fills nothing
            if (c == kField) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid_->setItem(r, c, item);
        }
    // the keys start where a column is retitled
    if (grid_->rowCount() > 0) grid_->setCurrentCell(0, kTitle, QItemSelectionModel::ClearAndSelect);
    // Width 0 only hides the column. Its cells stay in place, so the field names are still written
    // back on save.
    if (entry_.fieldColumn == FieldColumn::Hidden) grid_->setColumnWidth(kField, 0);
}

QString ColumnLayoutDialog::cell(int row, int column) const {
    // A cell that never got an item reads as empty, so callers need no null check.
    const QTableWidgetItem* item = grid_->item(row, column);
    return item ? item->text() : QString();
}

void ColumnLayoutDialog::StringGrid1DblClick() {
    const int row = grid_->currentRow();
    if (row < 0) return;
    QTableWidgetItem* item = grid_->item(row, kShownCell);
    if (!item) grid_->setItem(row, kShownCell, item = new QTableWidgetItem);
    // Anything other than 是 counts as hidden: an empty cell becomes 是 on the first double click
    // and 否 on the second.
    item->setText(item->text() == kShown ? kHidden : kShown);
}

void ColumnLayoutDialog::ToolButton3Click() {
    // This leaves by an exception when a width is refused, so it has to run before the file is
    // opened for writing.
    refuseWidthsNotWhole();
    ui::IniFile ini(layoutPath());
    ini.beginUpdate();
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            ini.writeString(ui::layout_section(r), QString::fromLatin1(kKeysWritten[c]), cell(r, c));
    // Written after the rows so that it overrides what the table holds for that section. With
    // alwaysShownSection 9, a 否 in row 9 is saved first and then replaced by 是.
    if (entry_.alwaysShownSection >= 0)
        ini.writeString(ui::layout_section(entry_.alwaysShownSection), QStringLiteral("Visible"), kShown);
    ini.endUpdate();
    ui::show_message(QStringLiteral("设置成功。"), ui::kTitleTip, ui::Icon::Information, this);
    callBack();
}

// A width is a whole number of pixels, as the grid reads it; left empty, the column keeps its
// own. Any other refuses the save, which writes nothing, in the cell that holds it.
void ColumnLayoutDialog::refuseWidthsNotWhole() {
    // The check stops at the first bad row: for the widths 80, empty and 12.5, the third row
    // becomes the current cell and the save ends there.
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QString width = cell(r, kWidth).trimmed();
        if (width.isEmpty() || ui::layout_width(width)) continue;
        grid_->setCurrentCell(r, kWidth);
        ui::show_message(QStringLiteral("“%1”的值“%2”不是0到2000之间的整数，请录入整数。")
                             .arg(grid_->horizontalHeaderItem(kWidth)->text(), width),
                         ui::kTitleTip, ui::Icon::Warning, this);
        throw ui::AbortAction{};
    }
}

void ColumnLayoutDialog::callBack() {
    QWidget* owner = layout_owner(entry_);
    // With no call-back named or the owner closed, the save still stands; the file is written and
    // nothing is refreshed.
    if (entry_.callback.isEmpty() || !owner) return;
    // The slot is found by name at run time and, being a direct connection, has finished when this
    // returns. A false result means the owner has no such slot without arguments, which is treated
    // as a programming error.
    if (!QMetaObject::invokeMethod(owner, entry_.callback.toLatin1().constData(), Qt::DirectConnection))
        throw std::logic_error(
            QStringLiteral("%1 has no action %2").arg(entry_.ownerClass, entry_.callback).toStdString());
}

void ColumnLayoutDialog::ToolButton4Click() { close(); }

void open_column_layout_dialog(const QString& dialogClass, QWidget* parent, const QString& folder) {
    // An unknown dialog class and an owner that has not registered are both caller errors, so a
    // caller checks layout_entry_enabled before offering the dialog.
    const LayoutEntry* entry = find_layout_entry(dialogClass);
    if (!entry || !layout_entry_enabled(*entry))
        throw std::logic_error(QStringLiteral("no column-layout owner for %1").arg(dialogClass).toStdString());
    ColumnLayoutDialog dialog(*entry, parent, folder);
    // Registered before exec(), which blocks until the dialog closes, so that column_layout_dialog
    // can find it meanwhile. A later opening of the same class replaces the entry.
    open_dialogs().insert(dialogClass, &dialog);
    dialog.exec();
}

// Null both for a class that was never opened and for one whose dialog has closed.
ColumnLayoutDialog* column_layout_dialog(const QString& dialogClass) { return open_dialogs().value(dialogClass); }

}  // namespace tl::docservices
