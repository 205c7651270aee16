/*
 * Shows what each money account holds at the end of a chosen day, with printing and export of the
 * result. The first show fills the two choice boxes, sets today and queries; Action_selectExecute
 * translates the outlet's caption to its code, lets account_balances() build the SQL and opens it.
 * The rows go into one dataset of DM_A, adoq_a_rijiyu, which the grid shows and loadedReport()
 * hands to the report as its master.
 */
#include "money/account_balances_window.h"

#include "money/journal_queries.h"
#include "money/money_form.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/xlsx/grid_export.h"
#include "shell/busy_picture.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMenu>

namespace tl::money {

QPointer<Tfrm_a_rijiyu> frm_a_rijiyu;

namespace {

// Found by name at each call; the name must be one that TDM_A registers, and a change there has to
// be made here too.
tl::db::Dataset& balances() {
    return tl::shell::module_dataset(QStringLiteral("DM_A"), QStringLiteral("adoq_a_rijiyu"));
}

}  // namespace

Tfrm_a_rijiyu::Tfrm_a_rijiyu(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_a_rijiyu"), QStringLiteral("账户余额表"), {480, 460}) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->addButton("tb_add", "Action_chong", tl::ui::lettered(QStringLiteral("重置")), [this] { Action_chongExecute(); });
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&P]"), [this] { loadedReport().print(); });
    bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { loadedReport().showPreview(this); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { loadedReport().design(this); });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid()}); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    QMenu* menu = bar->menu(this, QStringLiteral("PopupMenu1"),
                            {"Action_select", "Action_excel", "-", "Action_print", "Action_prieve", "Action_sheji"});
    bar->setButtonMenu(QStringLiteral("Action_print"), menu);
    // Attached to the viewport because an item view receives its mouse events there, not on its
    // frame.
    tl::ui::popup_on_right_click(grid()->viewport(), menu);
    buildFilters();
    setColumns({{"zhname", QStringLiteral("账户名称"), 242}, {"je_yu", QStringLiteral("余额"), 164}});
    // Counted from 0, so 1 is the balance column je_yu.
    setTotals({1});
    setStriped(tl::shell::sys_bit_2);
    setTitleSort(true);
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    // The window shows computed sums, so nothing typed into the grid may reach the dataset.
    balances().setReadOnly(true);
}

void Tfrm_a_rijiyu::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("过滤条件"), nullptr, 3);
    account_ = panel->add(QStringLiteral("账户名称："), editable_combo(), "combox_zhid");
    end_ = panel->add(QStringLiteral("终止日期："), date_picker(), "dtp_endrq");
    outlet_ = panel->add(QStringLiteral("网点："), editable_combo(), "combox_wid");
    addAboveGrid(panel);
}

// The lists offer rows with bit_en=1, but the boxes can be typed in, and the account text is
// matched as part of a name. The date must be set before the query, which reads it.
void Tfrm_a_rijiyu::Action_showExecute() {
    tl::shell::fill_combo(*account_, QStringLiteral("select name from zl_zhanghu where bit_en=1"));
    tl::shell::fill_combo(*outlet_, QStringLiteral("select caption as name from csys_wd where bit_en=1"));
    end_->setDate(QDate::currentDate());
    Action_selectExecute();
}

// An outlet caption that names no outlet narrows nothing: the balances of every outlet.
void Tfrm_a_rijiyu::Action_selectExecute() {
    // The box holds a caption while account_balances() wants a code. An empty box skips the lookup
    // and passes an empty code, meaning every outlet.
    const QString code = outlet_->currentText().isEmpty()
                             ? QString()
                             : tl::shell::query_value(QStringLiteral("select code as zhi from csys_wd where caption=?"),
                                                      {outlet_->currentText()});
    const JournalQuery q = account_balances({end_->date(), account_->currentText(), code});
    // Lives to the end of the method and so covers showRows(); without a name it would be
    // destroyed at the end of this statement.
    const tl::shell::BusyPicture busy;
    showRows(balances(), q.sql, q.params);
}

void Tfrm_a_rijiyu::Action_chongExecute() {
    end_->setDate(QDate::currentDate());
    // Empties the text alone; the choices loaded at the first show stay in the list.
    account_->setEditText({});
    outlet_->setEditText({});
}

// Printing, preview and design all come through here, so the template is read from disk at each
// use and a changed one is picked up. When loading fails the report still gets the path as its
// file name. The dataset and variables are set again each time, after the load.
tl::report::Report& Tfrm_a_rijiyu::loadedReport() {
    const QString path = tl::os::beside_program(QStringLiteral("rep/A账户余额表.frf"));
    if (!report_->loadFromFile(path)) report_->setFileName(path);
    report_->setMasterDataset(&balances());
    report_->setVariable(QStringLiteral("endrq"), end_->date().toString(QStringLiteral("yyyy-MM-dd")));
    tl::shell::set_signed_in_variables(*report_);
    return *report_;
}

void register_account_balances_window() { tl::shell::register_window("Tfrm_a_rijiyu", frm_a_rijiyu); }

}  // namespace tl::money
