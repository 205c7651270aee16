/*
 * Edits the alternative units of one goods item through a grid of its rows and a set of entry
 * controls beside it. The page starts locked; clicking a grid row or the add button unlocks the
 * controls, and saving or deleting calls a stored procedure and then reloads the grid, which locks
 * them again. goodsId_ ties the steps together: it selects the rows read and goes to the save, and
 * 0 stands for a goods not yet saved. It has to be set before Action_hj_showExecute, since
 * setGoodsId alone reloads nothing.
 */
#include "masterdata/goods/goods_units_page.h"

#include "masterdata/dm_zl.h"
#include "masterdata/goods/tick_column.h"
#include "masterdata/kit/master_rows.h"
#include "platform/db/procedures.h"
#include "platform/ui/action_button.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tl::masterdata {

namespace {

const QString kSaveGoodsFirst = QStringLiteral("请先保存货品资料后在设置多计量单位！");

QCheckBox* check_box(const QString& caption, const char* objectName) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

// The dataset belongs to the shared module DM_ZL, not to this page; the grid, the controls and the
// delete all follow its one current row.
tl::db::Dataset& unit_rows() { return *DM_ZL->adoq_zl_hj; }

}  // namespace

GoodsUnitsPage::GoodsUnitsPage(QWidget* parent)
    : QWidget(parent),
      grid_(new tl::ui::DataGrid(this)),
      unit_(new QComboBox),
      ratio_(new QLineEdit),
      enabled_(check_box(QStringLiteral("是否有效"), "CheckBox_hj_bit_en")),
      purchaseDefault_(check_box(QStringLiteral("采购默认"), "CheckBox_hj_bit_cg")),
      salesDefault_(check_box(QStringLiteral("销售默认"), "CheckBox_hj_bit_xs")),
      stockDefault_(check_box(QStringLiteral("库存默认"), "CheckBox_hj_bit_kc")),
      mode_(new QComboBox) {
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    grid_->setColumns({{"hjname", QStringLiteral("计量单位"), 90},
                       {"bv", QStringLiteral("比率"), 70},
                       tick_column("bit_en", QStringLiteral("有效"), 40),
                       tick_column("bit_cg", QStringLiteral("采购默认"), 60),
                       tick_column("bit_xs", QStringLiteral("销售默认"), 60),
                       tick_column("bit_kc", QStringLiteral("库存默认"), 60),
                       {"kind", QStringLiteral("模式"), 90}});
    // Changes go through the procedures called in Button3Click and Button2Click, so rows are not
    // edited in the dataset itself.
    unit_rows().setReadOnly(true);
    connect(grid_, &QAbstractItemView::clicked, this, tl::ui::guarded([this] { DBGridEh1CellClick(); }));
    unit_->setObjectName(QStringLiteral("combox_hjname"));
    ratio_->setObjectName(QStringLiteral("edit_bv"));
    mode_->setObjectName(QStringLiteral("combox_kind"));
    // These texts are data as well as captions: the chosen one is passed to zl_hp_hj_save, and a
    // stored kind is matched against them by findText, so rewording one leaves rows stored with
    // the old text unmatched.
    mode_->addItems({QStringLiteral("固定比例"), QStringLiteral("浮动比例"), QStringLiteral("无比例关系")});

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("计量单位"), unit_);
    fields->addRow(QStringLiteral("比率"), ratio_);
    fields->addRow(QStringLiteral("模式"), mode_);
    for (QCheckBox* box : {enabled_, purchaseDefault_, salesDefault_, stockDefault_}) fields->addRow(box);
    auto* buttons = new QHBoxLayout;
    addButton_ = tl::ui::action_button(QStringLiteral("增改计量单位"), "Button1", this, [this] { Button1Click(); });
    saveButton_ = tl::ui::action_button(QStringLiteral("保存计量单位"), "Button3", this, [this] { Button3Click(); });
    buttons->addWidget(addButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(
        tl::ui::action_button(QStringLiteral("删除计量单位"), "Button2", this, [this] { Button2Click(); }));
    auto* side = new QVBoxLayout;
    side->addLayout(fields);
    side->addLayout(buttons);
    side->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(side);
    // Must follow the creation of both buttons, because setEditing dereferences addButton_ and
    // saveButton_.
    setEditing(false);
}

