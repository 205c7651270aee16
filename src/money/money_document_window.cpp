/*
 * Carries a money document through showing, saving, approving, reversing, deleting and printing,
 * and leaves its fields, SQL and checks to hooks of the derived window. The text of number_ steers
 * it: empty means a new document, otherwise showHeader() loads the stored one. approved_ comes
 * from that stored row, and applyRights() turns it into enabled buttons and locked grids. A
 * derived constructor must call build() before the window is first shown, since the widgets do not
 * exist until then. Messages go to the status line, which showDocument() clears, so a result is
 * written after the document has been shown again.
 */
#include "money/money_document_window.h"

#include "money/money_document_save.h"
#include "money/money_form.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"
#include "platform/ui/status_line.h"
#include "platform/ui/whole_show.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace tl::money {

namespace {

using tl::shell::DM;

// Form in which a stored rq is parsed; text of another form gives an invalid date.
const QString kSecond = QStringLiteral("yyyy-MM-dd hh:mm:ss");

}  // namespace

MoneyDocumentWindow::MoneyDocumentWindow(QWidget* owner, const MoneyDocumentKind& kind, QSize size)
    : ToolWindow(owner, kind.windowName(), kind.caption, size), kind_(kind) {
    // Only registers the first show: the boxes showDocument() writes to are made by build().
    tl::ui::on_first_show(this, [this] { showDocument(); });
}

// The kind's own fields come first in the header, then number and date. A body, such as a grid of
// lines, gets the stretch; a null one leaves just header and footer.
void MoneyDocumentWindow::build(QWidget* body) {
    buildActions();
    auto* header = new QWidget;
    FormGrid form(new QGridLayout(header), 4);
    buildFields(form);
    form.add(QStringLiteral("单号："), number_ = read_only_box(), "edit_dh");
    form.add(QStringLiteral("日期："), date_ = date_picker(), "dtp_rq");
    tl::ui::EnterMovesFocus::install(header);
    addToBody(header);
    if (body) addToBody(body, 1);
    buildFooter();
    // Installed on the application so that Enter is seen before the focused field handles it. Qt
    // drops the filter when this window is destroyed.
    qApp->installEventFilter(this);
}

void MoneyDocumentWindow::buildActions() {
    tl::ui::ActionBar* bar = actions();
    // A kind whose list window is not registered gets no 查询 button, so later code must not assume
    // that Action_select exists.
    if (tl::shell::window_registered(kind_.listClass()))
        bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"),
                       [this] { tl::shell::open_registered_window(kind_.listClass(), this); });
    bar->addButton("tb_add", "Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    bar->addButton("tb_del", "Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar->addButton("tb_save", "Action_save", QStringLiteral("保存[&B]"), [this] { Action_saveExecute(); });
    bar->addButton("tb_bit_en", "Action_en", QStringLiteral("审核[&O]"), [this] { Action_enExecute(); });
    bar->addButton("tb_bit_shf", "tb_bit_shf", QStringLiteral("反审核"), [this] { tb_bit_shfClick(); });
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&P]"), [this] { documentReport().print(); });
    bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { documentReport().showPreview(this); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { documentReport().design(this); });
    bar->setButtonMenu("Action_print", bar->menu(this, QStringLiteral("PopupMenu_print"),
                                                 {"Action_print", "Action_prieve", "Action_sheji"}));
    // The kind's own buttons are placed here, before 退出.
    addActions();
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
}

void MoneyDocumentWindow::buildFooter() {
    auto* footer = new QWidget;
    FormGrid form(new QGridLayout(footer), 4);
    outlet_ = form.add(QStringLiteral("网点："), read_only_box(), "Edit_wid");
    maker_ = form.add(QStringLiteral("制单人："), read_only_box(), "Edit_uid");
    approver_ = form.add(QStringLiteral("审核人："), read_only_box(), "Edit_shid");
    approvedAt_ = form.add(QStringLiteral("审核日期："), read_only_box(), "Edit_shrq");
    department_ = form.add(QStringLiteral("部门："), editable_combo(), "Combox_bmid");
    employee_ = form.add(QStringLiteral("经办人员："), editable_combo(), "Combox_sellid");
    summary_ = form.add(QStringLiteral("摘要："), new QLineEdit, "Edit_zhaiyao");
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("Panel_err"));
    status_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    tl::ui::set_status_line(this, status_);
    form.addWide(status_);
    tl::ui::EnterMovesFocus::install(footer);
    addToBody(footer);
}

