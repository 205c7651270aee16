// Printing, export and column widths of a goods document window.
#include "docengine/goods_document_window.h"
#include "docservices/print_template_chooser.h"
#include "docservices/print_template_context.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/xlsx/grid_export.h"
#include "shell/dm.h"

#include <QFileInfo>

namespace tl::docengine {

void GoodsDocumentWindow::buildReport() {
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    report_->setFileName(tl::os::beside_program(kind_.printFile()));
}

// The kinds that print through the catalogue take their default template; the others their
// fixed file.
void GoodsDocumentWindow::loadTemplate() {
    if (kind_.print.fromCatalogue)
        tl::docservices::show_print_template(*tl::shell::DM->adoc_main, kind_.key,
                                             QFileInfo(kind_.printFile()).fileName(), *report_);
    else
        report_->loadFromFile(tl::os::beside_program(model_->printTemplateFile()));
}

// The header of the number shown joined with each of its lines.
void GoodsDocumentWindow::preparePrintData() {
    model_->openPrintData(printHeader_);
    report_->setMasterDataset(&printHeader_);
    report_->setPrintedSubject(number());
}

void GoodsDocumentWindow::Action_printExecute() {
    const tl::ui::BusyCursor busy;
    preparePrintData();
    report_->print();
}

void GoodsDocumentWindow::Action_prieveExecute() {
    preparePrintData();
    report_->showPreview(this);
}

void GoodsDocumentWindow::Action_shejiExecute() {
    preparePrintData();
    report_->design(this);
}

// 模板: the chooser of this window's kind, loading into this window's report.
void GoodsDocumentWindow::N10Click() {
    tl::docservices::open_print_template_chooser(
        *tl::shell::DM->adoq_sys_print_frf,
        {kind_.key, QFileInfo(kind_.printFile()).fileName(), &printHeader_, report_}, this);
}

// The first set's lines (an assembly's incoming goods), whichever page shows: on the other
// page they go out through a grid of the same columns over them.
void GoodsDocumentWindow::Action_excelExecute() {
    const tl::ui::BusyCursor busy;
    tl::db::Dataset* first = model_->lineSetData(0);
    if (grid_->dataset() == first) {
        tl::xlsx::export_grids_eh_to_excel({grid_});
        return;
    }
    tl::ui::DataGrid firstSet;
    firstSet.setObjectName(grid_->objectName());
    QVector<tl::ui::GridColumn> columns;
    for (int i = 0; i < grid_->columnCount(); ++i) columns << grid_->column(i);
    firstSet.setColumns(columns);
    firstSet.setDataset(first);
    tl::xlsx::export_grids_eh_to_excel({&firstSet});
}

void GoodsDocumentWindow::N16Click() {
    tl::ui::save_grid_widths(*grid_, tl::ui::layout_path(kind_.layoutFile().section('/', -1)));
}

}  // namespace tl::docengine
