#include "docengine/goods_document_window.h"

#include "docengine/document_field_panel.h"
#include "docengine/goods_popups.h"
#include "docservices/column_layout_dialog.h"
#include "docservices/formula_editor_dialog.h"
#include "masterdata/browser/goods_picker.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/ui/refusal_captions.h"
#include "platform/ui/status_line.h"
#include "platform/ui/whole_show.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/document_checks.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>

namespace tl::docengine {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// The controls every kind has, whatever its header: the number and the source number
// being taken over.
const QString kNumber = QStringLiteral("edit_dh");
const QString kSource = QStringLiteral("Edit_old_dh");
// Every goods line carries its quantity in its own unit, that unit, and base units per it.
const QString kLineQuantity = QStringLiteral("jy_h_sl");
const QString kLineUnit = QStringLiteral("jy_h_jldw");
const QString kLineRatio = QStringLiteral("jy_h_bv");
const QString kMemberCard = QStringLiteral("lb_h_code");

FieldControl control_of(ControlKind kind) {
    switch (kind) {
    case ControlKind::Combo: return FieldControl::Combo;
    case ControlKind::Date: return FieldControl::Date;
    case ControlKind::ReadOnly: return FieldControl::ReadOnly;
    case ControlKind::Text: break;
    }
    return FieldControl::Edit;
}

PanelField panel_field(const HeaderField& f) { return {f.control, f.label, control_of(f.controlKind), f.enterChain}; }

// The header panel: the kind's header fields above the lines, with the number where the
// kind's layout puts it (after the document date).
QVector<PanelField> header_fields(const DocumentKind& kind) {
    QVector<PanelField> fields;
    for (const HeaderField& f : kind.header) {
        if (f.placement != Placement::Top) continue;
        fields << panel_field(f);
        if (f.key == kind.headerLayout.numberAfter)
            fields << PanelField{kNumber, "单号：", FieldControl::ReadOnly, false};
    }
    if (!kind.dialogs.cardReader.isEmpty())
        fields << PanelField{kMemberCard, "会员卡号：", FieldControl::Label, false, "lb_h_code1"};
    for (const auto& [control, caption] : {std::pair{kind.approvalOption.control, kind.approvalOption.caption},
                                           std::pair{kind.lookupOption.control, kind.lookupOption.caption}})
        if (!control.isEmpty()) fields << PanelField{control, caption, FieldControl::Check, false};
    return fields;
}

// The panel below the lines: the kind's fields placed there, and the hidden number of a
// source being taken over.
QVector<PanelField> bottom_fields(const DocumentKind& kind) {
    QVector<PanelField> fields;
    for (const HeaderField& f : kind.header)
        if (f.placement == Placement::Bottom) fields << panel_field(f);
    fields << PanelField{kSource, {}, FieldControl::Hidden, false};
    return fields;
}

void fill_list(QComboBox* combo, const QStringList& items) {
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);  // shown empty, the first press of Down picks the first item
}

}  // namespace

GoodsDocumentWindow::GoodsDocumentWindow(QWidget* owner, const DocumentKind& kind, tl::db::Dataset& lines,
                                         tl::db::Dataset& printHeader, tl::db::Dataset* secondLines)
    : ToolWindow(owner, kind.windowClass.mid(1), kind.caption, {1008, 540}),
      kind_(kind),
      model_(std::make_unique<DocumentModel>(kind, *tl::shell::DM->adoc_main, lines, secondLines)),
      printHeader_(printHeader) {
    // The first show shows the document: a new one, or the number written before it.
    tl::ui::on_first_show(this, [this] { showDocument(); });
    buildActions();
    buildBody();
    buildMenus();
    buildPopups();
    buildReport();
}

// The application's filter goes before the grid it looks at.
GoodsDocumentWindow::~GoodsDocumentWindow() { qApp->removeEventFilter(this); }

