/*
 * Shows the documents of one kind in a grid whose filters, actions and report are set up from a
 * DocumentListKind. The constructor builds the controls; the first show fills the drop-downs and
 * runs the first query. Each query collects the control texts, has build_list_query turn them into
 * SQL and hands that to the grid's pages, 100 rows to a page. Print, preview, design and export
 * therefore read the remaining rows first. The kind is held by reference and must outlive the
 * window.
 */
#include "doclist/document_list_window.h"

#include "doclist/list_query.h"
#include "docservices/column_layout_dialog.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/chinese_dates.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/forms.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/grid_pages.h"
#include "platform/ui/guarded.h"
#include "platform/xlsx/grid_export.h"
#include "shell/admin/outlet_scope.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace tl::doclist {

namespace {

constexpr int kListPageRows = 100;

QDateEdit* date_picker() {
    auto* picker = new QDateEdit;
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

// The grid's columns are the list query's, titled by their field names until the layout
// file names them; the footers stay with their positions.
QVector<tl::ui::GridColumn> grid_columns(const DocumentListKind& kind) {
    QVector<tl::ui::GridColumn> columns;
    for (const QString& field : kind.fieldNames()) columns << tl::ui::GridColumn{field, field};
    return columns;
}

}  // namespace

DocumentListWindow::DocumentListWindow(QWidget* owner, const DocumentListKind& kind)
    : ListWindow(owner, kind.instanceName(), QStringLiteral("单据查询"), {960, 560}), kind_(kind) {
    // The queries wait for the first show; by then this constructor has built the filters and the
    // report that Action_showExecute uses.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    buildFilters();
    buildActions();
    setColumns(grid_columns(kind_));
    setTotals(kind_.sums);
    setStriped(true);
    setTitleSort(kind_.titleSort);
    setLayoutFile(kind_.layoutFile());
    // The rows are read, never typed into: a double click opens the document and leaves
    // no editor behind to call the minimised list back to the front.
    grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    onRowDoubleClicked(QStringLiteral("Action_ok"));
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    report_->setFileName(tl::os::beside_program("rep/" + kind_.templateFile));
    tl::ui::EnterMovesFocus::install(this);
    // In the main window's host the list is not its owner's child: it goes when its owner goes.
    if (owner) connect(owner, &QObject::destroyed, this, &QWidget::close);
}

void DocumentListWindow::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("过滤条件"));
    begin_ = panel->add(QStringLiteral("起始日期："), date_picker(), kBeginDate);
    end_ = panel->add(QStringLiteral("终止日期："), date_picker(), kEndDate);
    for (const ListFilter& f : kind_.filters) {
        if (f.itemsSql.isEmpty()) {
            auto* edit = panel->add(f.label, new QLineEdit, f.control);
            edit->setPlaceholderText(f.hint);
            edit->setToolTip(f.hint);
            edits_.insert(f.control, edit);
        } else {
            auto* box = panel->add(f.label, new QComboBox, f.control);
            box->setEditable(true);
            choices_.insert(f.control, box);
        }
    }
    // A second pass, because a drop-down may be listed before the one that narrows it, and by now
    // every box is in choices_. narrowedBy must name a drop-down: value() gives null for a text
    // box.
    for (const ListFilter& f : kind_.filters) {
        if (f.narrowedBy.isEmpty()) continue;
        // The handler refers to an element of kind_.filters, so that list must not change while
        // the window lives. Picking a department, for example, refills the employees and clears
        // the one chosen before.
        connect(choices_.value(f.narrowedBy), &QComboBox::currentTextChanged, this,
                tl::ui::guarded([this, &f] { fillChoice(f, choices_.value(f.narrowedBy)->currentText()); }));
    }
    addAboveGrid(panel);
}

// Actions without a button are added hidden, so that the menu, or a double click for Action_ok,
// can reach them by name.
void DocumentListWindow::buildActions() {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->addButton("tb_add", "Action_chong", tl::ui::lettered(QStringLiteral("重置")), [this] { Action_chongExecute(); });
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&P]"), [this] { Action_printExecute(); });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"), [this] { Action_excelExecute(); });
    bar->addButton("tb_set", kind_.layoutAction, QStringLiteral("列设置"), [this] { tb_setClick(); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { Action_closeExecute(); });
    bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { Action_prieveExecute(); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { Action_shejiExecute(); });
    bar->addHidden("Action_ok", QStringLiteral("查看单据"), [this] { Action_okExecute(); });
    bar->addHidden("Action_show", QStringLiteral("刷新"), [this] { Action_showExecute(); });
    QStringList items{"Action_print", "-", "Action_prieve", "Action_sheji", "-", "Action_ok"};
    if (!kind_.saveWidthsItem.isEmpty()) {
        bar->addHidden(kind_.saveWidthsItem, QStringLiteral("保存列宽"), [this] { saveColumnWidths(); });
        items << kind_.saveWidthsItem;
    }
    printMenu_ = bar->menu(this, QStringLiteral("PopupMenu_print"), items);
    bar->setButtonMenu("Action_print", printMenu_);
    tl::ui::popup_on_right_click(grid(), printMenu_);
}

