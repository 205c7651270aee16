#include "reports/report_window.h"

#include "docservices/column_layout_dialog.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/chinese_dates.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/mdi_host.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/grid_export.h"
#include "reportengine/reading_statement.h"
#include "reports/report_statement.h"
#include "shell/busy_picture.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace tl::reports {

using tl::reportengine::ConditionError;
using tl::reportengine::StatementUse;

namespace {

QDateEdit* date_picker() {
    auto* picker = new QDateEdit;
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

QComboBox* editable_combo() {
    auto* box = new QComboBox;
    box->setEditable(true);
    return box;
}

// A drop-down that takes typed text, or only a pick of its list.
QComboBox* choice_box(bool listOnly) { return listOnly ? new QComboBox : editable_combo(); }

QString date_text(const QDateEdit* picker) { return picker->date().toString(QStringLiteral("yyyy-MM-dd")); }

void fail_with(const QString& text, QWidget* parent) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Error, parent);
}

// Every typed value reaches the statement checked and quoted (SqlLiteral), so a statement
// that the engine refuses is the stored definition's fault, not the operator's: the
// operator is told which type to have mended, the log keeps the driver's words.
void definition_failed(const ReportWindowKind& kind, const QString& rep, const QString& driverText, QWidget* parent) {
    qWarning().noquote() << "report" << kind.windowClass << "type" << rep << "failed:" << driverText;
    fail_with(tl::reportengine::reaches_outside_the_set(driverText)
                  ? tl::reportengine::definition_reaches_out_text(kind.caption, rep)
                  : definition_fault_text(kind.caption, rep),
              parent);
}

}  // namespace

QString definition_fault_text(const QString& caption, const QString& rep) {
    return QStringLiteral("报表“%1”的类型“%2”定义有误，查询无法执行。错误详情已写入程序日志。").arg(caption, rep);
}

ReportWindow::ReportWindow(QWidget* owner, const ReportWindowKind& kind)
    : ListWindow(owner, kind.instanceName(), kind.caption, {1000, 600}), kind_(kind) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    buildFilters();
    buildActions();
    setStriped(tl::shell::sys_bit_2);
    setTitleSort(true);
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    tl::ui::EnterMovesFocus::install(this);
    if (!kind_.rowDialog.isEmpty())
        onRowDoubleClicked([this] { tl::shell::open_registered_window(kind_.rowDialog, this); });
    // Opened from another window of the host (a document's 查看库存), the report is that
    // window's and closes with it; the host's frame does not go with the owner by itself.
    if (subWindow() && qobject_cast<tl::ui::MdiChildWindow*>(owner))
        connect(owner, &QObject::destroyed, this, &QWidget::close);
}

void ReportWindow::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"));
    if (!kind_.dateColumn.isEmpty()) {
        begin_ = panel->add(QStringLiteral("起始日期："), date_picker(), QStringLiteral("dtp_begrq"));
        end_ = panel->add(QStringLiteral("终止日期："), date_picker(), QStringLiteral("dtp_endrq"));
    }
    for (const ReportFilter& f : kind_.filters) addFilter(panel, f);
    followDates();
    narrowLists();
    if (!kind_.kindChooser.isEmpty()) buildKindChooser(panel);
    // A window of one statement of its own has no type to choose.
    if (!kind_.fixedDefinition) {
        type_ = panel->add(QStringLiteral("报表类型："), choice_box(kind_.typeListOnly), QStringLiteral("combox_rep"));
        type_->setEnabled(!kind_.fixedType);
    }
    if (!kind_.sourceList.isEmpty()) buildSourceList(panel);
    if (!kind_.levelItems.isEmpty())
        level_ = addList(panel, QStringLiteral("货类级别："), QStringLiteral("combox_jibie"), kind_.levelItems);
    addAboveGrid(panel);
    buildSourceSwitch();
    if (!kind_.customLabels.isEmpty()) buildCustomCondition();
    if (kind_.asyncFetch) buildFetchIndicator();
}