void GoodsUnitsPage::fillUnitList() { tl::shell::fill_combo(*unit_, QStringLiteral("select name from zl_h_jldw")); }

void GoodsUnitsPage::Action_hj_showExecute() {
    grid_->setDataset(&unit_rows());
    // The inner join supplies the unit's name as hjname; a row whose hjid has no match in
    // zl_h_jldw does not appear.
    unit_rows().open(QStringLiteral("select HJ.*,J.name hjname from zl_h_jldw J,zl_hp_hj HJ "
                                    "where HJ.hjid=J.autoid and HJ.hid=? order by HJ.autoid"),
                     {goodsId_});
    setEditing(false);
}

// Adding and saving exclude each other: once the controls are open, the add button stays off until
// the next reload. The delete button is left alone, as it acts on the grid's current row and not
// on the controls.
void GoodsUnitsPage::setEditing(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{unit_, ratio_, enabled_, purchaseDefault_, salesDefault_,
                                                      stockDefault_, mode_, saveButton_})
        w->setEnabled(on);
    addButton_->setEnabled(!on);
}

void GoodsUnitsPage::DBGridEh1CellClick() {
    if (!unit_rows().isOpen() || unit_rows().isEmpty()) return;
    // findText gives -1 for a name missing from the list, which clears the box instead of leaving
    // the previous row's unit showing.
    unit_->setCurrentIndex(unit_->findText(unit_rows().field("hjname").asString()));
    ratio_->setText(unit_rows().field("bv").asString());
    enabled_->setChecked(unit_rows().field("bit_en").asBool());
    purchaseDefault_->setChecked(unit_rows().field("bit_cg").asBool());
    salesDefault_->setChecked(unit_rows().field("bit_xs").asBool());
    stockDefault_->setChecked(unit_rows().field("bit_kc").asBool());
    mode_->setCurrentIndex(mode_->findText(unit_rows().field("kind").asString()));
    setEditing(true);
}

// refuse_with throws, so nothing below it runs for goodsId_ 0. A new unit starts with ratio 1 and
// all four boxes ticked, while unit and mode are cleared so that they have to be chosen before
// Button3Click accepts the save.
void GoodsUnitsPage::Button1Click() {
    if (goodsId_ == 0) refuse_with(kSaveGoodsFirst);
    setEditing(true);
    ratio_->setText(QStringLiteral("1"));
    for (QCheckBox* box : {enabled_, purchaseDefault_, salesDefault_, stockDefault_}) box->setChecked(true);
    unit_->setCurrentIndex(-1);
    mode_->setCurrentIndex(-1);
    addButton_->setEnabled(false);
}

void GoodsUnitsPage::Button3Click() {
    if (goodsId_ == 0) refuse_with(kSaveGoodsFirst);
    if (ratio_->text().trimmed().isEmpty()) refuse_with(QStringLiteral("比率不能为空,请选择！"));
    // The box holds only names, so the autoid the procedure takes is looked up here; an empty
    // result refuses the save.
    const QString unitId = tl::shell::query_value(QStringLiteral("select autoid as zhi from zl_h_jldw where name=?"),
                                                  {unit_->currentText()});
    if (unitId.isEmpty()) refuse_with(QStringLiteral("计量单位不能为空,请选择！"));
    if (mode_->currentText().isEmpty()) refuse_with(QStringLiteral("模式不能为空,请选择！"));
    tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("zl_hp_hj_save"),
                 {goodsId_, unitId, ratio_->text().trimmed(), purchaseDefault_->isChecked(), salesDefault_->isChecked(),
                  stockDefault_->isChecked(), mode_->currentText()});
    tl::ui::show_message(QStringLiteral("多计量单位保存成功！"));
    Action_hj_showExecute();
}

void GoodsUnitsPage::Button2Click() {
    if (!unit_rows().isOpen() || unit_rows().isEmpty()) return;
    const QString question = "真的要删除:" + unit_rows().field("hjname").asString() + " 吗?";
    if (tl::ui::ask_yes_no(question))
        tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("zl_hp_hj_del"),
                     {unit_rows().field("autoid").asLargeInt(), unit_rows().field("hid").asLargeInt()});
    // Runs after a declined question too, and so also closes an edit that was open.
    Action_hj_showExecute();
}

}  // namespace tl::masterdata
