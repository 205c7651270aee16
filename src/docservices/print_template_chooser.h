#pragma once
#include "docservices/print_template_context.h"
#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <QDialog>
#include <QPointer>

namespace tl::ui {
class DataGrid;
}

namespace tl::docservices {

// "打印模板": the templates of the kind of the document window it was opened from (its
// print context). 设计 opens the designer on the current row's file (on a new template when
// the list is empty), 默认 makes the current row the only default of the kind and loads it
// into that window's report at once, 退出 closes; Alt+S, Alt+M and Alt+C run them. In the
// grid the operator renames a template and ticks 是否默认; a changed row is written to
// sys_print_frf when the operator leaves it.
class Tfrm_sys_print_frf : public QDialog {
    Q_OBJECT
public:
    // `adoq_sys_print_frf` is the central data module's query on the account set.
    Tfrm_sys_print_frf(tl::db::Dataset& adoq_sys_print_frf, PrintContext context, QWidget* owner = nullptr);

    tl::report::Report* report() const { return report_; }

public slots:
    void Action_showExecute();
    void Action_shejiExecute();
    void Action_mrExecute();
    void Action_closeExecute();

    void done(int result) override;

private:
    QString currentFrf() const;
    void makeDefault();

    tl::db::Dataset& query_;
    const PrintContext context_;
    tl::ui::DataGrid* grid_ = nullptr;
    tl::report::Report* report_ = nullptr;
};

inline QPointer<Tfrm_sys_print_frf> frm_sys_print_frf;

// The template item of the six document windows: the chooser of the window's `context`,
// modal, owned by the window and freed when it returns.
void open_print_template_chooser(tl::db::Dataset& adoq_sys_print_frf, const PrintContext& context, QWidget* owner);

}  // namespace tl::docservices