bool MoneyDocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // The filter also sees objects that are not widgets; for them the cast gives null, which
        // finds no step.
        const auto step = onEnter_.constFind(qobject_cast<QWidget*>(watched));
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (step != onEnter_.cend() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // An exception must not pass through Qt's event delivery, and a step may throw, so it
            // runs guarded. Returning true then keeps the key from the field itself.
            tl::ui::run_guarded(*step);
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

// One step per field: a second call for the same field replaces the first. The property marks the
// field as one that handles Enter itself.
void MoneyDocumentWindow::onEnter(QWidget* field, std::function<void()> step) {
    onEnter_.insert(field, std::move(step));
    field->setProperty("keepEnter", true);
}

void MoneyDocumentWindow::saveOnEnter(QWidget* field) {
    onEnter(field, [this] {
        // An approved document, or an operator without the right, is never saved by a key.
        QAction* save = actions()->action("Action_save");
        if (save->isEnabled()) save->trigger();
    });
}

// The step keeps references to grid and lines, so both must live as long as the window handles
// keys. With no lines yet, Enter adds the first one; otherwise, or when the document is approved,
// it moves to the first column of the grid.
void MoneyDocumentWindow::enterLinesFrom(QWidget* field, tl::ui::DataGrid& grid, const tl::db::Dataset& lines) {
    onEnter(field, [this, &grid, &lines] {
        if (lines.isEmpty() && !approved()) return actions()->run(QStringLiteral("Action_rowadd"));
        grid.setFocus();
        grid.setCurrentColumn(0);
    });
}

QString MoneyDocumentWindow::number() const { return number_->text(); }

void MoneyDocumentWindow::Action_showExecute() {
    tl::ui::show_whole_or_close(*this, [this] { showDocument(); });
}

// The order matters: showHeader() sets approved_, applyRights() reads it, and keepTypedWork()
// comes last, when the boxes hold their shown values, so that unsaved() compares with these.
void MoneyDocumentWindow::showDocument() {
    status_->clear();
    showHeader();
    applyRights();
    keepTypedWork();
}

void MoneyDocumentWindow::showHeader() {
    using tl::shell::fill_combo;
    fill_combo(*department_, QStringLiteral("select name as name from zl_bumen where bit_en=1"));
    // The outlet id passes through toLongLong before it joins the SQL text, so nothing but a
    // number gets in; text that is no number becomes 0.
    fill_combo(*employee_, "select y_name as name from zl_yg where bit_en=1 and y_wid=" +
                               QString::number(tl::shell::cur_wid.toLongLong()));
    // Selects the first entry as the default, or none (-1) when the list is empty. A stored
    // document replaces it in showStored().
    department_->setCurrentIndex(department_->count() > 0 ? 0 : -1);
    employee_->setCurrentIndex(employee_->count() > 0 ? 0 : -1);
    show_today(*date_);
    outlet_->setText(tl::shell::cur_wd);
    maker_->setText(tl::shell::cur_username);
    // Reset before the early return below, or a new document begun after an approved one would
    // stay locked.
    approved_ = false;
    showFields();
    // A new document stops here with today's date and the operator's outlet and name; a stored one
    // overwrites these defaults.
    if (number_->text().isEmpty()) return;
    // A dataset shared through DM: showStored() reads from it, so an override that reopened it
    // would lose the row.
    tl::db::Dataset& row = *DM->ADOQ_pub1;
    // The hooks are pasted into the text: storedColumns() must not be empty or end with a comma,
    // as a comma follows it, and a join in storedJoins() has to begin with a space.
    row.open("select " + storedColumns() +
                 ", ZH.rq, ZH.zhaiyao, ZH.shrq, ZH.bit_en, W.name wd, U.username, SH.username shname from " +
                 kind_.header() + " ZH" + storedJoins() +
                 " left join csys_wd W on W.autoid = ZH.wid left join csys_user U on U.autoid = ZH.uid"
                 " left join csys_user SH on SH.autoid = ZH.shid where ZH.dh = ?",
             {number_->text()});
    if (row.isEmpty()) return;
    date_->setDate(row.field("rq").asDate());
    summary_->setText(row.field("zhaiyao").asString());
    outlet_->setText(row.field("wd").asString());
    maker_->setText(row.field("username").asString());
    approver_->setText(row.field("shname").asString());
    approvedAt_->setText(row.field("shrq").asString());
    approved_ = row.field("bit_en").asInt() == 1;
    showStored(row);
}

void MoneyDocumentWindow::applyRights() {
    using tl::shell::granted;
    using tl::shell::Right;
    // Looks the action up and passes over one that is absent, as Action_select is for a kind
    // without a list.
    const auto set = [this](const char* name, bool enabled) {
        if (auto* a = actions()->findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            a->setEnabled(enabled);
    };
    set("Action_del", !approved_ && granted(Right::Edit));
    set("Action_save", !approved_ && granted(Right::Edit));
    set("Action_en", !approved_ && granted(Right::Approve));
    set("Action_add", granted(Right::Add));
    set("Action_select", granted(Right::Select));
    for (const char* print : {"Action_print", "Action_prieve", "Action_sheji"}) set(print, granted(Right::Print));
    actions()->action("tb_bit_shf")->setVisible(granted(Right::ReverseApprove));
    // An approved document is read-only: its lines take nothing typed, and Enter adds none.
    for (tl::ui::DataGrid* grid : findChildren<tl::ui::DataGrid*>()) grid->setLocked(approved_);
    tl::shell::gate_rights(*actions(), {{"Action_del", Right::Edit},
                                        {"Action_save", Right::Edit},
                                        {"Action_en", Right::Approve},
                                        {"Action_add", Right::Add},
                                        {"Action_select", Right::Select},
                                        {"Action_print", Right::Print},
                                        {"Action_prieve", Right::Print},
                                        {"Action_sheji", Right::Design},
                                        {"tb_bit_shf", Right::ReverseApprove}});
    // Runs last so that a kind can adjust what was set above.
    applyKindRights();
}

// A refusal naming a field or a line column by its name names it by its caption.
void MoneyDocumentWindow::say(const QString& text) {
    status_->setText(tl::ui::named_by_captions(text, tl::ui::window_captions(this)));
}

// Never returns: the exception ends the running action, so checks need no return after it.
void MoneyDocumentWindow::refuse(const QString& text) {
    say(text);
    throw tl::ui::AbortAction{};
}

qint64 MoneyDocumentWindow::departmentId() const {
    return id_named(QStringLiteral("zl_bumen"), QStringLiteral("name"), department_->currentText());
}

qint64 MoneyDocumentWindow::employeeId() const {
    return id_named(QStringLiteral("zl_yg"), QStringLiteral("y_name"), employee_->currentText());
}

// An id of 0 stands for an empty or unknown name, and the first one found ends the save.
void MoneyDocumentWindow::checkPeople() {
    if (departmentId() == 0) refuse(QStringLiteral("部门为空或不正确,请重新选择"));
    if (employeeId() == 0) refuse(QStringLiteral("经办人员为空或不正确,请重新选择"));
}

QString MoneyDocumentWindow::stampTime() { return stamp_time(*date_); }

// The number is cleared before the show, which would otherwise load the old document again.
// Approver and approval time are cleared here because showHeader() fills them only from a stored
// row.
void MoneyDocumentWindow::Action_addExecute() {
    number_->clear();
    approver_->clear();
    approvedAt_->clear();
    clearForNew();
    Action_showExecute();
    focusFirstField();
}

// Numbers a new document and writes it in one transaction: a refusal leaves what was
// stored, and no number is taken.
void MoneyDocumentWindow::Action_saveExecute() {
    // Throws on a refused value, so nothing has been numbered or written at that point.
    checkBeforeSave();
    // A new document is stamped now; a stored one keeps the rq it has in the database, whatever
    // the date box shows.
    const QString rq =
        number_->text().isEmpty()
            ? stampTime()
            : tl::shell::query_value("select rq as zhi from " + kind_.header() + " where dh=?", {number_->text()});
    QString dh;
    try {
        dh = save_money_document(*DM->adoc_main, kind_, number_->text(), rq, numberKeys(),
                                 [this, &rq](const QString& number) { write(number, rq); });
    } catch (const tl::db::DbError& e) {
        say(tl::ui::with_reason(QStringLiteral("保存失败"), e.text()));
        return;
    }
    // Set only after the transaction has succeeded. After a failure the box of a new document
    // stays empty, and the next save asks for a number again.
    number_->setText(dh);
    afterSave();
    keepTypedWork();
    say(QStringLiteral("保存成功"));
}

void MoneyDocumentWindow::Action_enExecute() {
    // With this setting on, approval saves first. Run guarded, a refused save does not end this
    // method; the tests below then stop the approval if there is no number or typed work is
    // unsaved.
    if (tl::shell::sys_bit_1) tl::ui::run_guarded([this] { Action_saveExecute(); });
    if (number_->text().isEmpty()) return;
    if (unsaved()) {
        tl::ui::show_message(QStringLiteral("数据已修改，请先保存后再审核! "));
        return;
    }
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要审核吗？请确认数据是否正确"))) return;
    try {
        approve_money_document(*DM->adoc_main, kind_, number_->text(), stampTime());
    } catch (const tl::db::DbError& e) {
        say(tl::ui::with_reason(QStringLiteral("审核失败,请重新操作"), e.text()));
        return;
    }
    showApprovalChange();
    // Comes after the document is shown again, since showing clears the status line.
    say(QStringLiteral("审核成功"));
}

void MoneyDocumentWindow::tb_bit_shfClick() {
    const QString dh = number_->text();
    if (kind_.reverseWithinPeriod) {
        // Year and month become one comparable number: 2024 and 5 give 202405. A document from
        // April, 202404, is smaller and refused, while one from May passes; December 2023, 202312,
        // also sorts before January 2024, 202401.
        const int period = tl::shell::current_period_year().toInt() * 100 + tl::shell::current_period_month().toInt();
        const QDate dated =
            QDateTime::fromString(
                tl::shell::query_value("select rq as zhi from " + kind_.header() + " where dh=?", {dh}), kSecond)
                .date();
        if (dated.isValid() && dated.year() * 100 + dated.month() < period) {
            tl::ui::show_message(QStringLiteral("本数据小于当前会计期间，无法反审核。"), tl::ui::kTitleTipInfo);
            return;
        }
    }
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要反审核吗？请确认数据是否正确"))) return;
    try {
        tl::db::call(*DM->adoc_main, kind_.procedure("_zhu_en_f"), {dh, tl::shell::cur_uid, stampTime()});
    } catch (const tl::db::DbError& e) {
        say(tl::ui::with_reason(QStringLiteral("反审核失败,请重新操作"), e.text()));
        return;
    }
    showApprovalChange();
    say(QStringLiteral("反审核成功"));
}

// The stored document again: its approver and approval time show at once, as its rights do.
void MoneyDocumentWindow::showApprovalChange() {
    Action_showExecute();
    afterApprovalChange();
}

// Approved and unsaved documents are turned away before the question is asked.
void MoneyDocumentWindow::Action_delExecute() {
    if (approved_) {
        tl::ui::show_message(QStringLiteral("已审核单据,无法删除,请反审核后再删除！"));
        return;
    }
    if (number_->text().isEmpty()) {
        tl::ui::show_message(QStringLiteral("单据尚未保存，没有可删除的数据。"));
        return;
    }
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要删除吗？删除数据将不能恢复"))) return;
    // No catch here: a server refusal leaves the method, so the line below does not run and the
    // document stays on screen.
    tl::db::call(*DM->adoc_main, kind_.procedure("_zhu_del"), {number_->text()});
    // The window goes on as a new document, with the deleted number cleared.
    Action_addExecute();
}

// Opens the print query again by number at each use, so the paper shows the stored document and
// not text typed since the last save.
tl::report::Report& MoneyDocumentWindow::documentReport() {
    tl::db::Dataset& rows = tl::shell::module_dataset(kind_.module, kind_.printQuery);
    rows.open(printSql(), {number_->text()});
    const QString file = tl::os::beside_program("rep/" + kind_.templateFile);
    // Set before loading, so the report knows its path even when the file cannot be read.
    report_->setFileName(file);
    report_->loadFromFile(file);
    report_->setMasterDataset(&rows);
    report_->setPrintedSubject(number_->text());
    return *report_;
}

}  // namespace tl::money
