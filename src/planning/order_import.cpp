/*
 * Lets the operator find a sales order and hand one of its products to the open task editor.
 * Control runs in three steps: Action_selectExecute lists the orders that fit the filters,
 * Action_mx_selectExecute opens the lines of the current order, and Action_okExecute passes the
 * chosen line's product on and closes the window. The steps work on two datasets of the production
 * data module, and the second grid is bound to one of them, so its current row is the choice that
 * the last step reads.
 */
#include "planning/order_import.h"

#include "planning/materials.h"
#include "planning/plan_controls.h"
#include "planning/task_editor.h"
#include "platform/db/dataset.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/forms.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/xlsx/grid_export.h"
#include "shell/data_modules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tl::planning {

QPointer<Tfrm_jxc_scrw_dddh> frm_jxc_scrw_dddh;

namespace {

QLineEdit* hinted(const char* hint) {
    auto* box = new QLineEdit;
    box->setPlaceholderText(QString::fromUtf8(hint));
    return box;
}

}  // namespace

Tfrm_jxc_scrw_dddh::Tfrm_jxc_scrw_dddh(QWidget* owner)
    : ListWindow(owner, QStringLiteral("frm_jxc_scrw_dddh"), QStringLiteral("引入销售订单"), {980, 620}) {
    // The lines dataset comes from the data module and not from this window, so it may still be
    // open from an earlier use. Closing it here keeps Action_okExecute from taking a line of an
    // order that was not chosen in this window.
    tl::ui::on_first_show(this, [this] {
        from_->setDate(QDate::currentDate());
        to_->setDate(QDate::currentDate());
        shengchan("adoq_jxc_scrw_dddhmx").close();
        Action_selectExecute();
    });
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_select", "Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    // Resetting only changes the boxes; the listed orders stay until the query is run again.
    bar->addButton("tb_add", "Action_chong", tl::ui::lettered(QStringLiteral("重置")), [this] {
        from_->setDate(QDate::currentDate());
        to_->setDate(QDate::currentDate());
        for (QLineEdit* box : {number_, contact_, goods_, people_, memo_}) box->clear();
        customer_->setCurrentText({});
    });
    bar->addButton("tb_ok", "Action_ok", QStringLiteral("确定[&O]"), [this] { Action_okExecute(); });
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid()}); });
    // The hidden action gives the double click on an order a name to run, set by
    // onRowDoubleClicked below.
    bar->addHidden("Action_mx_select", QStringLiteral("订单明细"), [this] { Action_mx_selectExecute(); });
    bar->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });

    auto* filters = new tl::ui::FilterPanel(QStringLiteral("过滤条件"));
    from_ = filters->add(QStringLiteral("起始日期："), date_picker(), QStringLiteral("dtp_begrq"));
    to_ = filters->add(QStringLiteral("终止日期："), date_picker(), QStringLiteral("dtp_endrq"));
    number_ = filters->add(QStringLiteral("单据编号："), new QLineEdit, QStringLiteral("Edit_dh"));
    customer_ = filters->add(QStringLiteral("客户名称："), new QComboBox, QStringLiteral("combox_kid"));
    customer_->setEditable(true);
    contact_ = filters->add(QStringLiteral(" 联系信息："), hinted("联系人、电话、交货地址   此处录入 "),
                            QStringLiteral("Edit_lx_info"));
    goods_ = filters->add(QStringLiteral("货品信息："), hinted("货品编码、名称、型号等  在此录入"),
                          QStringLiteral("Edit_hp_info"));
    people_ = filters->add(QStringLiteral("人员信息："), hinted("制单人、审核人、部门、办理人员、仓库   在此录入"),
                           QStringLiteral("Edit_ry_info"));
    memo_ = filters->add(QStringLiteral("备注摘要："), hinted("备注、摘要  在此录入"), QStringLiteral("Edit_zy_info"));
    addAboveGrid(filters);
    setLayoutFile(QStringLiteral("jxc_xs_yd_select.ini"));
    setStriped(true);
    setTitleSort(true);
    onRowDoubleClicked(QStringLiteral("Action_mx_select"));

    lines_ = new tl::ui::DataGrid;
    lines_->setObjectName(QStringLiteral("DBGridEh2"));
    lines_->setTitleSort(true);
    lines_->setStriping(tl::ui::Striping::CellColour);
    lines_->setDataset(&shengchan("adoq_jxc_scrw_dddhmx"));
    connect(lines_, &QAbstractItemView::doubleClicked, this, [this] { actions()->run(QStringLiteral("Action_ok")); });
    addToBody(lines_, 1);
}