void ReportWindow::addFilter(tl::ui::FilterPanel* panel, const ReportFilter& f) {
    if (f.checkBox) {
        auto* box = panel->add(QString(), new QCheckBox(f.label), f.control);
        box->setChecked(f.startsTicked);
        checks_.insert(f.control, box);
    } else if (!f.picks.isEmpty()) {
        QComboBox* box = panel->add(f.label, choice_box(f.listOnly), f.control);
        if (f.listOnly) box->addItem(QString());
        for (const tl::reportengine::FlagClause& pick : f.picks) box->addItem(pick.label);
        if (f.listOnly) box->setCurrentIndex(0);
        else box->setEditText({});
        picks_.insert(f.control, box);
    } else if (f.itemsSql.isEmpty()) {
        auto* edit = panel->add(f.label, new QLineEdit(f.initialText), f.control);
        edit->setPlaceholderText(f.hint);
        edit->setToolTip(f.hint);
        edits_.insert(f.control, edit);
    } else {
        choices_.insert(f.control, panel->add(f.label, editable_combo(), f.control));
    }
}

// The lists over the date range follow either date.
void ReportWindow::followDates() {
    if (!begin_) return;
    for (const ReportFilter& f : kind_.filters) {
        if (!f.itemsFollowDates) continue;
        const auto refill = tl::ui::guarded([this, &f] { fillChoice(f); });
        connect(begin_, &QDateEdit::dateChanged, this, refill);
        connect(end_, &QDateEdit::dateChanged, this, refill);
    }
}

// A list narrowed by another control's text is filled again whenever that text changes
// to one that is not empty.
void ReportWindow::narrowLists() {
    for (const ReportFilter& f : kind_.filters) {
        QComboBox* by = choices_.value(f.narrowedBy.control);
        if (!by) continue;
        connect(by, &QComboBox::editTextChanged, this, tl::ui::guarded([this, &f, by] {
                    const QString text = by->currentText();
                    if (text.isEmpty()) return;
                    QComboBox* box = choices_.value(f.control);
                    box->clear();
                    const QVariantList params =
                        f.narrowedBy.outletKeyFirst ? QVariantList{tl::shell::cur_wid, text} : QVariantList{text};
                    for (const QVariantList& row : tl::shell::DM->adoc_main->select(f.narrowedBy.itemsSql, params).rows)
                        box->addItem(row.value(0).toString());
                    box->setEditText({});
                }));
    }
}

// The kind's types follow the kind chosen.
void ReportWindow::buildKindChooser(tl::ui::FilterPanel* panel) {
    const KindChooser& chooser = kind_.kindChooser;
    kindBox_ = addList(panel, chooser.label, chooser.control, chooser.items);
    kindBox_->setCurrentText(chooser.initial);
    connect(kindBox_, &QComboBox::currentTextChanged, this, tl::ui::guarded([this] { fillTypes(); }));
}

tl::reportengine::DefinitionSource ReportWindow::definitions() const {
    tl::reportengine::DefinitionSource source = kind_.definitions;
    if (kindBox_) source.kindValue = kindBox_->currentText();
    return source;
}

void ReportWindow::fillTypes() {
    if (!type_) return;
    type_->clear();
    type_->addItems(tl::reportengine::report_types(*tl::shell::DM->adoc_main, definitions()));
    const QString initial = kind_.emptyTypeRunsDefault ? QString() : kind_.defaultType;
    if (type_->isEditable()) type_->setEditText(initial);
    else type_->setCurrentIndex(type_->findText(initial));
}

QString ReportWindow::chosenType() const {
    const QString typed = type_->currentText();
    return typed.isEmpty() && kind_.emptyTypeRunsDefault ? kind_.defaultType : typed;
}