// The order matters: the query reads the controls, so the drop-downs are filled and left blank,
// and both dates set, before it runs.
void DocumentListWindow::Action_showExecute() {
    for (const ListFilter& f : kind_.filters)
        if (choices_.contains(f.control)) fillChoice(f, {});
    begin_->setDate(QDate::currentDate());
    end_->setDate(QDate::currentDate());
    begin_->setFocus();
    Action_selectExecute();
    report_->loadFromFile(report_->fileName());
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"Action_select", Right::Select},
                                         {"Action_print", Right::Print},
                                         {"Action_prieve", Right::Print},
                                         {"Action_sheji", Right::Design},
                                         {"Action_excel", Right::Excel}});
    // The layout action's name differs between kinds, so its right is applied apart from the fixed
    // names above.
    tl::shell::apply_right(*actions(), kind_.layoutAction, Right::ColumnSet);
}

// The drop-down's items: all of them, or those the narrowing drop-down's text leaves.
void DocumentListWindow::fillChoice(const ListFilter& filter, const QString& narrowing) {
    const bool narrowed = !narrowing.isEmpty() && !filter.narrowedItemsSql.isEmpty();
    const QString sql = narrowed ? filter.narrowedItemsSql : filter.itemsSql;
    // Each '?' first gets the outlet key; when narrowed, the last one gets the text instead. The
    // narrowed employee query of department_filters has two, so it receives the outlet key, then
    // the department name. A narrowed query needs at least one '?', as last() requires an element,
    // and a '?' inside a literal would be counted too.
    QVariantList params(sql.count('?'), tl::shell::cur_wid);
    if (narrowed) params.last() = narrowing;
    QComboBox* box = choices_.value(filter.control);
    box->clear();
    for (const QVariantList& row : tl::shell::DM->adoc_main->select(sql, params).rows)
        box->addItem(row.value(0).toString());
    // The first item added to an empty combo box becomes current; without this reset that name
    // would act as a filter.
    box->setCurrentIndex(-1);
}

ListFilterValues DocumentListWindow::filterValues() const {
    ListFilterValues v{begin_->date(), end_->date(), {}};
    // Texts are keyed by control name, so two filters of one kind must not share a name: the later
    // would replace the earlier.
    for (auto it = edits_.begin(); it != edits_.end(); ++it) v.texts.insert(it.key(), it.value()->text());
    for (auto it = choices_.begin(); it != choices_.end(); ++it) v.texts.insert(it.key(), it.value()->currentText());
    return v;
}

// A year of documents may be a million rows: the list shows the first page at once.
void DocumentListWindow::Action_selectExecute() {
    const ListQuery q = build_list_query(kind_, filterValues(), tl::shell::visible_outlets_sql());
    tl::ui::GridPages::of(*grid()).show(*kind_.dataset(), q.sql, q.order, q.params, kListPageRows,
                                        tl::ui::layout_path(kind_.layoutFile()));
}

void DocumentListWindow::readEveryRow() { tl::ui::GridPages::of(*grid()).readAll(); }

void DocumentListWindow::Action_chongExecute() {
    begin_->setDate(QDate::currentDate());
    end_->setDate(QDate::currentDate());
    for (QLineEdit* edit : edits_) edit->clear();
    // Blanking a drop-down that narrows another fires the connection made in buildFilters, which
    // gives the narrowed one its full list back.
    for (QComboBox* box : choices_) box->setEditText({});
}

void DocumentListWindow::Action_okExecute() {
    const tl::db::Dataset* rows = grid()->dataset();
    // Without an open result, a row or a registered document window, nothing happens.
    if (!rows || !rows->isOpen() || rows->isEmpty() || !tl::shell::window_registered(kind_.documentWindow)) return;
    const QString dh = rows->field("dh").asString();
    // Every document window has its number box edit_dh and shows the number written there.
    QWidget* document = tl::shell::open_registered_window(kind_.documentWindow, this);
    auto* number = document ? document->findChild<QLineEdit*>(QStringLiteral("edit_dh")) : nullptr;
    if (!number) return;
    {
        // With signals blocked, handlers of the number box do not react to the text; the
        // Action_showExecute call below does the loading. The block ends first, so signals pass
        // again by then.
        const QSignalBlocker quiet(number);
        number->setText(dh);
    }
    // In an MDI area the surrounding frame is minimised, elsewhere the window itself. Raising the
    // document comes afterwards, so that it ends up in front.
    if (subWindow()) subWindow()->showMinimized();
    else showMinimized();
    tl::ui::bring_to_front(document);
    // Called by name because the document is known here only as a QWidget; its class must expose
    // the method to Qt's meta-object system.
    QMetaObject::invokeMethod(document, "Action_showExecute", Qt::DirectConnection);
}

tl::report::Report& DocumentListWindow::listReport() {
    // The grid may hold only the first pages, and the report would then lack the rest.
    readEveryRow();
    report_->setMasterDataset(grid()->dataset());
    report_->setVariable(QStringLiteral("begrq"), begin_->date().toString(QStringLiteral("yyyy-MM-dd")));
    report_->setVariable(QStringLiteral("endrq"), end_->date().toString(QStringLiteral("yyyy-MM-dd")));
    tl::shell::set_signed_in_variables(*report_);
    return *report_;
}

void DocumentListWindow::Action_printExecute() {
    const tl::ui::BusyCursor busy;
    listReport().print();
}

void DocumentListWindow::Action_prieveExecute() { listReport().showPreview(this); }

void DocumentListWindow::Action_shejiExecute() { listReport().design(this); }

void DocumentListWindow::Action_excelExecute() {
    const tl::ui::BusyCursor busy;
    readEveryRow();
    tl::xlsx::export_grids_eh_to_excel({grid()});
}

void DocumentListWindow::tb_setClick() { tl::docservices::open_column_layout_dialog(kind_.layoutDialog, this); }

void DocumentListWindow::Action_closeExecute() { close(); }

}  // namespace tl::doclist
