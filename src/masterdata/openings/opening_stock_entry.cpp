/*
 * Runs the dialog that adds or changes one opening stock row. The first show fills the combo boxes
 * and loads the row whose number was passed in, or sets a new row's defaults. Goods are picked
 * from a search pop-up, and a change of unit, quantity or price recomputes the base quantity, base
 * price and amount. Saving recomputes once more, turns the chosen names into ids and hands a
 * positional list to save_opening_row. An empty number label means a new row throughout;
 * line_saved, current_orderid and the list window's current_dh carry the state from one save to
 * the next.
 */
#include "masterdata/openings/opening_stock_entry.h"

#include "masterdata/openings/opening_stock_list.h"
#include "masterdata/openings/opening_stock_rows.h"
#include "masterdata/openings/opening_stock_units.h"
#include "masterdata/search/goods_search.h"
#include "platform/db/dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>

namespace tl::masterdata {

QPointer<Tfrm_csh_kucun_mx> frm_csh_kucun_mx;

namespace {

using tl::shell::DM;
using tl::shell::query_value;

const QString kSizeColourDialog = QStringLiteral("Tfrm_jxc_kucun_cc");

QDateEdit* date_edit() {
    auto* edit = new QDateEdit(QDate::currentDate());
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

// For fields the dialog fills itself. Without a focus policy, neither Tab nor a click stops on
// them.
QLineEdit* unfocused_read_only_edit() {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

// The date chosen followed by the local time of the save, as the rows keep their dates.
QString date_and_now(const QDateEdit& edit) {
    return edit.date().toString(QStringLiteral("yyyy-MM-dd")) + " " + QTime::currentTime().toString("hh:mm:ss");
}

// Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter.
bool is_enter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// An editable box can hold text with no item chosen, so the choice and the text are both cleared.
void choose_nothing(QComboBox& box) {
    box.setCurrentIndex(-1);
    box.clearEditText();
}

}  // namespace

Tfrm_csh_kucun_mx::Tfrm_csh_kucun_mx(QWidget* owner, const QString& dh)
    : EditorDialog(owner, QStringLiteral("frm_csh_kucun_mx"), QStringLiteral("初始化编辑")),
      number_(new QLabel(dh, this)),
      goodsCode_(new QLabel(this)),
      goodsId_(new QLineEdit(this)) {
    // Loading waits for the first show, when the controls made below exist.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    number_->setObjectName(QStringLiteral("lb_dh"));
    goodsCode_->setObjectName(QStringLiteral("lb_h_code"));
    goodsId_->setObjectName(QStringLiteral("Edit_hid"));
    // These three are never seen; they hold the row's number, the goods code and the goods id
    // between the steps. Loading, picking goods and saving all read or write them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{number_, goodsCode_, goodsId_}) hidden->hide();
    buildFields();
    add_ = addButton(QStringLiteral("增加"), QStringLiteral("BitBtn3"), [this] { BitBtn3Click(); });
    save_ = addDefaultButton(QStringLiteral("保存"), QStringLiteral("BitBtn1"), [this] { Action_okExecute(); });
    addCancelButton(QStringLiteral("取消"), QStringLiteral("BitBtn2"));
    enterRuns(batch_, save_);
    buildSearchPopup();
}

void Tfrm_csh_kucun_mx::buildFields() {
    search_ = addField(QStringLiteral("货品录入："), new QLineEdit, QStringLiteral("Edit_lr"));
    goodsName_ = addField(QStringLiteral("货品名称："), unfocused_read_only_edit(), QStringLiteral("Edit_h_codename"));
    model_ = addField(QStringLiteral("货品型号："), unfocused_read_only_edit(), QStringLiteral("Edit_h_xh"));
    date_ = addField(QStringLiteral("日期："), date_edit(), QStringLiteral("dtp_rq"));
    warehouse_ = addField(QStringLiteral("仓库："), new QComboBox, QStringLiteral("combox_ckid"));
    attribute_ = addField(QStringLiteral("属性："), new QComboBox, QStringLiteral("combox_hkid"));
    unit_ = addField(QStringLiteral("计量："), new QComboBox, QStringLiteral("combox_jy_hjid"));
    ratio_ = addField(QStringLiteral("比率："), new QComboBox, QStringLiteral("combox_jy_h_bv"));
    quantity_ = addField(QStringLiteral("交易数量："), new QLineEdit, QStringLiteral("Edit_jy_h_sl"));
    price_ = addField(QStringLiteral("交易价："), new QLineEdit, QStringLiteral("Edit_jy_h_dj"));
    baseQuantity_ = addField(QStringLiteral("库存数量："), new QLineEdit, QStringLiteral("Edit_h_sl"));
    basePrice_ = addField(QStringLiteral("成本价："), new QLineEdit, QStringLiteral("Edit_h_dj"));
    amount_ = addField(QStringLiteral("库存金额："), unfocused_read_only_edit(), QStringLiteral("Edit_h_je"));
    batch_ = addField(QStringLiteral("生产批号："), new QLineEdit, QStringLiteral("Edit_h_pihao"));
    madeOn_ = addField(QStringLiteral("生产日期："), date_edit(), QStringLiteral("dtp_h_scrq"));
    expiresOn_ = addField(QStringLiteral("有效期至："), date_edit(), QStringLiteral("dtp_h_yxrq"));
    // The boxes take typed text too, so a name may match no record. That is why saveArguments
    // looks each name up again before the save.
    for (QComboBox* box : {warehouse_, attribute_, unit_, ratio_}) box->setEditable(true);
    // The ratio opens only once a unit that has one is chosen, in combox_jy_hjidChange.
    ratio_->setEnabled(false);
    search_->setProperty("keepEnter", true);  // Enter searches
    // Enter and a double click in these two fields do more than edit, so the dialog sees their
    // events first, in eventFilter.
    search_->installEventFilter(this);
    quantity_->installEventFilter(this);
    // This fires on typed text as well as on a choice. Code that sets the unit as part of a larger
    // change blocks the signal, or it would recompute from half-filled fields.
    connect(unit_, &QComboBox::currentTextChanged, this, tl::ui::guarded([this] { combox_jy_hjidChange(); }));
    // editingFinished comes with Enter and when the focus leaves. A base quantity or price typed
    // by hand is therefore replaced at once wherever unit_amounts gives a figure for it.
    for (QLineEdit* edit : {quantity_, price_, baseQuantity_, basePrice_})
        connect(edit, &QLineEdit::editingFinished, this, tl::ui::guarded([this] { Action_jisuanExecute(); }));
}

// Panel_tishi: the goods found, under the search text. It is a pop-up window of its own:
// inside the narrow dialog it would show only its first two columns.
void Tfrm_csh_kucun_mx::buildSearchPopup() {
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("Panel_tishi"));
    popup_->setFrameShape(QFrame::Box);
    popupGrid_ = new tl::ui::DataGrid(popup_);
    popupGrid_->setObjectName(QStringLiteral("DBGridEh_tishi"));
    popupGrid_->setColumns({{"h_code", QStringLiteral("编码"), 80},
                            {"h_name", QStringLiteral("名称"), 120},
                            {"h_xh", QStringLiteral("型号"), 70},
                            {"h_jia_cg_can", QStringLiteral("参考进价"), 60},
                            {"kc_sl", QStringLiteral("库存"), 50},
                            {"k_caption", QStringLiteral("供应商"), 100},
                            {"h_pp", QStringLiteral("品牌"), 60}});
    // The dataset belongs to the shared data module and outlives the dialog.
    // Action_zl_hp_fillExecute takes the goods from it, not from the grid.
    popupGrid_->setDataset(DM->adoq_zl_hp_tishi);
    // With the focus in the pop-up, Enter and Escape go to the grid, so its events have to pass
    // through the dialog's filter too.
    popupGrid_->installEventFilter(this);
    connect(popupGrid_, &QAbstractItemView::doubleClicked, this,
            tl::ui::guarded([this] { Action_zl_hp_fillExecute(); }));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(popupGrid_);
    popup_->resize(560, 220);
    popup_->hide();
}

// Picks at most one action for the event and runs it at the end. An event that gets an action is
// swallowed, so Enter in the search text does not also press the default save button; the others
// go on to the base class or to the control itself.
bool Tfrm_csh_kucun_mx::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // Null for anything but a key press, so each branch tests `key` before it looks at the pressed
    // key.
    const auto* pressed = key ? static_cast<QKeyEvent*>(event) : nullptr;
    std::function<void()> action;
    if (watched == search_ && ((key && is_enter(*pressed)) || doubleClick)) {
        action = [this] { Action_zl_hp_tishiExecute(); };
    } else if (watched == popupGrid_ && key && is_enter(*pressed)) {
        action = [this] { Action_zl_hp_fillExecute(); };
    } else if (watched == popupGrid_ && key && pressed->key() == Qt::Key_Escape) {
        action = [this] {
            popup_->hide();
            warehouse_->setFocus();
        };
    } else if (watched == quantity_ && ((key && !is_enter(*pressed)) || doubleClick)) {
        // Only a double click reads the flags anew; a key press goes by those read last, without a
        // query for each key.
        if (doubleClick) readGoodsFlags();
        if (!goods_bit_cc || !tl::shell::window_registered(kSizeColourDialog)) return false;
        action = [this] { tl::shell::open_registered_window(kSizeColourDialog, this); };
    }
    if (!action) return EditorDialog::eventFilter(watched, event);
    // A refusal in the action ends in an exception, and exceptions must not travel out through
    // Qt's event delivery. The guard stops it here.
    tl::ui::run_guarded(action);
    return true;
}

// A click on the dialog's background recomputes.
void Tfrm_csh_kucun_mx::mousePressEvent(QMouseEvent* event) {
    EditorDialog::mousePressEvent(event);
    tl::ui::run_guarded([this] { Action_jisuanExecute(); });
}

// The order matters: the boxes are filled before loadRow picks texts in them, and the unit's
// change handler runs once afterwards because loadRow keeps the unit's signal quiet. The relation
// and the ratio thus come from goods_unit for a loaded row as well.
void Tfrm_csh_kucun_mx::Action_showExecute() {
    tl::shell::fill_combo(*warehouse_, QStringLiteral("select name as name from zl_ck where bit_en=1"));
    tl::shell::fill_combo(*attribute_, QStringLiteral("select name as name from zl_hk where bit_en=1"));
    loadRow();
    combox_jy_hjidChange();
    search_->setFocus();
}

// The row of the number into the controls; a new row's defaults when there is none.
void Tfrm_csh_kucun_mx::loadRow() {
    tl::db::Dataset& row = *DM->ADOQ_pub3;
    // The joins are inner, so a row is found only when its unit, warehouse, attribute and goods
    // all exist. Otherwise the result is empty and the dialog starts a new row.
    row.open(QStringLiteral("select C.name ck_name,HK.name hk_name,H.h_code||H.h_name h_info,H.h_code,H.h_xh,"
                            "J.name jy_h_jldw,K.* from jxc_kucun_csh K,zl_h_jldw J,zl_ck C,zl_hk HK,zl_hp H "
                            "where K.jy_hjid=J.autoid and K.hid=H.autoid and K.ckid=C.autoid and K.hkid=HK.autoid "
                            "and K.dh=?"),
             {number_->text()});
    if (row.isEmpty()) {
        for (QDateEdit* edit : {date_, madeOn_, expiresOn_}) edit->setDate(QDate::currentDate());
        // This empties the number label too, so the next save adds a row.
        clearRowValues();
        return;
    }
    const auto text = [&row](const char* field) { return row.field(QLatin1String(field)).asString(); };
    date_->setDate(row.field("rq").asDate());
    goodsId_->setText(text("hid"));
    goodsName_->setText(text("h_info"));
    model_->setText(text("h_xh"));
    warehouse_->setCurrentText(text("ck_name"));
    // The goods' own units and attributes have to be in the boxes before the row's are set, as
    // filling them afterwards would disturb the choice.
    fillGoodsCombos(text("hid"));
    {
        // The unit's signal would recompute now, while quantity and price still hold what stood
        // there before.
        const QSignalBlocker quiet(unit_);
        unit_->setCurrentText(text("jy_h_jldw"));
    }
    attribute_->setCurrentText(text("hk_name"));
    ratio_->setCurrentText(text("jy_h_bv"));
    quantity_->setText(text("jy_h_sl"));
    price_->setText(text("jy_h_dj"));
    baseQuantity_->setText(text("h_sl"));
    basePrice_->setText(text("h_dj"));
    amount_->setText(text("h_je"));
    batch_->setText(text("h_pihao"));
    // A row without these dates shows today's, and as saveArguments sends whatever the date fields
    // show, a save then stores that day.
    madeOn_->setDate(row.field("h_scrq").isNull() ? QDate::currentDate() : row.field("h_scrq").asDate());
    expiresOn_->setDate(row.field("h_yxrq").isNull() ? QDate::currentDate() : row.field("h_yxrq").asDate());
    current_orderid = text("orderid");
    goodsCode_->setText(text("h_code"));
    // Reads by goodsId_, so it comes after that field has been set.
    readGoodsFlags();
}

// The values of one row, as a new row starts; the date, warehouse and attribute stay.
void Tfrm_csh_kucun_mx::clearRowValues() {
    for (QLabel* label : {number_, goodsCode_}) label->clear();
    for (QLineEdit* edit : {goodsId_, goodsName_, model_, search_, batch_}) edit->clear();
    // Zeros, not blanks, so that the next recompute finds numbers in the boxes.
    for (QLineEdit* edit : {quantity_, price_, baseQuantity_, basePrice_, amount_}) edit->setText(QStringLiteral("0"));
    {
        const QSignalBlocker quiet(unit_);
        choose_nothing(*unit_);
    }
    // One is the neutral ratio; a zero would be refused by Action_jisuanExecute.
    ratio_->setCurrentText(QStringLiteral("1"));
    current_orderid.clear();
    goods_bit_cc = goods_bit_ph = false;
}

// The goods' own attributes and units; all enabled attributes, or the base unit, when it
// has none. An attribute chosen before stays when the goods offers it too.
void Tfrm_csh_kucun_mx::fillGoodsCombos(const QString& hid) {
    using tl::shell::fill_combo;
    // Passing the id through a number lets only digits into the SQL text. A text that is no number
    // becomes 0.
    const QString id = QString::number(hid.toLongLong());
    // Remembered before the box is refilled, because the refill loses it.
    const QString attribute = attribute_->currentText();
    fill_combo(*attribute_, QStringLiteral("select ZK.name as name from zl_hp_hk HK,zl_hk ZK where "
                                           "HK.hkid=ZK.autoid and HK.bit_en=1 and HK.hid=%1")
                                .arg(id));
    if (attribute_->count() == 0)
        fill_combo(*attribute_, QStringLiteral("select name as name from zl_hk where bit_en=1"));
    // When the goods does not offer the earlier attribute, the box stays as the fill left it.
    if (attribute_->findText(attribute) >= 0) attribute_->setCurrentText(attribute);
    // The block lasts to the end of the function and so covers both fills of the unit box.
    const QSignalBlocker quiet(unit_);
    fill_combo(*unit_, QStringLiteral("select JD.name as name from zl_hp_hj J,zl_h_jldw JD where "
                                      "J.hjid=JD.autoid and J.bit_en=1 and J.hid=%1")
                           .arg(id));
    if (unit_->count() == 0)
        fill_combo(*unit_, QStringLiteral("select J.name as name from zl_h_jldw J,zl_hp H where "
                                          "H.h_jid=J.autoid and H.autoid=%1")
                               .arg(id));
}

// A flag is true only when the query gives "1". With no goods chosen the id is 0, and the two
// flags come out false unless a goods record has that id.
void Tfrm_csh_kucun_mx::readGoodsFlags() {
    const QVariantList id{goodsId_->text().toLongLong()};
    goods_bit_cc = query_value(QStringLiteral("select bit_cc as zhi from zl_hp where autoid=?"), id) == "1";
    goods_bit_ph = query_value(QStringLiteral("select bit_ph as zhi from zl_hp where autoid=?"), id) == "1";
}

void Tfrm_csh_kucun_mx::Action_zl_hp_tishiExecute() {
    // Apostrophes are taken out of the search text before the statement is built. The column
    // aliases are what Action_zl_hp_fillExecute reads back: hid, h_code, h_name and h_xh have to
    // keep their names.
    const GoodsSearchStatement s = goods_popup_statement(
        *DM->adoc_main, search_->text().remove('\''),
        QStringLiteral("H.h_code,H.h_name,H.h_xh,J.name h_jldw,H.h_jia_cg_can,H.kc_sl,K.caption K_caption,"
                       "H.autoid hid,P.name h_pp,H.bit_cc,H.bit_ph"));
    DM->adoq_zl_hp_tishi->open(s.sql, s.params);
    // The pop-up is a window of its own, so the lower left corner of the search field has to be
    // turned into screen coordinates.
    popup_->move(search_->mapToGlobal(QPoint(0, search_->height())));
    popup_->show();
    popup_->raise();
    // The focus moves to the list so that the arrow keys, Enter and Escape work there straight
    // away.
    popupGrid_->setFocus();
}

// A goods item taken after a save starts a new row, also in a dialog opened on a row:
// the saved row keeps its goods.
void Tfrm_csh_kucun_mx::Action_zl_hp_fillExecute() {
    const tl::db::Dataset& found = *DM->adoq_zl_hp_tishi;
    // Enter on a search that found nothing leaves the fields and the pop-up as they are.
    if (!found.isOpen() || found.isEmpty()) return;
    if (line_saved) {
        // With the number empty the next save adds a row and does not change the one just saved.
        number_->clear();
        current_orderid.clear();
        if (frm_csh_kucun_zhu) frm_csh_kucun_zhu->current_dh.clear();
    }
    const QString hid = found.field("hid").asString();
    goodsCode_->setText(found.field("h_code").asString());
    // Runs while goodsId_ still holds the former goods, so the id is passed in and not read from
    // the field.
    fillGoodsCombos(hid);
    goodsId_->setText(hid);
    // Code and name are joined without a space, as h_info is in loadRow: "A1" and "Bolt" show as
    // "A1Bolt". A filled name is also what lets Action_jisuanExecute compute at all.
    goodsName_->setText(found.field("h_code").asString() + found.field("h_name").asString());
    model_->setText(found.field("h_xh").asString());
    readGoodsFlags();
    popup_->hide();
    tl::ui::enter_into(warehouse_);
}

void Tfrm_csh_kucun_mx::combox_jy_hjidChange() {
    // With no goods chosen the lookup still needs an id, and 0 stands for none.
    const QString hid = goodsId_->text().isEmpty() ? QStringLiteral("0") : goodsId_->text();
    const QString unitName = unit_->currentText().trimmed();
    const GoodsUnit unit = goods_unit(hid, unitName);
    // The box is editable, so a ratio that is not among its items can be shown too.
    ratio_->setCurrentText(unit.ratio);
    jy_hj_kind = unit.relation;
    // The ratio can be changed only when a unit is named and its relation to the base unit has a
    // ratio.
    ratio_->setEnabled(!unitName.isEmpty() && jy_hj_kind != kNoRatio);
    Action_jisuanExecute();
}

// The edit's text as a number; the refusal when it is none.
QString Tfrm_csh_kucun_mx::checkedNumber(QLineEdit* edit, const QString& refusal) {
    // refuse ends by throwing, so the return is reached only for text that reads as a number. The
    // text comes back trimmed, with its digits as typed.
    if (!tl::db::DecimalDigits::read(edit->text())) refuse(refusal);
    return edit->text().trimmed();
}

void Tfrm_csh_kucun_mx::Action_jisuanExecute() {
    // Until goods are chosen there is nothing to compute, and moving through the empty dialog
    // brings up no refusals.
    if (goodsName_->text().isEmpty()) return;
    const std::optional<tl::db::DecimalDigits> ratio = tl::db::DecimalDigits::read(ratio_->currentText());
    if (!ratio) refuse(QStringLiteral("比率不是数值格式"));
    // Refused before unit_amounts gets to see it, so a ratio handed on is never zero.
    if (ratio->isZero()) refuse(QStringLiteral("比率不能为0"));
    const QString quantity = checkedNumber(quantity_, QStringLiteral("交易数量不是数值格式"));
    const QString price = checkedNumber(price_, QStringLiteral("交易价不是数值格式"));
    UnitAmounts a;
    try {
        a = unit_amounts(jy_hj_kind, *tl::db::DecimalDigits::read(quantity), *tl::db::DecimalDigits::read(price),
                         *ratio);
    } catch (const tl::db::DbError& e) {
        refuse(e.text());  // a figure its column cannot hold, named by the box typed
    }
    amount_->setText(a.amount);
    // unit_amounts gives these two only in some cases. Where it gives none, the figure typed by
    // hand stays, while the amount is replaced each time.
    if (a.baseQuantity) baseQuantity_->setText(*a.baseQuantity);
    if (a.basePrice) basePrice_->setText(*a.basePrice);
}

// The row's arguments, resolved and checked; the base quantity and price follow the
// transaction unit's as typed, whatever was last recomputed.
QVariantList Tfrm_csh_kucun_mx::saveArguments() {
    // A figure that is not a number ends the save here, before any name is looked up.
    Action_jisuanExecute();
    // The name goes in as a parameter; the table comes only from the three literals below. An
    // empty result means that no record has this name.
    const auto id_of = [](const char* table, const QString& name) {
        return query_value(QStringLiteral("select autoid as zhi from %1 where name=?").arg(QLatin1String(table)),
                           {name.trimmed()});
    };
    const QString ckid = id_of("zl_ck", warehouse_->currentText());
    const QString hkid = id_of("zl_hk", attribute_->currentText());
    const QString unitId = id_of("zl_h_jldw", unit_->currentText());
    if (ckid.isEmpty()) refuse(QStringLiteral("仓库不存在，请重新选择"));
    if (unitId.isEmpty()) refuse(QStringLiteral("计量单位不存在，请重新选择"));
    if (hkid.isEmpty()) refuse(QStringLiteral("属性不存在，请重新选择"));
    // Catches an empty goods id as well, since text that is no number converts to 0.
    if (goodsId_->text().toLongLong() == 0) refuse(QStringLiteral("货品不存在，请重新选择"));
    // Read after the recompute, so these are the derived figures where there are any and the typed
    // ones otherwise.
    const QString quantity = checkedNumber(baseQuantity_, QStringLiteral("库存数量不是数值格式"));
    const QString cost = checkedNumber(basePrice_, QStringLiteral("成本价不是数值格式"));
    // Read afresh, so that the batch rule below goes by the goods record as it stands at the save.
    readGoodsFlags();
    if (goods_bit_ph && batch_->text().trimmed().isEmpty())
        refuse(goodsName_->text() + QStringLiteral("的批号/生产批号不能为空"));
    try {
        // The amount sent comes from the base quantity and cost that are saved with it, and
        // replaces the one the recompute put there.
        amount_->setText(stock_amount(*tl::db::DecimalDigits::read(quantity), *tl::db::DecimalDigits::read(cost)));
    } catch (const tl::db::DbError& e) {
        refuse(e.text());
    }
    // The values are known by position alone, so their order has to match what save_opening_row
    // expects. The first is empty for a new row; the last is then sent empty too, though
    // current_orderid may still name the row saved before.
    return {number_->text(),
            date_and_now(*date_),
            goodsId_->text(),
            ckid,
            hkid,
            unitId,
            quantity,
            cost,
            amount_->text(),
            batch_->text().trimmed(),
            date_and_now(*madeOn_),
            date_and_now(*expiresOn_),
            tl::shell::cur_wid,
            tl::shell::cur_uid,
            QStringLiteral("CS"),
            ratio_->currentText().trimmed(),
            price_->text().trimmed(),
            quantity_->text().trimmed(),
            number_->text().isEmpty() ? QString() : current_orderid};
}

// A failed save says why in the red label and has written nothing. Only a row the dialog
// was opened on (修改) is changed in place; every save of a new row adds one, so the
// number label stays empty, while current_orderid names the row saved last for the
// size-colour dialog.
void Tfrm_csh_kucun_mx::Action_okExecute() {
    // Cleared first, so that after a failed save, picking other goods still changes the row being
    // edited and does not start a new one.
    line_saved = false;
    // Only a stored row can be closed to changes; a new one has no number to ask about.
    const QString refusal = number_->text().isEmpty() ? QString() : opening_row_refusal(number_->text());
    if (!refusal.isEmpty()) {
        tl::ui::show_message(refusal, tl::ui::kTitleTipInfo, tl::ui::Icon::Information, this);
        return;
    }
    OpeningRowKeys keys;
    // Stands outside the try: its own refusals have already been shown and end the action by
    // themselves.
    const QVariantList args = saveArguments();
    try {
        keys = save_opening_row(args);
    } catch (const tl::db::DbError& e) {
        refuse(e.text());
    }
    current_orderid = keys.orderid;
    // The dialog stays open after a save, so the list, if it is open, is refreshed from here.
    if (frm_csh_kucun_zhu) frm_csh_kucun_zhu->Action_selectExecute();
    tl::ui::show_message(QStringLiteral("保存成功！"), tl::ui::kTitleTip, tl::ui::Icon::Information, this);
    statusLabel()->setText(QStringLiteral("保存成功"));
    statusLabel()->show();
    // From now on a goods pick starts a new row; Action_zl_hp_fillExecute goes by this flag.
    line_saved = true;
    add_->setFocus();
}

void Tfrm_csh_kucun_mx::BitBtn3Click() {
    // When this says no, nothing has been cleared and the row on screen stays as it was.
    if (!recent_serials_in_order(this)) return;
    clearRowValues();
    // The list is told to forget its number as well, in step with the number label that
    // clearRowValues has just emptied.
    if (frm_csh_kucun_zhu) frm_csh_kucun_zhu->current_dh.clear();
    search_->setFocus();
}

}  // namespace tl::masterdata