// A busy bar that shows while the rows are on their way.
void ReportWindow::buildFetchIndicator() {
    fetching_ = new QProgressBar;
    fetching_->setObjectName(QStringLiteral("pb_fetch"));
    fetching_->setRange(0, 0);
    fetching_->setFormat(QStringLiteral("正在加载数据，请等待......"));
    fetching_->setTextVisible(true);
    fetching_->hide();
    addAboveGrid(fetching_);
    fetch_ = new BackgroundFetch(this);
    connect(fetch_, &BackgroundFetch::arrived, this, &ReportWindow::showArrivedRows);
    connect(fetch_, &BackgroundFetch::failed, this, &ReportWindow::showFetchFailure);
}

QComboBox* ReportWindow::addList(tl::ui::FilterPanel* panel, const QString& label, const QString& name,
                                 const QStringList& items) {
    auto* box = panel->add(label, new QComboBox, name);
    box->addItems(items);
    return box;
}

void ReportWindow::buildSourceSwitch() {
    if (kind_.sources.isEmpty()) return;
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("GroupBox_source"));
    auto* row = new QHBoxLayout(group);
    for (const SourceChoice& s : kind_.sources) {
        auto* button = new QRadioButton(s.label);
        button->setObjectName(s.control);
        row->addWidget(button);
        sources_.insert(s.control, button);
    }
    row->addStretch();
    sources_.value(kind_.sources.first().control)->setChecked(true);
    addAboveGrid(group);
}

// Beside the type; it opens on its item without a text, and 重录 leaves it alone.
void ReportWindow::buildSourceList(tl::ui::FilterPanel* panel) {
    QStringList items;
    for (const tl::reportengine::SourceItem& s : kind_.sourceList.items) items << s.item;
    sourceList_ = addList(panel, QString(), kind_.sourceList.control, items);
    sourceList_->setCurrentIndex(sourceList_->findText(QString()));
}

void ReportWindow::buildCustomCondition() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("自定义条件"));
    link_ = addList(panel, QStringLiteral("关联："), QStringLiteral("combox_link"), kind_.linkItems);
    field_ = addList(panel, QStringLiteral("条件："), QStringLiteral("combox_field"), kind_.customLabels);
    operator_ = addList(panel, QString(), QStringLiteral("combox_filter"), tl::reportengine::custom_operators());
    value_ = panel->add(QStringLiteral("数值："), new QLineEdit, QStringLiteral("Edit_value"));
    addAboveGrid(panel);
}

void ReportWindow::buildActions() {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->addButton("tb_chong", "Action_chong", kind_.resetCaption, [this] { Action_chongExecute(); });
    bar->addButton("tb_print", "Action_print", QStringLiteral("打印[&P]"), [this] { Action_printExecute(); });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"), [this] { Action_excelExecute(); });
    if (kind_.columnSet)
        bar->addButton("tb_set", "Action_col_set", QStringLiteral("列设置"), [this] { Action_col_setExecute(); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { Action_closeExecute(); });
    bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { Action_prieveExecute(); });
    bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { Action_shejiExecute(); });
    bar->addHidden(kind_.saveWidthsItem, QStringLiteral("保存列宽"), [this] { N1Click(); });
    QStringList items{"Action_select", "Action_excel", "-", "Action_print", "Action_prieve", "Action_sheji", "-"};
    if (kind_.columnSet) items << "Action_col_set";
    QMenu* popup = bar->menu(this, QStringLiteral("PopupMenu1"), items << kind_.saveWidthsItem);
    bar->setButtonMenu("Action_print", popup);
    tl::ui::popup_on_right_click(grid(), popup);
}

void ReportWindow::Action_showExecute() {
    Action_show_fillExecute();
    Action_selectExecute();
    Action_qx_caozuoExecute();
}

void ReportWindow::Action_show_fillExecute() {
    fillTypes();
    resetDates();
    fillChoices();
}

void ReportWindow::fillChoices() {
    for (const ReportFilter& f : kind_.filters)
        if (choices_.contains(f.control)) fillChoice(f);
}

