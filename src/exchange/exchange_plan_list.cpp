/*
 * Builds the search window for exchange plans and turns its filters into one query with bound
 * values. The first show sets both days to today and runs the search; the search command runs it
 * again with whatever the filters then hold. The rows land in the shared dataset
 * adoq_h_huan_set_select, and opening a row takes the plan number from there and hands it to the
 * plan window.
 */
#include "exchange/exchange_plan_list.h"

#include "docservices/column_layout_dialog.h"
#include "exchange/day_picker.h"
#include "exchange/exchange_datasets.h"
#include "exchange/exchange_plan_window.h"
#include "platform/db/dataset.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/xlsx/grid_export.h"
#include "shell/contexts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tl::exchange {

QPointer<Tfrm_h_huan_set_select> frm_h_huan_set_select;

Tfrm_h_huan_set_select::Tfrm_h_huan_set_select(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_h_huan_set_select"), QStringLiteral("单据查询"), {820, 480}) {
    actions()->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    actions()->add("Action_chong", tl::ui::lettered(QStringLiteral("重置")), [this] { Action_chongExecute(); });
    actions()->add("Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid()}); });
    actions()->add("tb_set", QStringLiteral("列设置"),
                   [this] { tl::docservices::open_column_layout_dialog("Tfrm_h_huan_set_select_set", this); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    // onRowDoubleClicked below refers to this command by name, so the two names must change
    // together.
    actions()->addHidden("Action_ok", QStringLiteral("查看单据"), [this] { Action_okExecute(); });
    actions()->addHidden("N5", QStringLiteral("保存列宽"), [this] { saveColumnWidths(); });
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"));
    from_ = panel->add(QStringLiteral("起始日期："), day_picker(), "dtp_begrq");
    to_ = panel->add(QStringLiteral("终止日期："), day_picker(), "dtp_endrq");
    number_ = panel->add(QStringLiteral("单号："), new QLineEdit, "Edit_dh");
    nameOrSummary_ = panel->add(QStringLiteral("名称/摘要："), new QLineEdit, "Edit_name");
    approved_ = panel->add(QStringLiteral("审核："), new QComboBox, "combox_bit_en");
    // The empty first entry means no filter on approval; Action_chongExecute goes back to it by
    // index 0.
    approved_->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    addAboveGrid(panel);
    setColumns({{"dh", QStringLiteral("单号"), 120},
                {"name", QStringLiteral("换购名称"), 140},
                {"rq", QStringLiteral("录入日期"), 130},
                {"begrq", QStringLiteral("开始日期"), 130},
                {"endrq", QStringLiteral("终止日期"), 130},
                {"zhaiyao", QStringLiteral("摘要"), 140},
                {"bit_en", QStringLiteral("审核"), 40},
                {"state", QStringLiteral("状态"), 60},
                {"wd", QStringLiteral("网点"), 80},
                {"username", QStringLiteral("制单人"), 70},
                {"shname", QStringLiteral("审核人"), 70}});
    setStriped(true);
    setTitleSort(true);
    setLayoutFile(QStringLiteral("h_huan_set_select.ini"));
    onRowDoubleClicked(QStringLiteral("Action_ok"));
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
}

void Tfrm_h_huan_set_select::Action_showExecute() {
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    Action_selectExecute();
}

// Every outlet's plans; each filled filter narrows the list, its text bound as typed.
void Tfrm_h_huan_set_select::Action_selectExecute() {
    // The names are left-joined, so a plan without an approver, or whose outlet or maker row is
    // gone, is still listed with those columns empty.
    QString sql =
        "select ZH.dh,ZH.name,ZH.rq,ZH.begrq,ZH.endrq,ZH.zhaiyao,ZH.bit_en,ZH.state,W.name wd,U.username,"
        "SH.username shname from h_huan_set_zhu ZH left join csys_wd W on ZH.wid=W.autoid"
        " left join csys_user U on ZH.uid=U.autoid left outer join csys_user SH on ZH.shid=SH.autoid"
        " where ZH.rq>=? and ZH.rq<=?";
    // The bounds cover whole days: the same day in both boxes finds plans from 00:00:00 to
    // 23:59:59 of that day. The placeholders are positional, so each condition below must add its
    // values in the order it joins the text.
    QVariantList params = {from_->date().toString("yyyy-MM-dd 00:00:00"), to_->date().toString("yyyy-MM-dd 23:59:59")};
    if (!number_->text().isEmpty()) {
        // The text may stand anywhere in the number; a typed % or _ acts as a wildcard, because
        // LIKE reads it from the bound value.
        sql += " and ZH.dh like ?";
        params << "%" + number_->text() + "%";
    }
    if (!nameOrSummary_->text().isEmpty()) {
        // One text is bound twice, once for each placeholder; the parentheses keep the "or" from
        // loosening the conditions before it.
        sql += " and (ZH.zhaiyao like ? or ZH.name like ?)";
        params << "%" + nameOrSummary_->text() + "%"
               << "%" + nameOrSummary_->text() + "%";
    }
    if (!approved_->currentText().isEmpty()) {
        sql += " and ZH.bit_en=?";
        // The box is not editable, so the text here is 是 or 否; a plan whose bit_en is null matches
        // neither.
        params << (approved_->currentText() == QLatin1String("是") ? 1 : 0);
    }
    showRows(exchange_dataset("adoq_h_huan_set_select"), sql + " order by ZH.dh", params);
}

void Tfrm_h_huan_set_select::Action_chongExecute() {
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    number_->clear();
    approved_->setCurrentIndex(0);
}

// Hands the current row's number to the plan window, then closes. With an empty list, or once the
// plan window is destroyed and its QPointer is null, it does nothing and the list stays open.
void Tfrm_h_huan_set_select::Action_okExecute() {
    tl::db::Dataset& rows = exchange_dataset("adoq_h_huan_set_select");
    if (rows.isEmpty() || !frm_h_huan_set) return;
    frm_h_huan_set->showPlan(rows.field("dh").asString());
    close();
}

}  // namespace tl::exchange