// The orders of every outlet, approved or not, with the filters' conditions.
void Tfrm_jxc_scrw_dddh::Action_selectExecute() {
    // The tables M, H, BM, Y and C are joined only so that the filters can test their columns. An
    // order with three lines comes out of the join three times with equal header values, and
    // distinct folds these into one row. The outer joins keep orders that have no lines or no
    // approver.
    QString sql = QStringLiteral(
        "select distinct ZH.dh,ZH.rq,K.caption k_name,ZH.lxr,ZH.tel,ZH.jh_dz,ZH.jh_rq,ZH.h_je,ZH.t_je,ZH.zk_je,"
        "ZH.ys_je,W.name wd,U.username,SH.username shname,ZH.shrq,ZH.zhaiyao from jxc_xs_yd_zhu ZH"
        " LEFT OUTER JOIN jxc_xs_yd_mx M ON ZH.dh=M.dh LEFT OUTER JOIN zl_hp H ON M.hid=H.autoid"
        " INNER JOIN zl_qy_kehu K ON ZH.kid=K.autoid INNER JOIN csys_wd W ON ZH.wid=W.autoid"
        " LEFT OUTER JOIN zl_bumen BM ON M.bmid=BM.autoid LEFT OUTER JOIN zl_yg Y ON M.sellid=Y.autoid"
        " LEFT OUTER JOIN zl_ck C ON M.ckid=C.autoid INNER JOIN csys_user U ON ZH.uid=U.autoid"
        " LEFT OUTER JOIN csys_user SH ON ZH.shid=SH.autoid where ZH.rq>=? and ZH.rq<=?");
    // Both ends carry a time, so an order entered at 15:30 on the last day is still inside the
    // range.
    QVariantList params = {from_->date().toString(QStringLiteral("yyyy-MM-dd 00:00:00")),
                           to_->date().toString(QStringLiteral("yyyy-MM-dd 23:59:59"))};
    // The two dates fill the first two placeholders. Each call then adds its conditions and its
    // parameters together, so the calls may change places, but a condition must not be added
    // without its values.
    add_like(sql, params, number_->text(), {"ZH.dh"});
    add_like(sql, params, customer_->currentText(), {"K.caption"});
    add_like(sql, params, contact_->text(), {"ZH.lxr", "ZH.tel", "ZH.jh_dz"});
    add_like(sql, params, goods_->text(), {"H.h_code", "H.h_name", "H.h_xh", "H.h_tm", "H.h_pym", "H.h_color"});
    add_like(sql, params, people_->text(), {"BM.name", "U.username", "SH.username", "Y.y_name", "C.name"});
    add_like(sql, params, memo_->text(), {"ZH.zhaiyao", "M.h_memo"});
    // The sort is appended last because each filter extends the where clause. Counted from 0,
    // columns 7 to 10 of the select are h_je, t_je, zk_je and ys_je, the ones summed below; a
    // column added before them shifts these numbers.
    showRows(shengchan("adoq_jxc_scrw_dddhzhu"), sql + " order by ZH.dh", params);
    // the grid's columns are the rows' own: the sums go under them once they are shown
    setTotals({7, 8, 9, 10});
}

void Tfrm_jxc_scrw_dddh::Action_mx_selectExecute() {
    tl::db::Dataset& orders = *grid()->dataset();
    if (orders.recNo() < 0) return;
    // M.dh repeats the same number on each line because Action_okExecute reads it from there. The
    // inner joins leave out a line that lacks a match in one of the joined tables.
    shengchan("adoq_jxc_scrw_dddhmx")
        .open(QStringLiteral(
                  "select H.h_code,H.h_name,H.h_xh,J.name jy_h_jldw,M.jy_h_bv,M.jy_h_sl,M.jy_h_dj,HK.name hk_name,"
                  "C.name ck_name,M.h_sl,M.h_dj,M.zk_bl,M.zk_dj,M.zk_je,M.h_je,M.T_lv,M.t_dj,M.t_je,M.HT_je,M.bit_zp,"
                  "M.h_pihao,M.h_memo,M.dh from jxc_xs_yd_mx M INNER JOIN zl_hp H ON M.hid=H.autoid"
                  " INNER JOIN zl_h_jldw J ON M.jy_hjid=J.autoid INNER JOIN zl_hk HK ON M.hkid=HK.autoid"
                  " INNER JOIN zl_ck C ON M.ckid=C.autoid INNER JOIN zl_bumen BM ON M.bmid=BM.autoid"
                  " INNER JOIN zl_yg Y ON M.sellid=Y.autoid where M.dh=? order by M.autoid"),
              {orders.field("dh").asString()});
    tl::ui::apply_grid_layout(*lines_, tl::ui::layout_path(QStringLiteral("jxc_xs_yd.ini")));
}

// The product of the chosen line planned at 1, with the components of every BOM of it,
// each planned at 1: the operator sets the quantities. The lines the task had stay; the
// window closes. Nothing happens before an order's lines are shown or without an open task
// editor.
void Tfrm_jxc_scrw_dddh::Action_okExecute() {
    tl::db::Dataset& lines = shengchan("adoq_jxc_scrw_dddhmx");
    if (!lines.isOpen() || lines.recNo() < 0 || !frm_jxc_scrw_mx) return;
    const QString code = lines.field("h_code").asString();
    QVector<Material> materials;
    for (const QString& component : components_of_every_bom(code)) materials.append({component, 1});
    frm_jxc_scrw_mx->takeProduct(code, 1, materials, lines.field("dh").asString());
    close();
    tl::ui::show_form_once(frm_jxc_scrw_mx, nullptr);  // the task it went into, in front
}

}  // namespace tl::planning