// The drop-downs list disabled rows too: a filter is the text typed or picked.
void ReportWindow::fillChoice(const ReportFilter& f) {
    QComboBox* box = choices_.value(f.control);
    QVariantList params(f.itemsSql.count('?'), tl::shell::cur_wid);
    if (f.itemsFollowDates) params = {date_text(begin_) + " 00:00:00", date_text(end_) + " 23:59:59"};
    box->clear();
    for (const QVariantList& row : tl::shell::DM->adoc_main->select(f.itemsSql, params).rows)
        box->addItem(row.value(0).toString());
    box->setEditText({});
}

QString ReportWindow::sqlColumn() const {
    for (const SourceChoice& s : kind_.sources)
        if (sources_.value(s.control)->isChecked()) return s.sqlColumn;
    return QStringLiteral("sqlstr");
}

void ReportWindow::resetDates() {
    if (!begin_) return;
    begin_->setDate(kind_.monthDates ? tl::shell::month_first_day() : QDate::currentDate());
    end_->setDate(kind_.monthDates ? tl::shell::month_last_day() : QDate::currentDate());
}

QDate ReportWindow::beginDate() const { return begin_ ? begin_->date() : QDate::currentDate(); }

QDate ReportWindow::endDate() const { return end_ ? end_->date() : QDate::currentDate(); }

tl::reportengine::ConditionValues ReportWindow::conditionValues() const {
    tl::reportengine::ConditionValues v;
    v.begin = beginDate();
    v.end = endDate();
    for (auto it = edits_.begin(); it != edits_.end(); ++it) v.texts.insert(it.key(), it.value()->text());
    for (auto it = choices_.begin(); it != choices_.end(); ++it) v.texts.insert(it.key(), it.value()->currentText());
    for (auto it = picks_.begin(); it != picks_.end(); ++it) v.texts.insert(it.key(), it.value()->currentText());
    for (auto it = checks_.begin(); it != checks_.end(); ++it)
        if (it.value()->isChecked()) v.texts.insert(it.key(), it.value()->text());
    if (level_) v.level = level_->currentText();
    if (link_) v.custom = {link_->currentText(), field_->currentText(), operator_->currentText(), value_->text()};
    v.outletCode = tl::shell::cur_wcode;
    return v;
}

void ReportWindow::Action_selectExecute() { lastOutcome_ = runSelect(); }

SelectOutcome ReportWindow::runSelect() {
    const auto found = kind_.fixedDefinition
                           ? kind_.fixedDefinition
                           : tl::reportengine::read_definition(*tl::shell::DM->adoc_main, definitions(), chosenType(),
                                                               sqlColumn(), kind_.extraColumns());
    if (!found) {
        if (kind_.missingTypePlain)
            tl::ui::show_message(kind_.missingTypeMessage, QCoreApplication::applicationName(), tl::ui::Icon::None,
                                 this);
        else fail_with(kind_.missingTypeMessage, this);
        return SelectOutcome::MissingType;
    }
    // A refused custom condition leaves no rows, so that none is read as its answer; a
    // filter refusing its own text (a day limit) stops before the query and the rows
    // shown stay. Either way the type and its template stay.
    QString sql;
    if (kind_.procedure.isEmpty()) {
        try {
            sql = statement(*found);
        } catch (const ConditionError& e) {
            if (!e.keepsRows()) showNoRows();
            fail_with(e.message(), this);
            return SelectOutcome::Failed;
        }
    }
    definition_ = *found;
    // A procedure's rows come from the program's own code; a definition's only from a select.
    const StatementUse use = kind_.procedure.isEmpty()
                                 ? tl::reportengine::statement_use(sql, tl::shell::DM->adoc_main->engine())
                                 : StatementUse::Reads;
    if (use != StatementUse::Reads) {
        // Refused before it runs; a grid whose statement was refused shows nothing of it.
        kind_.dataset().close();
        if (use == StatementUse::Broken) definition_failed(kind_, definition_.rep, "not a select: " + sql, this);
        else {
            qWarning().noquote() << "report" << kind_.windowClass << "type" << definition_.rep << "refused:" << sql;
            fail_with(tl::reportengine::definition_reads_only_text(kind_.caption, definition_.rep), this);
        }
        return SelectOutcome::Failed;
    }
    if (fetch_) {
        setLayoutFile(definition_.ini);
        fetchRows(kind_.dataset(), sql);
        return SelectOutcome::Shown;
    }
    const bool shown =
        kind_.procedure.isEmpty() ? openRows([this, &sql](tl::db::Dataset& query) {
            tl::reportengine::run_reading_statement(*query.connection(), sql, [&] { showRows(query, sql); });
        })
                                  : openRows([this](tl::db::Dataset& query) { showResult(query, procedureResult()); });
    if (!shown) return SelectOutcome::Failed;
    setSums();
    return SelectOutcome::Shown;
}