void GoodsDocumentWindow::buildBody() {
    header_ = new DocumentFieldPanel("Panel1", header_fields(kind_), kind_.headerLayout.perRow, this);
    header_->setStyleSheet(QStringLiteral("#Panel1 { background: white; }"));
    header_->setAttribute(Qt::WA_StyledBackground);
    for (const QString& option : {kind_.approvalOption.control, kind_.lookupOption.control})
        if (!option.isEmpty()) header_->setText(option, QStringLiteral("1"));  // ticked when the window opens
    grid_ = new tl::ui::DataGrid(this);
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    grid_->setDataset(&model_->lines());
    grid_->setStriping(tl::ui::Striping::CellColour);
    grid_->setTitleSort(true);
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    bottom_ = new DocumentFieldPanel("Panel2", bottom_fields(kind_), 4, this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Panel_err"));
    status_->setFixedHeight(18);
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status_->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    tl::ui::set_status_line(this, status_);
    for (DocumentFieldPanel* panel : {header_, bottom_})
        connect(panel, &DocumentFieldPanel::userEdited, this, [this] {
            if (refusalShown_) setStatusText({});
        });
    addToBody(header_);
    buildPages();
    addToBody(grid_, 1);
    addToBody(bottom_);
    addToBody(status_);

    for (const HeaderField& f : kind_.header) {
        QComboBox* box = panelOf(f)->combo(f.control);
        if (box && f.onChange != OnChange::Nothing)
            connect(box, &QComboBox::currentTextChanged, this,
                    [this, &f] { tl::ui::run_guarded([this, &f] { headerChanged(f); }); });
    }
    // Enter past the last header field starts the lines: on a document without lines that
    // is a first, empty line, so the operator can type a code at once.
    // Enter past the last field below the lines is 保存, held to its right and to the
    // document's state as its button is.
    header_->onChainEnd = [this] {
        if (model_->lines().isEmpty() && doc_bit_en != 1) return actions()->run(QStringLiteral("Action_rowadd"));
        grid_->setFocus();
        selectColumn(kind_.columns.value(0).field);
    };
    bottom_->onChainEnd = [this] { actions()->run(QStringLiteral("Action_save")); };
    watchLineChanges();
}

// A stock check's finding holds only for the lines it checked: any change of them (an
// edit, a line added or deleted, another document shown) clears stock_short.
void GoodsDocumentWindow::watchLineChanges() {
    const auto changed = [this] { stock_short = false; };
    for (int set = 0; set < model_->lineSetCount(); ++set) {
        tl::db::Dataset* lines = model_->lineSetData(set);
        connect(lines, &QAbstractItemModel::dataChanged, this, changed);
        connect(lines, &QAbstractItemModel::rowsInserted, this, changed);
        connect(lines, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(lines, &QAbstractItemModel::modelReset, this, changed);
    }
}

void GoodsDocumentWindow::buildPages() {
    if (!kind_.secondLines) return;
    auto* pages = new QTabBar(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(kind_.secondLines->firstPage);
    pages->addTab(kind_.secondLines->page);
    connect(pages, &QTabBar::currentChanged, this,
            [this](int set) { tl::ui::run_guarded([this, set] { showLineSet(set); }); });
    addToBody(pages);
}

// The columns' layout, footers and pick lists go with the grid to the other set's lines.
void GoodsDocumentWindow::showLineSet(int set) {
    hidePopups();
    model_->useLineSet(set);
    grid_->setDataset(&model_->lines());
    Action_show_setExecute();
    showPicklists();
}

QString GoodsDocumentWindow::statusText() const { return status_->text(); }
void GoodsDocumentWindow::setStatusText(const QString& text) {
    status_->setText(text);
    refusalShown_ = false;
}

// A refusal naming a header field or a line column by its name names it by its caption.
void GoodsDocumentWindow::showRefusal(const QString& text) {
    QHash<QString, QString> captions = tl::ui::window_captions(this);
    for (const HeaderField& f : kind_.header) captions.insert(f.key.toLower(), f.label);
    setStatusText(tl::ui::named_by_captions(text, captions));
    refusalShown_ = true;
}

QString GoodsDocumentWindow::number() const { return header_->text(kNumber); }
QString GoodsDocumentWindow::sourceNumber() const { return bottom_->text(kSource); }

int GoodsDocumentWindow::columnOf(const QString& field) const {
    for (int i = 0; i < grid_->columnCount(); ++i)
        if (grid_->column(i).fieldName.compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void GoodsDocumentWindow::setPicklist(const QString& field, const QStringList& items) {
    const int i = columnOf(field);
    if (i < 0) return;
    tl::ui::GridColumn column = grid_->column(i);
    column.pickList = items;
    grid_->setColumn(i, column);
}

// --- show and refresh

void GoodsDocumentWindow::Action_showExecute() {
    tl::ui::show_whole_or_close(*this, [this] { showDocument(); });
}

void GoodsDocumentWindow::showDocument() {
    stock_short = false;
    // A source is taken over into a new document, never into the saved one shown; what the
    // operator chose above the lines goes with it, for the fields the source leaves empty.
    if (!sourceNumber().isEmpty()) {
        header_->setText(kNumber, {});
        pushHeader();
    }
    model_->setNumber(number());
    model_->setSourceNumber(sourceNumber());
    model_->show();
    showModelState();
}

// What the model holds into the window: columns, header controls, rights, template.
void GoodsDocumentWindow::showModelState() {
    hidePopups();       // they showed the lines of the document shown before
    setStatusText({});  // what it said was about the document shown before
    Action_show_setExecute();
    Action_show_zhuExecute();
    Action_show_qxExecute();
    loadTemplate();
    if (kind_.rateColumns.onShow) combox_tidChange();
    keepTypedWork();
}

void GoodsDocumentWindow::refreshAsked() {
    if (discardEditsAsked()) Action_showExecute();
}

bool GoodsDocumentWindow::discardEditsAsked() { return typedWorkDropAsked(); }

void GoodsDocumentWindow::Action_show_setExecute() {
    for (const LineColumn& c : kind_.columns) {
        const int i = columnOf(c.field);
        if (i < 0) continue;
        tl::ui::GridColumn column = grid_->column(i);
        column.title = c.title;
        column.type = c.type;
        grid_->setColumn(i, column);
    }
    tl::ui::apply_grid_layout(*grid_, tl::ui::layout_path(kind_.layoutFile().section('/', -1)));
    offerLineOwnLists();
    for (const LineColumn& c : kind_.columns) {
        const int i = columnOf(c.field);
        if (i < 0 || !c.hidden) continue;
        tl::ui::GridColumn column = grid_->column(i);
        column.visible = false;
        grid_->setColumn(i, column);
    }
    const auto footer = [this](const QString& field, const tl::ui::Footer& f) {
        if (const int i = columnOf(field); i >= 0) grid_->setFooter(i, f);
    };
    footer(kind_.footerLabelColumn, {tl::ui::FooterKind::Text, QStringLiteral("合计")});
    for (const QString& field : kind_.footerSums)
        footer(field, {tl::ui::FooterKind::Sum, {}, field == kLineQuantity ? kLineUnit : QString()});
    // The line's prices after discount are kept per base unit; the line shows them in its
    // own unit, beside its price (单价) in that unit.
    for (const char* field : {"zk_dj", "t_dj"}) {
        const int i = columnOf(field);
        if (i < 0) continue;
        tl::ui::GridColumn column = grid_->column(i);
        column.ratioField = kLineRatio;
        grid_->setColumn(i, column);
    }
}

void GoodsDocumentWindow::Action_show_zhuExecute() {
    const HeaderLists& lists = model_->lists();
    for (const HeaderField& f : kind_.header)
        if (f.list != ListSource::None) fill_list(panelOf(f)->combo(f.control), lists.items(f.list));
    showPicklists();
    showHeaderValues();
}

void GoodsDocumentWindow::showPicklists() {
    for (const LineColumn& c : kind_.columns)
        if (c.list != ListSource::None && c.list != ListSource::Attributes)
            setPicklist(c.field, model_->lists().items(c.list));
}

// A line's unit and attribute cells offer those of its own goods, however the cell is reached
// (the line picked, typed, loaded or taken over); the layout may have moved the columns.
void GoodsDocumentWindow::offerLineOwnLists() {
    const QString codeField = kind_.columns.value(0).field;
    const auto goodsAt = [this, codeField](int row) {
        return grid_->dataset()->value(row, codeField).toString().trimmed();
    };
    for (int i = 0; i < grid_->columnCount(); ++i) {
        tl::ui::GridColumn column = grid_->column(i);
        const LineColumn* line = kind_.column(column.fieldName);
        if (column.fieldName.compare(kLineUnit, Qt::CaseInsensitive) == 0)
            column.rowPickList = [this, goodsAt](int row) { return model_->linePicklists(goodsAt(row)).units; };
        else if (line && line->list == ListSource::Attributes)
            column.rowPickList = [this, goodsAt](int row) { return model_->linePicklists(goodsAt(row)).attributes; };
        else column.rowPickList = nullptr;
        grid_->setColumn(i, column);
    }
}

void GoodsDocumentWindow::showStoredHeader() {
    model_->readBackHeader();
    showHeaderValues();
}

void GoodsDocumentWindow::showHeaderValues() {
    const DocumentHeader& values = model_->header();
    for (const HeaderField& f : kind_.header) {
        DocumentFieldPanel* panel = panelOf(f);
        if (f.isDate()) panel->setDateTime(f.control, QDateTime::fromString(values.value(f.key), kDateFormat));
        else panel->setText(f.control, values.value(f.key));
    }
    header_->setText(kNumber, model_->number());
    if (const HeaderField* date = kind_.headerField(kDocumentDateKey))
        if (QDateTimeEdit* box = panelOf(*date)->date(date->control)) box->setEnabled(!model_->dateLocked());
    doc_bit_en = model_->approved();
    current_tax_rate = model_->currentTaxRate();
}

void GoodsDocumentWindow::Action_show_qxExecute() {
    using tl::shell::granted;
    using tl::shell::Right;
    model_->setApproved(doc_bit_en);
    const auto enable = [this](const char* name, bool on) {
        if (auto* a = actions()->findChild<QAction*>(name, Qt::FindDirectChildrenOnly)) a->setEnabled(on);
    };
    const bool open = doc_bit_en != 1;
    // An approved document's lines are not recalculated: they show what was approved.
    for (const char* name :
         {"Action_del", "Action_save", "Action_en", "Action_rowadd", "Action_rowdel", "Action_mouse_click"})
        enable(name, open);
    // An approved document is read-only: its lines take nothing typed.
    grid_->setLocked(!open);
    gateCommands();
    if (!granted(Right::Add)) enable("Action_add", false);
    if (!granted(Right::Edit)) {
        enable("Action_del", false);
        enable("Action_save", false);
    }
    if (!granted(Right::Select)) enable("Action_select", false);
    if (!granted(Right::Excel)) enable("Action_excel", false);
    if (!granted(Right::Print))
        for (const char* name : {"Action_print", "Action_prieve", "Action_sheji", "N10"}) enable(name, false);
    if (!granted(Right::Approve)) enable("Action_en", false);
    // 反审核 is the role's, whichever document the window shows first.
    if (!granted(Right::ReverseApprove))
        if (auto* a = actions()->findChild<QAction*>("tb_bit_shf", Qt::FindDirectChildrenOnly)) a->setVisible(false);
    for (const char* name : {"Action_col_set", "tb_gs"})
        if (auto* a = actions()->findChild<QAction*>(name, Qt::FindDirectChildrenOnly))
            a->setVisible(tl::shell::sys_bit_3);
    if (auto* a = actions()->findChild<QAction*>("tb_xlh", Qt::FindDirectChildrenOnly))
        a->setVisible(tl::shell::sys_bit_sn);
}

// Each command refuses without its right, however it is run: 删除 and the line commands
// follow 修改 as the save does, 现款 approves, 模板 (whose chooser writes the templates' rows)
// is the print menu's and asks 打印, 设计 and 列设置 ask their own rights (颜色尺码 asks where
// every way to the matrix passes, openSizeColour).
void GoodsDocumentWindow::gateCommands() {
    using tl::shell::Right;
    tl::ui::ActionBar& bar = *actions();
    tl::shell::gate_rights(bar, {{"Action_select", Right::Select},
                                 {"Action_add", Right::Add},
                                 {"Action_del", Right::Edit},
                                 {"Action_save", Right::Edit},
                                 {"Action_save_mx", Right::Edit},
                                 {"Action_rowadd", Right::Edit},
                                 {"Action_rowdel", Right::Edit},
                                 {"Action_lk_dh", Right::Edit},
                                 {"Action_en", Right::Approve},
                                 {"tb_bit_shf", Right::ReverseApprove},
                                 {"Action_shf", Right::ReverseApprove},
                                 {"Action_print", Right::Print},
                                 {"Action_prieve", Right::Print},
                                 {"Action_sheji", Right::Design},
                                 {"N10", Right::Print},
                                 {"Action_excel", Right::Excel},
                                 {"Action_col_set", Right::ColumnSet}});
    if (bar.findChild<QAction*>(kind_.toolbar.cash.action, Qt::FindDirectChildrenOnly))
        bar.gate(kind_.toolbar.cash.action, [] { return tl::shell::right_refusal(Right::Approve); });
}

// --- header changes by the operator

DocumentFieldPanel* GoodsDocumentWindow::panelOf(const HeaderField& f) const {
    return f.placement == Placement::Top ? header_ : bottom_;
}

QString GoodsDocumentWindow::headerText(ListSource list) const {
    const HeaderField* f = kind_.listField(list);
    return f ? panelOf(*f)->text(f->control) : QString();
}

void GoodsDocumentWindow::headerChanged(const HeaderField& changed) {
    switch (changed.onChange) {
    case OnChange::FillFromPartner: partnerChanged(panelOf(changed)->text(changed.control)); return;
    case OnChange::TakeTaxRate: combox_tidChange(); return;
    case OnChange::NarrowEmployees: departmentChanged(panelOf(changed)->text(changed.control)); return;
    case OnChange::Nothing: return;
    }
}

void GoodsDocumentWindow::partnerChanged(const QString& partner) {
    for (const HeaderField& f : kind_.header)
        if (f.fromPartner != PartnerValue::None)
            panelOf(f)->setText(f.control, model_->partnerValue(partner, f.fromPartner));
}

void GoodsDocumentWindow::departmentChanged(const QString& department) {
    for (const HeaderField& f : kind_.header) {
        if (f.list != ListSource::Employees) continue;
        QComboBox* employee = panelOf(f)->combo(f.control);
        if (!department.isEmpty()) fill_list(employee, model_->employeesOfDepartment(department));
        if (employee) employee->setFocus();
    }
}

// --- commands

void GoodsDocumentWindow::Action_addExecute() {
    if (kind_.newAsksBeforeDropping && !discardEditsAsked()) return;
    if (!kind_.serialTable.isEmpty()) {
        const QString problem =
            tl::shell::check_recent_serials(tl::shell::cur_wid, kind_.headerTable, kind_.linesTable, kind_.serialTable);
        if (!problem.isEmpty()) {
            tl::ui::show_message(problem, tl::ui::kTitleTip, tl::ui::Icon::Error, this);
            return;
        }
    }
    tl::ui::show_whole_or_close(*this, [this] {
        header_->clearTexts();
        bottom_->clearTexts();
        model_->newDocument();
        showModelState();
    });
    focusFirstField();
}

// --- member card

void GoodsDocumentWindow::readMemberCard() { openByClass(kind_.dialogs.cardReader); }

// From the first card read the box stays locked, and the label keeps the last card read,
// for the window's life, through new and deleted documents: the customer of a sale is
// then taken from a card only.
void GoodsDocumentWindow::setMemberCard(const QString& card, const QString& partner) {
    header_->setText(kMemberCard, card);
    if (const HeaderField* f = kind_.listField(ListSource::Partners)) {
        panelOf(*f)->setText(f->control, partner);
        if (QComboBox* box = panelOf(*f)->combo(f->control)) box->setEnabled(false);
    }
}

void GoodsDocumentWindow::Action_selectExecute() { openByClass(kind_.dialogs.list); }

void GoodsDocumentWindow::Action_closeExecute() { close(); }

void GoodsDocumentWindow::closeEvent(QCloseEvent* event) {
    ToolWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    hidePopups();
    for (int set = 0; set < model_->lineSetCount(); ++set) model_->lineSetData(set)->close();
    printHeader_.close();
}

void GoodsDocumentWindow::openByClass(const QString& windowClass) {
    if (!windowClass.isEmpty() && tl::shell::window_registered(windowClass))
        tl::shell::open_registered_window(windowClass, this);
}

void GoodsDocumentWindow::Action_col_setExecute() {
    tl::docservices::open_column_layout_dialog(kind_.dialogs.columnLayout, this);
}

void GoodsDocumentWindow::tb_gsClick() {
    if (tl::docservices::formula_editor_available(kind_.dialogs.formulas))
        tl::docservices::open_formula_editor(kind_.dialogs.formulas, this);
}

void GoodsDocumentWindow::tb_xlhClick() {
    if (!number().isEmpty()) openByClass(kind_.dialogs.serials);
}

void GoodsDocumentWindow::Action_lk_hpExecute() { tl::masterdata::open_goods_browser(this, kind_.goodsBrowserLabel()); }

void GoodsDocumentWindow::Action_lk_kcExecute() {
    const QString stock = QStringLiteral("Tfrm_jxc_kucunrep");
    if (tl::shell::window_registered(stock)) tl::shell::open_registered_window(stock, this, QStringLiteral("库存报表"));
}

void GoodsDocumentWindow::Action_lk_dhExecute() {
    for (const ListSource list : kind_.source.requiredLists) {
        if (!kind_.listField(list) || !headerText(list).isEmpty()) continue;
        tl::ui::show_message(kind_.source.missingPartnerMessage, tl::ui::kTitleTipInfo, tl::ui::Icon::Information,
                             this);
        return;
    }
    openByClass(kind_.dialogs.sourcePicker);
}

}  // namespace tl::docengine
