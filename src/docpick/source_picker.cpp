/*
 * Builds a search window over two datasets it only refers to, the source documents and the lines
 * of one of them, and hands the chosen document's number to the opening window. The first show
 * fills the drop-downs, sets the dates to today and searches; filter() gathers the widgets into a
 * PickerFilter, from which source_documents makes the statement to open. Confirming puts the
 * number in a field of the opener while its Action_showExecute runs. Which widgets exist depends
 * on the kind, so several pointers may stay null. register_source_picker chooses between a lasting
 * window and a modal one freed after use.
 */
#include "docpick/source_picker.h"

#include "docengine/document_field_panel.h"
#include "docengine/goods_document_window.h"
#include "docpick/source_picker_queries.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/forms.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

namespace tl::docpick {

namespace {

// The opener's field that carries the source number; Action_okExecute fills it before the opener's
// show action and empties it afterwards.
const QString kSourceNumber = QStringLiteral("Edit_old_dh");

// What the footers sum, whatever position the layout file gives the columns.
const QStringList kDocumentSums = {"h_je", "t_je", "zk_je", "ys_je"};
// Compared with the grid's field names without regard to case, so "HT_je" also finds "ht_je"; a
// name the grid lacks is passed over.
const QStringList kLineSums = {"jy_h_sl", "h_sl", "zk_je", "h_je", "t_je", "HT_je"};

QLineEdit* hinted_edit(const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setToolTip(hint);
    return edit;
}

// The grid's layout from its file (written from the grid when missing), then "合计" and
// the sums.
void lay_out(tl::ui::DataGrid& grid, const QString& layoutFile, const QStringList& sums) {
    // The layout comes first because footers are set by position, and the layout decides which
    // field stands at each position.
    tl::ui::apply_grid_layout(grid, tl::ui::layout_path(layoutFile));
    grid.setFooter(0, {tl::ui::FooterKind::Text, QStringLiteral("合计")});
    for (int i = 0; i < grid.columnCount(); ++i)
        if (sums.contains(grid.column(i).fieldName, Qt::CaseInsensitive))
            grid.setFooter(i, {tl::ui::FooterKind::Sum, {}});
}

// The bottom panel is returned without asking whether it has the control, so callers count on one
// of the two panels having it.
tl::docengine::DocumentFieldPanel& panel_with(tl::docengine::GoodsDocumentWindow& w, const QString& control) {
    return w.headerPanel()->has(control) ? *w.headerPanel() : *w.bottomPanel();
}

}  // namespace

// `kind`, `documents` and `lines` are kept as references and must outlive the window. mid(1) drops
// the first letter of the class for the object name: "Tfrm_jxc_cg_rk_yddh" gives
// "frm_jxc_cg_rk_yddh".
SourcePicker::SourcePicker(const SourcePickerKind& kind, tl::db::Dataset& documents, tl::db::Dataset& lines,
                           tl::docengine::GoodsDocumentWindow& opener)
    : ToolWindow(&opener, kind.windowClass.mid(1), kind.caption, {900, 600}),
      kind_(kind),
      documents_(documents),
      lines_(lines),
      opener_(&opener) {
    // Only hooked up here: the action needs the filters and grids, which are built further down.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    tl::ui::ActionBar* bar = actions();
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar->add("Action_chong", tl::ui::lettered(QStringLiteral("重置")), [this] { Action_chongExecute(); });
    bar->add("Action_ok", QStringLiteral("确定[&O]"), [this] { Action_okExecute(); });
    // The same condition guards buildPrinting, which creates report_; the three printing actions
    // exist only together with the report they use.
    if (!kind.printTemplate.isEmpty()) {
        bar->add("Action_print", QStringLiteral("打印[&P]"), [this] { Action_printExecute(); });
        // Preview and design are reached through the menus buildPrinting makes, which name them by
        // these strings.
        bar->addHidden("Action_prieve", QStringLiteral("预览"), [this] { Action_prieveExecute(); });
        bar->addHidden("Action_sheji", QStringLiteral("设计"), [this] { Action_shejiExecute(); });
    }
    bar->add("Action_excel", QStringLiteral("导出[&E]"), [this] { Action_excelExecute(); });
    bar->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // The grids must exist before buildPrinting, which attaches its right-click menu to the
    // documents grid, and the print actions above must be added before it builds menus from them.
    buildFilters();
    buildGrids();
    buildPrinting();
    documents_.setReadOnly(true);
    lines_.setReadOnly(true);
    tl::ui::EnterMovesFocus::install(this);
}

void SourcePicker::setOpener(tl::docengine::GoodsDocumentWindow& opener) { opener_ = &opener; }

// Creates the filters the kind calls for and leaves the other pointers null: contact_ and partner_
// for a source with a partner, person_ and department_ for one without. The condition is tested
// twice because the two dates are added in between.
void SourcePicker::buildFilters() {
    auto* filters = new tl::ui::FilterPanel(QStringLiteral("过滤条件"), this, 5);
    number_ = filters->add(QStringLiteral("单据编号："), new QLineEdit, "Edit_dh");
    if (kind_.partnerTable.isEmpty()) {
        person_ = filters->add(kind_.personLabel, new QComboBox, "combox_sellid");
    } else {
        contact_ = filters->add(QStringLiteral(" 联系信息："),
                                hinted_edit(QStringLiteral("联系人、电话、交货地址   此处录入 ")), "Edit_lx_info");
    }
    from_ = filters->add(QStringLiteral("起始日期："), new QDateEdit, "dtp_begrq");
    to_ = filters->add(QStringLiteral("终止日期："), new QDateEdit, "dtp_endrq");
    if (kind_.partnerTable.isEmpty()) {
        department_ = filters->add(QStringLiteral("部门名称："), new QComboBox, "combox_bmid");
        connect(department_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
            // Runs on each change of the text, typed or chosen. An empty name is ignored, so
            // clearing the department leaves the list of people as it was.
            if (!name.trimmed().isEmpty()) fill_people(name.trimmed());
        });
    } else {
        partner_ = filters->add(kind_.partnerLabel, new QComboBox, "combox_kid");
    }
    // Editable so that a free text can be searched for, and because setEditText, which the first
    // show and 重置 use, does nothing on a box without a line edit.
    for (QComboBox* box : {partner_, department_, person_})
        if (box) box->setEditable(true);
    goods_ = filters->add(QStringLiteral("货品信息："), hinted_edit(QStringLiteral("货品编码、名称、型号等  在此录入")),
                          "Edit_hp_info");
    const QString peopleHint = QStringLiteral("制单人、审核人、部门、办理人员、仓库   在此录入");
    if (kind_.warehouseFilter)
        warehouse_ = filters->add(QStringLiteral("仓库信息："), hinted_edit(peopleHint), "Edit_ck_info");
    else people_ = filters->add(QStringLiteral("人员信息："), hinted_edit(peopleHint), "Edit_ry_info");
    memo_ =
        filters->add(QStringLiteral("备注摘要："), hinted_edit(QStringLiteral("备注、摘要  在此录入")), "Edit_zy_info");
    if (!kind_.openLinesCaption.isEmpty()) {
        openLines_ = new QCheckBox(kind_.openLinesCaption, filters);
        openLines_->setObjectName(QStringLiteral("CheckBox1"));
        // Ticked at the start, so the first search already offers only documents with open lines;
        // 重置 leaves the box as the operator set it.
        openLines_->setChecked(true);
        filters->add(QString(), openLines_, "CheckBox1");
    }
    for (QDateEdit* date : {from_, to_}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    addToBody(filters);
}

void SourcePicker::buildGrids() {
    documentsGrid_ = new tl::ui::DataGrid(this);
    documentsGrid_->setObjectName(QStringLiteral("DBGridEh_zhu"));
    documentsGrid_->setDataset(&documents_);
    linesGrid_ = new tl::ui::DataGrid(this);
    linesGrid_->setObjectName(QStringLiteral("DBGridEh_mx"));
    linesGrid_->setDataset(&lines_);
    for (tl::ui::DataGrid* grid : {documentsGrid_, linesGrid_}) {
        grid->setStriping(tl::ui::Striping::CellColour);
        grid->setTitleSort(true);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // Taking the document runs the same action as the 确定 button, so both ways share its checks.
    connect(documentsGrid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (kind_.doubleClickTakes) actions()->run(QStringLiteral("Action_ok"));
        else tl::ui::run_guarded([this] { Action_mx_selectExecute(); });
    });
    addToBody(documentsGrid_, 1);
    addToBody(linesGrid_);
}

// 打印 drops down 打印, 预览 and 设计; a right click on the documents adds 确定引入.
void SourcePicker::buildPrinting() {
    // report_ stays null for a kind without a template, so printedDocuments() must not be called
    // for one.
    if (kind_.printTemplate.isEmpty()) return;
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    report_->setFileName(tl::os::beside_program("rep/" + kind_.printTemplate));
    const QStringList printing{"Action_print", "Action_prieve", "Action_sheji"};
    actions()->setButtonMenu(QStringLiteral("Action_print"),
                             actions()->menu(this, QStringLiteral("PopupMenu_print"), printing));
    tl::ui::popup_on_right_click(documentsGrid_, actions()->menu(this, QStringLiteral("PopupMenu1"),
                                                                 QStringList(printing) << "-"
                                                                                       << "Action_ok:确定引入"));
}

// The documents found, as the report prints them; its template read as it now is.
tl::report::Report& SourcePicker::printedDocuments() {
    report_->loadFromFile(report_->fileName());
    report_->setMasterDataset(&documents_);
    return *report_;
}

void SourcePicker::Action_printExecute() {
    const tl::ui::BusyCursor busy;
    printedDocuments().print();
}

void SourcePicker::Action_prieveExecute() { printedDocuments().showPreview(this); }

void SourcePicker::Action_shejiExecute() { printedDocuments().design(this); }

// The outlet's people, of the department named when one is.
void SourcePicker::fill_people(const QString& department) {
    QString sql = QStringLiteral("select y_name as name from zl_yg where bit_en=1 and y_wid=?");
    QVariantList params{tl::shell::cur_wid};
    if (!department.isEmpty()) {
        // A text that names no department makes the subselect null; the comparison then holds for
        // no row and the list of people is empty.
        sql += QStringLiteral(" and Y_bid=(select autoid from zl_bumen where name=?)");
        params << department;
    }
    person_->clear();
    for (const QVariantList& row : tl::shell::DM->adoc_main->select(sql, params).rows)
        person_->addItem(row.value(0).toString());
    // Qt makes the first item added to an empty box the current one. Setting -1 undoes that, so no
    // person narrows the search until one is chosen.
    person_->setCurrentIndex(-1);
}

void SourcePicker::Action_showExecute() {
    // partner_ is null exactly when the kind has no partner table, and then buildFilters has made
    // both department_ and person_.
    if (partner_) {
        tl::shell::fill_combo(*partner_, "select caption as name from " + kind_.partnerTable + " where bit_en=1");
        if (opener_) partner_->setEditText(opener_->headerPanel()->text("combox_kid"));
    } else {
        tl::shell::fill_combo(*department_, QStringLiteral("select name as name from zl_bumen where bit_en=1"));
        // Follows the filling of the departments: should that change the box's text, the connected
        // handler narrows the people to one department, and this call lists the whole outlet
        // again.
        fill_people({});
    }
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    from_->setFocus();
    // Comes last because filter() reads the partner and the dates set above.
    Action_selectExecute();
}

PickerFilter SourcePicker::filter() const {
    PickerFilter f;
    f.from = from_->date();
    f.to = to_->date();
    f.number = number_->text().trimmed();
    // Takes null as well: qobject_cast of a null pointer gives null, so a filter the kind does not
    // have yields an empty text.
    const auto text = [](QWidget* box) {
        if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText().trimmed();
        if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text().trimmed();
        return QString();
    };
    f.partner = text(partner_);
    f.department = text(department_);
    f.person = text(person_);
    f.contact = text(contact_);
    f.goods = goods_->text().trimmed();
    f.people = text(people_);
    f.warehouse = text(warehouse_);
    f.memo = memo_->text().trimmed();
    // False for a kind without the check box, which then offers documents whatever the state of
    // their lines.
    f.openLinesOnly = openLines_ && openLines_->isChecked();
    return f;
}

// Opens the documents only; the lines dataset is opened by Action_mx_selectExecute alone, for one
// document at a time.
void SourcePicker::Action_selectExecute() {
    const tl::ui::BusyCursor busy;
    const Statement s = source_documents(kind_, filter());
    documents_.open(s.sql, s.params);
    lay_out(*documentsGrid_, kind_.headerLayoutFile, kDocumentSums);
}

void SourcePicker::Action_mx_selectExecute() {
    // A negative record number means there is no current document, as after a search that found
    // nothing, and so no number to look lines up by.
    if (documents_.recNo() < 0) return;
    const Statement s = source_lines(kind_, documents_.field("dh").asString());
    lines_.open(s.sql, s.params);
    lay_out(*linesGrid_, kind_.linesLayoutFile, kLineSums);
}

// Changes the filters without searching; the grid keeps the documents found until 查询 is run.
void SourcePicker::Action_chongExecute() {
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    // contact_, people_ or warehouse_ is null according to the kind, hence the test; the same goes
    // for the drop-downs below.
    for (QLineEdit* edit : {number_, contact_, goods_, people_, warehouse_, memo_})
        if (edit) edit->clear();
    for (QComboBox* box : {partner_, department_, person_})
        if (box) box->setEditText({});
}

// The document under the cursor, whether or not its lines are shown, becomes the opener's
// source for one show; with none chosen the opener stays as it is, and with the opener
// closed meanwhile nothing happens. A picker inside the main window stays open, minimised,
// for the next document; one run as a dialog closes.
void SourcePicker::Action_okExecute() {
    if (!documents_.isOpen() || documents_.recNo() < 0) {
        tl::ui::show_message(QStringLiteral("请先选择一张单据。"), tl::ui::kTitleTip, tl::ui::Icon::Information, this);
        return;
    }
    // A local guarded copy, so the opener can still be reached after the picker has closed. It is
    // null once the opener is destroyed, and the method then leaves before closing or minimising
    // anything.
    const QPointer<tl::docengine::GoodsDocumentWindow> opener = opener_;
    if (!opener) return;
    // Must be read before close(): closeEvent closes the documents dataset, and the current record
    // goes with it.
    const QString number = documents_.field("dh").asString();
    if (!kind_.inHost) {
        // What follows uses only the locals and the opener, no member of the picker.
        close();
    } else {
        // Inside the main window it is the surrounding sub-window that has to be minimised;
        // without one, the picker itself.
        if (subWindow()) subWindow()->showMinimized();
        else showMinimized();
        tl::ui::bring_to_front(opener);
    }
    tl::docengine::DocumentFieldPanel& panel = panel_with(*opener, kSourceNumber);
    panel.setText(kSourceNumber, number);
    // Empties the field however the method ends, by return or by exception, so that a later show
    // of the opener does not take the same document over again.
    const auto clear = qScopeGuard([&panel] { panel.setText(kSourceNumber, {}); });
    opener->Action_showExecute();
}

void SourcePicker::Action_excelExecute() {
    const tl::ui::BusyCursor busy;
    tl::xlsx::export_grids_eh_to_excel({documentsGrid_});
}

void SourcePicker::closeEvent(QCloseEvent* event) {
    // The base class may refuse the close; the datasets are then left open, as the window stays in
    // use. After an accepted close they are closed here because they are not the window's own and
    // would otherwise stay open after it.
    ToolWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    documents_.close();
    lines_.close();
}

void register_source_picker(const SourcePickerKind& kind, std::function<PickerDatasets()> datasets) {
    // One guarded pointer per registered kind, kept alive by the callback that shares it. The
    // callback also holds its own copy of `kind`, which is what the pickers' kind_ refers to, so
    // it must last as long as an open picker.
    auto instance = std::make_shared<QPointer<SourcePicker>>();
    tl::shell::register_window(kind.windowClass, [kind, datasets, instance](QWidget* owner) -> QWidget* {
        auto* opener = qobject_cast<tl::docengine::GoodsDocumentWindow*>(owner);
        // Without a goods document window as owner there is nowhere to put the chosen document, so
        // no picker opens.
        if (!opener) return nullptr;
        const PickerDatasets rows = datasets();
        const std::function<SourcePicker*()> make = [&] {
            return new SourcePicker(kind, *rows.documents, *rows.lines, *opener);
        };
        if (kind.inHost) {
            SourcePicker* picker = tl::ui::show_instance_once(*instance, make);
            // A picker already open is reused and may have been opened from another document
            // window, so the target is set each time. Nothing but the target changes: filters and
            // documents found stay as they were.
            picker->setOpener(*opener);
            return picker;
        }
        // made outside the host for this one use, run as a dialog over its opener, then freed
        tl::ui::detail::keep_next_window_out_of_host();
        const QPointer<SourcePicker> picker = make();
        *instance = picker;
        picker->execModal();
        // The guarded pointer is null if the picker was already destroyed while it ran, and
        // deleting null does nothing. *instance turns null by itself.
        delete picker.data();
        // The dialog has finished by now, so there is no window to hand back.
        return nullptr;
    });
}

}  // namespace tl::docpick