// The statement of `def` with the filters' condition; raises ConditionError for a typed
// value that is refused.
QString ReportWindow::statement(const tl::reportengine::ReportDefinition& def) const {
    const tl::reportengine::SqlLiteral literal(tl::shell::DM->adoc_main->engine() == tl::db::Engine::Postgres);
    return report_statement(kind_, def, conditionValues(), sourceList_ ? sourceList_->currentText() : QString(),
                            literal);
}

// The rows `show` opens under the type's layout; a statement that fails leaves the grid
// empty.
bool ReportWindow::openRows(const std::function<void(tl::db::Dataset&)>& show) {
    tl::db::Dataset& query = kind_.dataset();
    setLayoutFile(definition_.ini);
    try {
        const tl::ui::BusyCursor cursor;
        const tl::shell::BusyPicture picture;
        show(query);
    } catch (const tl::db::DbError& e) {
        showNoRows();
        if (e.kind() == tl::db::DbErrorKind::ConnectionLost) throw;  // the standard error box says so
        definition_failed(kind_, definition_.rep, e.text(), this);
        return false;
    }
    return true;
}

// The grid without rows or sums; a fetch under way is dropped.
void ReportWindow::showNoRows() {
    if (fetch_) {
        fetch_->abandon();
        fetching_->hide();
    }
    grid()->setDataset(&kind_.dataset());
    kind_.dataset().close();
    for (int i = 0; i < grid()->columnCount(); ++i) grid()->setFooter(i, {});
}

// The rows are read off the user-interface thread; until they arrive the grid is empty
// and the busy bar shows.
void ReportWindow::fetchRows(tl::db::Dataset& query, const QString& sql) {
    grid()->setDataset(&query);
    query.close();
    fetching_->show();
    fetch_->start(tl::shell::DM->adoc_main->settings(), sql);
}

void ReportWindow::showArrivedRows(const tl::db::ResultSet& rows) {
    fetching_->hide();
    showResult(kind_.dataset(), rows);
    setSums();
    emit rowsArrived();
}

void ReportWindow::showResult(tl::db::Dataset& query, const tl::db::ResultSet& rows) {
    grid()->setDataset(&query);
    query.openResult(rows);
    if (!definition_.ini.isEmpty()) tl::ui::apply_grid_layout(*grid(), tl::ui::layout_path(definition_.ini));
}

// The procedure's rows: every value it is called with is bound.
tl::db::ResultSet ReportWindow::procedureResult() const {
    QVariantList args{date_text(begin_) + " 00:00:00", date_text(end_) + " 23:59:59", tl::shell::cur_wcode + '%'};
    const tl::reportengine::ConditionValues values = conditionValues();
    for (const ReportFilter& f : kind_.filters) args << '%' + values.texts.value(f.control) + '%';
    return tl::db::call(*tl::shell::DM->adoc_main, kind_.procedure, args).results.value(0);
}

