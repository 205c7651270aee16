#include "platform/xlsx/grid_export.h"
#include "platform/xlsx/cells.h"

#include "platform/db/dataset.h"
#include "platform/os/desktop.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/data_grid.h"

#include <xlsxwriter.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryFile>

namespace tl::xlsx {

namespace {

constexpr int kProgressStep = 1000;

bool is_number(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// The grid's name as a sheet name; the default name when the workbook refuses it
// (too long, a character sheets cannot carry, a name already taken).
lxw_worksheet* add_sheet(lxw_workbook* book, const ui::DataGrid& grid) {
    const QByteArray name = grid.objectName().toUtf8();
    if (!name.isEmpty() && workbook_validate_sheet_name(book, name.constData()) == LXW_NO_ERROR)
        return workbook_add_worksheet(book, name.constData());
    return workbook_add_worksheet(book, nullptr);
}

void write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QModelIndex& cell, const QVariant& raw) {
    if (raw.isNull()) return;
    if (is_number(raw)) write_number(sheet, row, col, raw.toDouble());
    else write_text(sheet, row, col, cell.data(Qt::DisplayRole).toString());
}

class SheetWriter {
public:
    SheetWriter(QProgressDialog& progress, int& done) : progress_(progress), done_(done) {}

    void write(lxw_workbook* book, const ui::DataGrid& grid) {
        lxw_worksheet* sheet = add_sheet(book, grid);
        const int columns = grid.columnCount();
        for (int c = 0; c < columns; ++c)
            write_text(sheet, 0, lxw_col_t(c), grid.column(c).title);
        const db::Dataset& ds = *grid.dataset();
        const QAbstractItemModel& model = *grid.model();
        for (int r = 0; r < model.rowCount(); ++r) {
            for (int c = 0; c < columns; ++c) {
                const int field = grid.fieldIndex(c);
                if (field >= 0) write_cell(sheet, lxw_row_t(r + 1), lxw_col_t(c), model.index(r, c), ds.value(r, field));
            }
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

QString export_grids_eh_to_excel(const QList<const ui::DataGrid*>& grids) {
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
    tl::os::open_file(path);
    return path;
}

}  // namespace tl::xlsx
