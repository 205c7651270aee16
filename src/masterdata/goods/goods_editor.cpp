/*
 * Edits one goods record in three tabs: the basic fields, the units page and the attributes page.
 * The constructor builds the controls, and the first show runs Action_showExecute, which fills the
 * lists, loads the record, supplies defaults for a new goods and then applies locks and system
 * switches. Controls added with a column name are loaded by loadBoundControls, whereas the
 * category, brand, unit, supplier, account class and group lists are filled and set here by
 * separate queries. A record id of 0 means a new goods throughout.
 */
#include "masterdata/goods/goods_editor.h"

#include "masterdata/dm_zl.h"
#include "masterdata/goods/goods_attributes_page.h"
#include "masterdata/goods/goods_queries.h"
#include "masterdata/goods/goods_units_page.h"
#include "masterdata/kit/picker_combo.h"
#include "platform/db/dataset.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "server/table_names.h"
#include "shell/class_pub.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/operation_log.h"
#include "shell/window_openers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

namespace tl::masterdata {

QPointer<Tfrm_zl_hp_edit> frm_zl_hp_edit;

namespace {

// Moves the rows of `form` into `grid`, two rows side by side per line: a labelled row
// takes a label and a field cell, a row without a label (a check box) both cells.
void spread_rows(QFormLayout& form, QGridLayout& grid) {
    int slot = 0;
    while (form.rowCount() > 0) {
        // takeRow hands over the layout items and keeps the widgets alive. The remaining rows move
        // up, so row 0 is the next one each time.
        const QFormLayout::TakeRowResult row = form.takeRow(0);
        const int line = slot / 2;
        const int column = (slot % 2) * 2;
        if (row.labelItem) {
            grid.addWidget(row.labelItem->widget(), line, column);
            grid.addWidget(row.fieldItem->widget(), line, column + 1);
        } else {
            grid.addWidget(row.fieldItem->widget(), line, column, 1, 2);
        }
        // The items belong to the caller once taken; deleting them does not delete their widgets,
        // which are in the grid by now. A row without a label has a null item here, which delete
        // accepts.
        delete row.labelItem;
        delete row.fieldItem;
        ++slot;
    }
    grid.setRowStretch((slot + 1) / 2, 1);
}

// Shows or hides a field together with its label.
void show_with_label(QWidget* field, bool visible) {
    field->setVisible(visible);
    // The label is found as the one whose buddy is the field. Both must be under the same parent,
    // so this works only once the field has been placed on a page.
    for (QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == field) label->setVisible(visible);
}

// Whether a stock table of a later subsystem (absent until then) holds rows of the goods.
bool has_stock_rows(const char* table, qint64 goodsId) {
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    const QString name = QLatin1String(table);
    // The existence test comes first and short-circuits, so no count is run on a table that is not
    // there.
    return tl::server::table_exists(c, name) &&
           c.scalar("select count(*) from " + name + " where hid=?", {goodsId}).toInt() > 0;
}

// A look-up list of a size-colour group table: names shown, autoids kept.
void fill_group_list(QComboBox& list, tl::db::Dataset& rows, const QString& sql, const QVariant& current) {
    rows.open(sql);
    list.clear();
    for (int r = 0; r < rows.recordCount(); ++r)
        list.addItem(rows.value(r, "name").toString(), rows.value(r, "autoid").toLongLong());
    // A null id and an id no longer in the table both end as -1, which leaves the list without a
    // selection. The ids are stored and searched as the same integer type so that findData can
    // match them.
    list.setCurrentIndex(current.isNull() ? -1 : list.findData(current.toLongLong()));
}

}  // namespace

// The goods id is kept twice: as the record id for the base window's loading and as goodsId_ for
// the units and attributes pages.
Tfrm_zl_hp_edit::Tfrm_zl_hp_edit(QWidget* owner, qint64 goodsId, const QString& category)
    : RecordEditorWindow(owner, QStringLiteral("frm_zl_hp_edit"), QStringLiteral("货品资料编辑"),
                         QStringLiteral("zl_hp"), {680, 560}),
      goodsId_(goodsId),
      category_(category),
      pages_(new QTabWidget),
      units_(new GoodsUnitsPage),
      attributes_(new GoodsAttributesPage) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    setRecordId(goodsId);
    // Comes before the other tabs are added, which makes the basic page tab 0, units tab 1 and
    // attributes tab 2; Action_showExecute hides tabs by these numbers. It also empties the form,
    // so the tab widget added below must not be in it yet.
    buildBasicPage();
    units_->setObjectName(QStringLiteral("TabSheet2"));
    attributes_->setObjectName(QStringLiteral("TabSheet3"));
    pages_->addTab(units_, QStringLiteral("多计量单位"));
    pages_->addTab(attributes_, QStringLiteral("辅助属性"));
    addWide(pages_, QStringLiteral("PageControl1"));
    addDefaultButton(QStringLiteral("保存"), QStringLiteral("BitBtn1"), [this] { BitBtn1Click(); });
    addButton(QStringLiteral("保存新增"), QStringLiteral("BitBtn3"), [this] { BitBtn3Click(); });
    addCloseButton(QStringLiteral("退出"), QStringLiteral("BitBtn2"));
}