void ReportWindow::showFetchFailure(const QString& driverText) {
    fetching_->hide();
    lastOutcome_ = SelectOutcome::Failed;
    definition_failed(kind_, definition_.rep, driverText, this);
    emit rowsArrived();
}

bool ReportWindow::isFetching() const { return fetch_ && fetch_->running(); }

void ReportWindow::closeEvent(QCloseEvent* event) {
    if (fetch_) fetch_->abandon();
    ListWindow::closeEvent(event);
}

// The grid keeps footers by position from type to type: only this type's sums stay. A sum
// the definition puts under no column of its rows is its fault, said in the error box;
// the rows stay shown, without sums.
void ReportWindow::setSums() {
    for (int i = 0; i < grid()->columnCount(); ++i) grid()->setFooter(i, {});
    if (kind_.footer) tl::ui::run_guarded([this] { setTotals(definition_.sums); }, this);
    setPercents();
}

// The definition's percent positions show whole percentages; the others as they are.
void ReportWindow::setPercents() {
    QList<int> positions;
    for (const QString& column : kind_.percentColumns) positions << definition_.extra.value(column).trimmed().toInt();
    for (int i = 0; i < grid()->columnCount(); ++i) {
        const QString format = i != 0 && positions.contains(i) ? QStringLiteral("00%") : QString();
        if (grid()->column(i).displayFormat == format) continue;
        tl::ui::GridColumn c = grid()->column(i);
        c.displayFormat = format;
        grid()->setColumn(i, c);
    }
}

void ReportWindow::Action_chongExecute() {
    if (!kind_.resetKeepsDates) resetDates();
    for (QLineEdit* edit : edits_) edit->clear();
    for (QComboBox* box : choices_) box->setEditText({});
}

void ReportWindow::Action_excelExecute() {
    const tl::ui::BusyCursor busy;
    tl::xlsx::export_grids_eh_to_excel({grid()});
}

// The type's template, when it exists; otherwise the one the report already holds.
void ReportWindow::loadTemplate() {
    const QString path = tl::os::beside_program("rep/" + definition_.frf);
    if (!report_->loadFromFile(path)) report_->setFileName(path);
    // A window of one statement of its own shows no type: its print is named after it alone.
    report_->setPrintedSubject(type_ ? definition_.rep : QString());
    report_->setMasterDataset(grid()->dataset());
    if (begin_) {
        report_->setVariable(QStringLiteral("begrq"), date_text(begin_));
        report_->setVariable(QStringLiteral("endrq"), date_text(end_));
    }
    tl::shell::set_signed_in_variables(*report_);
}

void ReportWindow::Action_printExecute() {
    loadTemplate();
    const tl::ui::BusyCursor busy;
    report_->print();
}

void ReportWindow::Action_prieveExecute() {
    loadTemplate();
    report_->showPreview(this);
}

void ReportWindow::Action_shejiExecute() {
    loadTemplate();
    report_->design(this);
}

void ReportWindow::Action_col_setExecute() { tl::docservices::open_column_layout_dialog(kind_.layoutDialog(), this); }

// 保存列宽 stays with every operator; the other commands follow the role's rights.
void ReportWindow::Action_qx_caozuoExecute() {
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"Action_select", Right::Select},
                                         {"Action_excel", Right::Excel},
                                         {"Action_print", Right::Print},
                                         {"Action_sheji", Right::Design}});
    if (kind_.columnSet) tl::shell::apply_rights(*actions(), {{"Action_col_set", Right::ColumnSet}});
}

void ReportWindow::Action_closeExecute() { close(); }

void ReportWindow::N1Click() {
    saveColumnWidths();
    if (kind_.confirmSaveWidths)
        tl::ui::show_message(QStringLiteral("保存列宽成功"), tl::ui::kTitleTip, tl::ui::Icon::Information, this);
}

}  // namespace tl::reports
