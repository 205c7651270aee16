/*
 * Shows one goods item's stock by colour and size in a modal dialog. The registered opener takes
 * h_code and ck_name from the current row of the owner's grid, sets them as the dialog's targets
 * and calls Action_showExecute, which fills the labels, runs the stock procedure on DM_CC's
 * dataset and then lays out the columns. The targets must be set before that call, and DM and
 * DM_CC must exist by then.
 */
#include "sizecolour/one_item_stock.h"

#include "platform/db/dataset.h"
#include "platform/ui/action_bar.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guarded.h"
#include "platform/xlsx/grid_export.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "sizecolour/dm_cc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace tl::sizecolour {

// Set only while the dialog runs: a QPointer turns null by itself when the dialog is destroyed.
QPointer<Tfrm_jxc_cc_kcsl_one> frm_jxc_cc_kcsl_one;

namespace {

// Fields from this index on get a sum footer, however many the procedure returns.
constexpr int kFirstSizeColumn = 6;

// A missing field and a missing current row both give an empty string, so callers need one test
// only.
QString row_text(const tl::db::Dataset& rows, const QString& field) {
    const int column = rows.fieldIndex(field);
    return column < 0 || rows.recNo() < 0 ? QString() : tl::db::valueText(rows.value(rows.recNo(), column)).trimmed();
}

}  // namespace

Tfrm_jxc_cc_kcsl_one::Tfrm_jxc_cc_kcsl_one(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frm_jxc_cc_kcsl_one"));
    setWindowTitle(QStringLiteral("颜色尺码库存"));
    resize(640, 420);
    auto* goods = new QGroupBox(QStringLiteral("货品信息"), this);
    goods->setObjectName(QStringLiteral("GroupBox1"));
    auto* fields = new QGridLayout(goods);
    const QVector<std::pair<QString, QString>> labels{
        {"货品编码：", "lb_h_code"}, {"货品名称：", "lb_h_name"}, {"型号：", "lb_h_xh"}, {"品牌：", "lb_h_pp"}};
    for (int i = 0; i < labels.size(); ++i) {
        auto* value = new QLabel(goods);
        value->setObjectName(labels[i].second);
        // Two caption and value pairs share a grid row: i = 3 puts its caption at row 1, column 2
        // and its value at column 3.
        fields->addWidget(new QLabel(labels[i].first, goods), i / 2, (i % 2) * 2);
        fields->addWidget(value, i / 2, (i % 2) * 2 + 1);
    }
    grid_ = new tl::ui::DataGrid(this);
    grid_->setObjectName(QStringLiteral("DBGridEh_kc"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    menu->addAction(QStringLiteral("导出"), this, tl::ui::guarded([this] { N1Click(); }))->setObjectName("N1");
    menu->addSeparator();
    menu->addAction(QStringLiteral("退出"), this, [this] { close(); })->setObjectName("N3");
    tl::ui::popup_on_right_click(grid_, menu);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(goods);
    layout->addWidget(grid_, 1);
}

void Tfrm_jxc_cc_kcsl_one::Action_showExecute() {
    const tl::db::ResultSet item = tl::shell::DM->adoc_main->select(
        QStringLiteral(
            "select H.h_code, H.h_name, H.h_xh, P.name from zl_hp H join zl_h_pinpai P on P.autoid = H.h_pid "
            "where H.h_code = ?"),
        {target_h_code});
    const QVariantList row = item.rows.value(0);
    int i = 0;
    // Filled by position, so these names must keep the order of the select's columns.
    for (const char* name : {"lb_h_code", "lb_h_name", "lb_h_xh", "lb_h_pp"})
        findChild<QLabel*>(name)->setText(tl::db::valueText(row.value(i++)));
    tl::db::Dataset& stock = *DM_CC->adoq_jxc_cc_kcsl_one;
    // The dataset belongs to the module and outlives the dialog, so it may still be open from an
    // earlier showing.
    stock.close();
    stock.openProcedure(QStringLiteral("jxc_cc_kcsl_one"), {target_h_code, QString(), target_ck_name});
    grid_->setDataset(&stock);
    // Has to follow the open, because the columns are made from the fields it returned.
    Action_col_showExecute();
}

void Tfrm_jxc_cc_kcsl_one::Action_col_showExecute() {
    const tl::db::Dataset& stock = *grid_->dataset();
    QVector<tl::ui::GridColumn> columns;
    const QHash<int, QString> titles{
        {2, QStringLiteral("仓库")}, {3, QStringLiteral("属性")}, {4, QStringLiteral("颜色")}};
    for (int i = 0; i < stock.fieldCount(); ++i) {
        tl::ui::GridColumn c;
        c.fieldName = stock.fieldName(i);
        // Titles go by field position; a field without one here is headed by its own name.
        c.title = titles.value(i, c.fieldName);
        c.visible = i != 0 && i != 1 && i != 5;
        if (i == 2) c.footer = {tl::ui::FooterKind::Text, QStringLiteral("合计")};
        if (i >= kFirstSizeColumn) c.footer = {tl::ui::FooterKind::Sum, {}};
        columns << c;
    }
    grid_->setColumns(columns);
}

void Tfrm_jxc_cc_kcsl_one::N1Click() { tl::xlsx::export_grids_eh_to_excel({grid_}); }

void register_one_item_stock() {
    tl::shell::register_window(QStringLiteral("Tfrm_jxc_cc_kcsl_one"), [](QWidget* owner) -> QWidget* {
        // The stock reports keep to the plain quantities unless goods are kept by size and
        // colour; the size-colour stock report is about them whatever the setting.
        if (!owner) return nullptr;
        if (!tl::shell::sys_bit_fz && owner->objectName() != QLatin1String("frm_jxc_cc_kcsl_rep")) return nullptr;
        const auto* grid = owner->findChild<tl::ui::DataGrid*>(QStringLiteral("DBGridEh1"));
        if (!grid || !grid->dataset() || !grid->dataset()->isOpen()) return nullptr;
        const QString code = row_text(*grid->dataset(), QStringLiteral("h_code"));
        // Without a goods code there is nothing to look up, so no dialog appears.
        if (code.isEmpty()) return nullptr;
        Tfrm_jxc_cc_kcsl_one dialog(owner);
        frm_jxc_cc_kcsl_one = &dialog;
        dialog.target_h_code = code;
        // A list without a ck_name field passes an empty string on to the procedure.
        dialog.target_ck_name = row_text(*grid->dataset(), QStringLiteral("ck_name"));
        dialog.Action_showExecute();
        // Blocks until the operator closes the dialog, which is then destroyed on return; hence
        // the null result.
        dialog.exec();
        return nullptr;
    });
}

}  // namespace tl::sizecolour