void Tfrm_zl_hp_edit::buildBasicPage() {
    // The fields go into the base window's form first and are moved to the tab page at the end.
    // The order of the calls is therefore the layout: code and name share the first line, model
    // and barcode the second.
    code_ = addField(QStringLiteral("编码"), new QLineEdit, QStringLiteral("DBEdit_h_code"), QStringLiteral("h_code"));
    name_ = addField(QStringLiteral("名称"), new QLineEdit, QStringLiteral("DBEdit_h_name"), QStringLiteral("h_name"));
    model_ = addField(QStringLiteral("型号"), new QLineEdit, QStringLiteral("DBEdit_h_xh"), QStringLiteral("h_xh"));
    addField(QStringLiteral("条码"), new QLineEdit, QStringLiteral("DBEdit_h_tm"), QStringLiteral("h_tm"));
    pinyin_ =
        addField(QStringLiteral("助记码"), new QLineEdit, QStringLiteral("DBEdit_h_pym"), QStringLiteral("h_pym"));
    // No column is passed for these five lists: the goods stores an id while the list shows a
    // name, so showStoredChoices sets them.
    kind_ = addField(QStringLiteral("类别"), make_picker_combo(), QStringLiteral("combox_h_kind"));
    brand_ = addField(QStringLiteral("品牌"), make_picker_combo(), QStringLiteral("combox_h_pinpai"));
    unit_ = addField(QStringLiteral("基本单位"), make_picker_combo(), QStringLiteral("combox_h_jldw"));
    supplier_ = addField(QStringLiteral("主供应商"), make_picker_combo(), QStringLiteral("combox_h_gys"));
    accountClass_ = addField(QStringLiteral("核算方法"), make_picker_combo(), QStringLiteral("combox_h_km"));
    costMethod_ = addField(QStringLiteral("成本方法"), new QComboBox, QStringLiteral("DBComboBox_h_cbname"),
                           QStringLiteral("h_cbname"));
    costMethod_->addItem(QStringLiteral("先进先出法"));
    addNumber(QStringLiteral("参考进价"), QStringLiteral("h_jia_cg_can"));
    addNumber(QStringLiteral("售价"), QStringLiteral("h_jia_ls_can"));
    addNumber(QStringLiteral("最低售价"), QStringLiteral("h_jia_ls_zd"));
    addNumber(QStringLiteral("会员价格"), QStringLiteral("h_jia_hy"));
    addNumber(QStringLiteral("库存上限"), QStringLiteral("h_kc_sh"));
    addNumber(QStringLiteral("库存下限"), QStringLiteral("h_kc_xia"));
    // The stock quantity and amount are bound like other fields but cannot be typed into.
    for (const auto& [label, column] : {std::pair{"库存数量", "kc_sl"}, std::pair{"库存金额", "kc_je"}}) {
        auto* shown = new QLineEdit;
        shown->setReadOnly(true);
        addField(QString::fromUtf8(label), shown, QStringLiteral("DBEdit_") + QLatin1String(column),
                 QString::fromLatin1(column));
    }
    addField(QStringLiteral("备注"), new QLineEdit, QStringLiteral("DBEdit_memo"), QStringLiteral("memo"));
    enabled_ = new QCheckBox(QStringLiteral("是否有效"));
    addWide(enabled_, QStringLiteral("CheckBox_bit_en"), QStringLiteral("bit_en"));
    noStockCount_ = new QCheckBox(QStringLiteral("不核算库存数量"));
    addWide(noStockCount_, QStringLiteral("CheckBox_bit_sell"), QStringLiteral("bit_sell"));
    serial_ = new QCheckBox(QStringLiteral("是否S/N"));
    addWide(serial_, QStringLiteral("DBCheckBox_bit_xlh"), QStringLiteral("bit_xlh"));
    batch_ = new QCheckBox(QStringLiteral("是否批号"));
    addWide(batch_, QStringLiteral("DBCheckBox_bit_ph"), QStringLiteral("bit_ph"));
    sizeColour_ = new QCheckBox(QStringLiteral("是否颜色尺码"));
    addWide(sizeColour_, QStringLiteral("DBCheckBox_bit_cc"), QStringLiteral("bit_cc"));
    barcodeLayout_ = addField(QStringLiteral("复合条码"), new QComboBox, QStringLiteral("DBComboBox_cc_tm"),
                              QStringLiteral("cc_tm"));
    barcodeLayout_->addItems({kColourThenSize, kSizeThenColour});
    // The groups are kept by id, so they have no bound column either; showGroups fills and selects
    // them.
    colourGroup_ = addField(QStringLiteral("颜色组"), new QComboBox, QStringLiteral("DBLookupComboBox_zucoid"));
    sizeGroup_ = addField(QStringLiteral("尺码组"), new QComboBox, QStringLiteral("DBLookupComboBox_zucmid"));
    connect(sizeColour_, &QCheckBox::toggled, this, [this] { showSizeColourControls(); });
    // QLineEdit has no clicked signal, so presses on the code field are caught through an event
    // filter.
    code_->installEventFilter(this);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    // Has to follow the last field: it moves whatever the form holds at this point, and a field
    // added later would stay behind in the form, outside the tab.
    spread_rows(*form(), *new QGridLayout(page));
    buildPopupMenu(page);
    pages_->addTab(page, QStringLiteral("基本信息"));
}

