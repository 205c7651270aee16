#include "docservices/print_template_chooser.h"

#include "docservices/print_template_context.h"
#include "platform/db/connection.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "shell/class_pub.h"

#include <QStatusBar>
#include <QVBoxLayout>

namespace tl::docservices {

Tfrm_sys_print_frf::Tfrm_sys_print_frf(tl::db::Dataset& adoq_sys_print_frf, PrintContext context, QWidget* owner)
    : QDialog(owner), query_(adoq_sys_print_frf), context_(std::move(context)) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    setObjectName("frm_sys_print_frf");
    setWindowTitle(QStringLiteral("打印模板"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new tl::ui::ActionBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->add("Action_sheji", QStringLiteral("设计[&S]"), [this] { Action_shejiExecute(); });
    bar->add("Action_mr", QStringLiteral("默认[&M]"), [this] { Action_mrExecute(); });
    bar->add("Action_close", QStringLiteral("退出[&C]"), [this] { Action_closeExecute(); });
    layout->addWidget(bar);
    grid_ = new tl::ui::DataGrid(this);
    grid_->setObjectName("DBGridEh1");
    tl::ui::GridColumn is_default{"bit_mr", QStringLiteral("是否默认"), 59};
    is_default.checkBox = true;
    grid_->setColumns({{"name", QStringLiteral("打印模板名称"), 180}, is_default});
    grid_->setDataset(&query_);
    layout->addWidget(grid_);
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    layout->addWidget(status);
    report_ = new tl::report::Report(this);
    report_->setObjectName("frReport1");
    resize(300, 320);
}

// A row edited in the grid is written when the operator leaves it, and also before the
// list is read again and when the dialog closes, so that no edit is dropped.
void Tfrm_sys_print_frf::done(int result) {
    query_.post();
    QDialog::done(result);
}

void Tfrm_sys_print_frf::Action_showExecute() {
    query_.post();
    query_.setUpdateTable("sys_print_frf");
    query_.setBatchOptimistic(false);
    query_.open("select * from sys_print_frf where yw_kind=? order by autoid", {context_.print_yw_kind});
    report_->setMasterDataset(context_.print_datasource);
}

QString Tfrm_sys_print_frf::currentFrf() const {
    return query_.recNo() < 0 ? QString() : query_.field("frf").asString();
}

void Tfrm_sys_print_frf::Action_shejiExecute() {
    if (query_.isEmpty()) {
        // Nothing listed: a new template, saved as the file the kind prints with when it
        // has no default.
        report_->setReportTemplate({});
        report_->setFileName(template_path(context_.print_own_frf));
    } else {
        const QString path = template_path(currentFrf());
        // A missing file leaves the report as it held; the designer then saves under this row's file.
        if (!report_->loadFromFile(path)) report_->setFileName(path);
    }
    report_->design(this);
}

// Makes the current row the only default of its kind, after the operator's yes.
void Tfrm_sys_print_frf::makeDefault() {
    tl::shell::confirm_and_exec([this] {
        if (query_.recNo() < 0) throw std::runtime_error("no row");
        const QVariant id = query_.field("autoid").value();
        tl::db::Connection& c = *query_.connection();
        tl::db::Transaction t(c);
        c.exec("update sys_print_frf set bit_mr=1 where autoid=?", {id});
        c.exec("update sys_print_frf set bit_mr=0 where autoid<>? and yw_kind=?", {id, context_.print_yw_kind});
        t.commit();
    });
}

void Tfrm_sys_print_frf::Action_mrExecute() {
    query_.post();  // an edit of the grid first, so that 默认 has the last word on the flags
    makeDefault();  // a failure ends the action here
    if (context_.report && query_.recNo() >= 0) context_.report->loadFromFile(template_path(currentFrf()));
    Action_showExecute();
}

void Tfrm_sys_print_frf::Action_closeExecute() { close(); }

void open_print_template_chooser(tl::db::Dataset& adoq_sys_print_frf, const PrintContext& context, QWidget* owner) {
    frm_sys_print_frf = new Tfrm_sys_print_frf(adoq_sys_print_frf, context, owner);
    frm_sys_print_frf->exec();
    delete frm_sys_print_frf.data();
}

}  // namespace tl::docservices
