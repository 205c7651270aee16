/*
 * Carries a grid's column settings to and from an INI file with one section per column position.
 * apply_grid_layout() lays an existing file over the grid's columns, or writes a default file and
 * leaves the grid alone; save_grid_widths() later refreshes the widths in a file that is already
 * there. Sections go by position and not by field, so the columns must stand in the same order
 * when saving as when applying.
 */
#include "platform/ui/grid_layout.h"

#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace tl::ui {

namespace {

const QString kShown = QStringLiteral("是");
// The widest column a layout may ask for, in pixels.
constexpr int kMaxWidth = 2000;

}  // namespace

std::optional<int> layout_width(const QString& text) {
    bool ok = false;
    // Blanks around the number are fine: " 80 " gives 80, while "80px" and "12.5" give none.
    const int width = text.trimmed().toInt(&ok);
    if (!ok || width < 0 || width > kMaxWidth) return std::nullopt;
    return width;
}

QString layout_folder() { return tl::os::beside_program(QStringLiteral("set")); }

QString layout_path(const QString& fileName, const QString& folder) {
    const QDir dir(folder);
    // Compares the listed names itself, since a case-sensitive file system would not find
    // "Stock.ini" when asked for "stock.ini".
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return dir.filePath(fileName.toLower());
}

QString layout_section(int position) { return QStringLiteral("columns%1").arg(position); }

void apply_grid_layout(DataGrid& grid, const QString& path) {
    if (!QFileInfo(path).isFile()) {
        write_default_layout(grid, path);
        return;
    }
    const IniFile ini(path);
    for (int i = 0; i < grid.columnCount(); ++i) {
        const QString section = layout_section(i);
        if (!ini.sectionExists(section)) continue;
        // Starts from the present column because setColumn() replaces all of it: settings the file
        // does not hold, such as the footer, carry over.
        GridColumn c = grid.column(i);
        c.fieldName = ini.readString(section, QStringLiteral("fieldname"));
        c.title = ini.readString(section, QStringLiteral("Title"));
        c.width = layout_width(ini.readString(section, QStringLiteral("Width"))).value_or(c.width);
        // The match is exact, so any other text hides the column.
        c.visible = ini.readString(section, QStringLiteral("Visible")) == kShown;
        grid.setColumn(i, c);
    }
}

void write_default_layout(const DataGrid& grid, const QString& path) {
    IniFile ini(path);
    ini.beginUpdate();
    for (int i = 0; i < grid.columnCount(); ++i) {
        const QString section = layout_section(i);
        const GridColumn& c = grid.column(i);
        ini.writeString(section, QStringLiteral("FieldName"), c.fieldName);
        ini.writeString(section, QStringLiteral("Title"), c.title.isEmpty() ? c.fieldName : c.title);
        ini.writeInteger(section, QStringLiteral("Width"), c.width);
        ini.writeString(section, QStringLiteral("Visible"), kShown);
    }
    ini.endUpdate();
}

bool save_grid_widths(const DataGrid& grid, const QString& path) {
    // Checked before anything is written: a file holding widths alone would later be applied as a
    // full layout instead of being replaced by the default one.
    if (!QFileInfo(path).isFile()) return false;
    IniFile ini(path);
    ini.beginUpdate();
    for (int i = 0; i < grid.columnCount(); ++i)
        ini.writeInteger(layout_section(i), QStringLiteral("Width"), grid.column(i).width);
    ini.endUpdate();
    return true;
}

}  // namespace tl::ui