void Tfrm_zl_hp_edit::addNumber(const QString& label, const QString& column) {
    QLineEdit* field = addField(label, new QLineEdit, "DBEdit_" + column, column);
    // The column, label and control of each numeric field are kept together, so code that walks
    // numbers_ can name a field as the operator sees it.
    numbers_.append({column, label, field});
}

// 增加类别, 增加品牌, 增加计量单位: the master lists the editor's lists come from, where
// this build has them. The editor's lists are not filled again.
void Tfrm_zl_hp_edit::buildPopupMenu(QWidget* page) {
    auto* menu = new QMenu(page);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        const char* caption;
        const char* logText;
        const char* window;
    } items[] = {{"N1", "增加类别", "货品类别", "Tfrm_zl_h_kind"},
                 {"N2", "增加品牌", "品牌资料", "Tfrm_zl_h_pinpai"},
                 {"N3", "增加计量单位", "计量单位", "Tfrm_zl_h_jldw"}};
    for (const auto& item : items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        const QString logText = QString::fromUtf8(item.logText);
        const QString window = QLatin1String(item.window);
        // Checked each time the menu opens, so an item appears as soon as its window is
        // registered. The action is the context object, which ends the connection when the action
        // goes.
        connect(menu, &QMenu::aboutToShow, action,
                [action, window] { action->setVisible(tl::shell::window_registered(window)); });
        // The closure owns copies of both strings, as the loop's variables are gone by the time
        // the item is chosen. The registration is tested again before anything is logged or
        // opened.
        connect(action, &QAction::triggered, this, tl::ui::guarded([this, logText, window] {
                    if (!tl::shell::window_registered(window)) return;
                    tl::shell::write_log(logText);
                    tl::shell::open_registered_window(window, this);
                }));
    }
    tl::ui::popup_on_right_click(page, menu);
}

