#include "platform/xlsx/grid_export.h"
#include "platform/xlsx/cells.h"

#include "platform/db/dataset.h"
#include "platform/os/desktop.h"
#include "platform/os/file_names.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/messages.h"

#include <xlsxwriter.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace tl::xlsx {

namespace {

constexpr int kProgressStep = 1000;

// The grid's name as a sheet name; the default name when the workbook refuses it
// (too long, a character sheets cannot carry, a name already taken).
lxw_worksheet* add_sheet(lxw_workbook* book, const ui::DataGrid& grid) {
    const QByteArray name = grid.objectName().toUtf8();
    if (!name.isEmpty() && workbook_validate_sheet_name(book, name.constData()) == LXW_NO_ERROR)
        return workbook_add_worksheet(book, name.constData());
    return workbook_add_worksheet(book, nullptr);
}

// The cell as the grid shows it: the number it shows as a number, anything else as its text.
void write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const ui::DataGrid& grid, int r, int c) {
    const QVariant number = grid.shownNumber(r, c);
    if (!number.isNull()) return write_number(sheet, row, col, number.toDouble());
    const QModelIndex cell = grid.model()->index(r, c);
    if (!cell.data(Qt::EditRole).isNull()) write_text(sheet, row, col, cell.data(Qt::DisplayRole).toString());
}

class SheetWriter {
public:
    SheetWriter(QProgressDialog& progress, int& done) : progress_(progress), done_(done) {}

    void write(lxw_workbook* book, const ui::DataGrid& grid) {
        lxw_worksheet* sheet = add_sheet(book, grid);
        const int columns = grid.columnCount();
        for (int c = 0; c < columns; ++c)
            write_text(sheet, 0, lxw_col_t(c), grid.column(c).title);
        for (int r = 0; r < grid.model()->rowCount(); ++r) {
            for (int c = 0; c < columns; ++c)
                if (grid.fieldIndex(c) >= 0) write_cell(sheet, lxw_row_t(r + 1), lxw_col_t(c), grid, r, c);
            if (++done_ % kProgressStep == 0) progress_.setValue(done_);
        }
    }

private:
    QProgressDialog& progress_;
    int& done_;
};

}  // namespace

bool write_grids_workbook(const QList<const ui::DataGrid*>& grids, const QString& path, QWidget* parent) {
    int total = 0;
    for (const ui::DataGrid* grid : grids) {
        if (!grid->dataset() || !grid->dataset()->isOpen()) return false;
        total += grid->dataset()->recordCount();
    }
    QProgressDialog progress(QStringLiteral("正在导出到 Excel..."), QString(), 0, total, parent);
    progress.setObjectName(QStringLiteral("progress_export"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);

    // Constant memory: rows go to disk as they are written, so large grids stay small.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(QDir::toNativeSeparators(path));
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) throw std::runtime_error(QStringLiteral("无法创建文件 %1").arg(path).toStdString());
    int done = 0;
    SheetWriter writer(progress, done);
    for (const ui::DataGrid* grid : grids) writer.write(book, *grid);
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, lxw_strerror(error)).toStdString());
    return true;
}

namespace {

// The title of the nearest window around the grid that has one: the workbook's name.
QString title_around(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (!widget->windowTitle().isEmpty()) return widget->windowTitle();
    return QStringLiteral("导出");
}

// No program opens workbooks here: the operator says where the written workbook goes,
// and is told where it went. Cancelled, it is not kept.
QString keep_where_chosen(const QString& written, const ui::DataGrid& grid) {
    QWidget* parent = grid.window();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString chosen = ui::choose_save_file(QStringLiteral("没有可以打开 Excel 文件的程序，请选择保存位置"),
                                          tl::os::unused_file_path(folder, title_around(&grid), "xlsx"),
                                          QStringLiteral("Excel 文件 (*.xlsx)"), parent);
    if (chosen.isEmpty()) {
        QFile::remove(written);
        return {};
    }
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".xlsx");
    QFile::remove(chosen);  // the dialog asked before it offered to replace the file
    if (!QFile::rename(written, chosen)) {
        QFile::remove(written);
        ui::show_message(QStringLiteral("无法写入文件 %1").arg(QDir::toNativeSeparators(chosen)), ui::kTitleTip,
                         ui::Icon::Error, parent);
        return {};
    }
    ui::show_message(QStringLiteral("已导出到文件：%1").arg(QDir::toNativeSeparators(chosen)), ui::kTitleTip,
                     ui::Icon::Information, parent);
    return chosen;
}

// The grids in a new workbook in the temporary folder; its path, or an empty text.
QString write_temporary_workbook(const QList<const ui::DataGrid*>& grids) {
    ui::BusyCursor busy;
    QTemporaryFile reserve(QDir::tempPath() + QStringLiteral("/tradeloom_XXXXXX.xlsx"));
    reserve.setAutoRemove(false);
    if (!reserve.open()) return {};
    const QString path = reserve.fileName();
    reserve.close();
    QWidget* parent = grids.isEmpty() ? nullptr : grids.first()->window();
    if (!write_grids_workbook(grids, path, parent)) {
        QFile::remove(path);
        return {};
    }
    return path;
}

}  // namespace

QString export_grids_eh_to_excel(const QList<const ui::DataGrid*>& grids) {
    const QString path = write_temporary_workbook(grids);
    if (path.isEmpty() || tl::os::open_file(path)) return path;
    return keep_where_chosen(path, *grids.first());
}

}  // namespace tl::xlsx
