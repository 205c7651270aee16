/*
 * Gives a list window its print, preview and design actions. Each goes through loaded(), which
 * reloads the template from the rep folder beside the program and queries the rows of the list's
 * current document again. The one Report is a child of this object and is reused, so every action
 * replaces the previous template and rows.
 */
#include "planning/plan_print.h"

#include "planning/plan_controls.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/list_window.h"

namespace tl::planning {

PlanPrint::PlanPrint(tl::ui::ListWindow* list, const QString& templateFile, const char* printQuery,
                     const QString& sql)
    : QObject(list),
      list_(list),
      report_(new tl::report::Report(this)),
      templateFile_(templateFile),
      printQuery_(printQuery),
      sql_(sql) {
    report_->setObjectName(QStringLiteral("frReport1"));
}

void PlanPrint::addActions() {
    tl::ui::ActionBar* bar = list_->actions();
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&L]"), [this] {
        if (tl::report::Report* r = loaded()) r->print();
    });
    bar->addHidden("N_prieve", QStringLiteral("预览"), [this] {
        if (tl::report::Report* r = loaded()) r->showPreview(list_);
    });
    bar->addHidden("N_sheji", QStringLiteral("设计"), [this] {
        if (tl::report::Report* r = loaded()) r->design(list_);
    });
}

tl::report::Report* PlanPrint::loaded() {
    const QString path = tl::os::beside_program("rep/" + templateFile_);
    // A template that fails to load does not end the call: the report takes the path as its file
    // name and the rows are still read.
    if (!report_->loadFromFile(path)) report_->setFileName(path);
    const tl::db::Dataset& documents = *list_->grid()->dataset();
    const QString dh = documents.recNo() >= 0 ? documents.field("dh").asString() : QString();
    tl::db::Dataset& rows = shengchan(printQuery_);
    rows.open(sql_, {dh});
    if (rows.isEmpty()) return nullptr;
    report_->setMasterDataset(&rows);
    report_->setPrintedSubject(dh);
    return report_;
}

}  // namespace tl::planning