bool Tfrm_zl_hp_edit::eventFilter(QObject* watched, QEvent* event) {
    // The press is not consumed: it goes on to the base class, so the field still takes focus and
    // places its cursor as usual.
    if (watched == code_ && event->type() == QEvent::MouseButtonPress) DBEdit_h_codeClick();
    return RecordEditorWindow::eventFilter(watched, event);
}

// Only a new goods takes a proposed code: a stored one changes its code only as typed.
void Tfrm_zl_hp_edit::DBEdit_h_codeClick() {
    // The proposal is already in the field when the window opens, so this matters once the
    // operator has emptied it: a click brings the same code back. Typed text is left alone.
    if (recordId() == 0 && code_->text().isEmpty()) code_->setText(proposedCode_);
}

void Tfrm_zl_hp_edit::Action_showExecute() {
    // The lists are filled before the stored names are selected in them.
    fillLists();
    showStoredChoices();
    // Cleared before loading, so that a stored value can set it and no earlier choice lingers.
    barcodeLayout_->setCurrentIndex(-1);
    loadBoundControls();
    showGroups();
    // Both pages need the goods id before their queries run, because they bind it.
    units_->setGoodsId(goodsId_);
    units_->fillUnitList();
    units_->Action_hj_showExecute();
    attributes_->setGoodsId(goodsId_);
    attributes_->Action_hk1_showExecute();
    attributes_->Action_hp_hk_showExecute();
    // Comes after the load and so overrides whatever was loaded; the list holds a single method,
    // and this makes it the one shown.
    costMethod_->setCurrentIndex(0);
    // Placed after the load as well, since loading the bound controls would otherwise overwrite
    // the proposed code and the ticked valid flag.
    if (recordId() == 0) startNewGoods();
    applyStockLocks();
    // Called directly because toggled fires only on a change: a goods whose box stays unticked
    // would otherwise keep its size-colour fields visible.
    showSizeColourControls();
    pages_->setTabVisible(1, tl::shell::sys_bit_ddw);
    pages_->setTabVisible(2, tl::shell::sys_bit_hk);
    // Only the check box follows the switch here; the fields that depend on it follow its tick,
    // not its visibility.
    sizeColour_->setVisible(tl::shell::sys_bit_fz);
    serial_->setVisible(tl::shell::sys_bit_sn);
    batch_->setVisible(tl::shell::sys_bit_pc);
}

void Tfrm_zl_hp_edit::fillLists() {
    // Columns with other names are aliased to name, so that one fill routine serves all five
    // lists.
    tl::shell::fill_combo(*kind_, QStringLiteral("select caption as name from zl_h_kind order by code asc"));
    tl::shell::fill_combo(*brand_, QStringLiteral("select name from zl_h_pinpai"));
    tl::shell::fill_combo(*supplier_, QStringLiteral("select k_name as name from zl_qy_gys"));
    tl::shell::fill_combo(*accountClass_, QStringLiteral("select name from zl_h_km"));
    tl::shell::fill_combo(*unit_, QStringLiteral("select name from zl_h_jldw"));
}

// The stored category, brand, supplier, account class and base unit, by name.
void Tfrm_zl_hp_edit::showStoredChoices() {
    const std::pair<QComboBox*, const char*> choices[] = {
        {kind_, "select L.caption as zhi from zl_h_kind L,zl_hp H where L.autoid=H.h_kindid and H.autoid=?"},
        {brand_, "select P.name as zhi from zl_h_pinpai P,zl_hp H where P.autoid=H.h_pid and H.autoid=?"},
        {supplier_, "select G.k_name as zhi from zl_qy_gys G,zl_hp H where G.autoid=H.h_gid and H.autoid=?"},
        {accountClass_, "select K.name as zhi from zl_h_km K,zl_hp H where K.autoid=H.h_kmid and H.autoid=?"},
        {unit_, "select J.name as zhi from zl_h_jldw J,zl_hp H where J.autoid=H.h_jid and H.autoid=?"}};
    // Each query returns its one text as zhi. For a new goods the id is 0 and no goods row
    // matches, so nothing stored is found; startNewGoods sets the category and account class
    // later.
    for (const auto& [list, sql] : choices)
        list->setCurrentText(tl::shell::query_value(QLatin1String(sql), {recordId()}));
}

void Tfrm_zl_hp_edit::showGroups() {
    // The record is read once and supplies both group ids; a column missing from the map gives a
    // null value, hence no selection.
    const QVariantMap stored = readRecord();
    fill_group_list(*colourGroup_, *DM_ZL->adoq_zl_zuco, QStringLiteral("select * from zl_zuco"),
                    stored.value("zucoid"));
    fill_group_list(*sizeGroup_, *DM_ZL->adoq_zl_zucm, QStringLiteral("select * from zl_zucm"), stored.value("zucmid"));
}

// A new goods: the next code after the last one entered, the usual account class, the
// list's category, valid.
void Tfrm_zl_hp_edit::startNewGoods() {
    proposeNextCode();
    // Selected by its text, so it relies on the account classes having been listed by fillLists.
    accountClass_->setCurrentText(QStringLiteral("库存核算"));
    kind_->setCurrentText(category_);
    enabled_->setChecked(true);
}

void Tfrm_zl_hp_edit::proposeNextCode() {
    // The highest autoid is the goods entered last, which need not have the highest code: if A010
    // was entered before A003, the proposal follows A003.
    const QString last =
        tl::shell::query_value(QStringLiteral("select h_code as zhi from zl_hp order by autoid desc limit 1"));
    // With no goods stored there is nothing to count on from; the proposal stays empty and
    // clicking the code field adds nothing.
    if (last.isEmpty()) return;
    proposedCode_ = tl::shell::next_code_after(last);
    code_->setText(proposedCode_);
}

// The S/N flag of goods with S/N stock, and the size-colour settings of goods with
// size-colour stock, stay as they are.
void Tfrm_zl_hp_edit::applyStockLocks() {
    // Enabled and disabled are both set explicitly, so running this again after the stock has gone
    // releases the control.
    serial_->setEnabled(!has_stock_rows("jxc_kucun_xlh", recordId()));
    // Asked once and applied to four controls, which are thus locked or released together.
    const bool sizeColourStock = has_stock_rows("jxc_kucun_cc", recordId());
    for (QWidget* w : std::initializer_list<QWidget*>{sizeColour_, colourGroup_, sizeGroup_, barcodeLayout_})
        w->setEnabled(!sizeColourStock);
}

void Tfrm_zl_hp_edit::showSizeColourControls() {
    // The barcode layout and both groups have a meaning only for size-colour goods, so they appear
    // with the tick; hiding them does not clear their values.
    for (QWidget* w : std::initializer_list<QWidget*>{barcodeLayout_, colourGroup_, sizeGroup_})
        show_with_label(w, sizeColour_->isChecked());
}

}  // namespace tl::masterdata
