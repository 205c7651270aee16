/*
 * Shows the row on which the batch-cost list stands and sends a new cost for it, or for every
 * listed row, to a stored procedure. The dialog keeps no rows of its own: rows_ refers to the
 * dataset of the module DM_JXC_KC, and its currentChanged signal refills the read-only fields.
 * Both saves take the same path: the right, the typed price, then changeCurrentRow on the main
 * connection.
 */
#include "reports/batch_cost_dialog.h"

#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/ui/messages.h"
#include "reportengine/sql_literal.h"
#include "shell/class_pub.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/exec_and_report.h"
#include "shell/rights.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace tl::reports {

namespace {

tl::db::Connection& conn() { return *tl::shell::DM->adoc_main; }

}  // namespace

Tfrm_pici_tiaojia_mx::Tfrm_pici_tiaojia_mx(QWidget* owner)
    : EditorDialog(owner, QStringLiteral("frm_pici_tiaojia_mx"), QStringLiteral("调价管理")),
      rows_(tl::shell::module_dataset(QStringLiteral("DM_JXC_KC"), QStringLiteral("adoq_pici_tiaojia"))) {
    // The order of this table gives the object names: the counter is raised before use, so 业务类型 is
    // DBEdit1 and 含税进价 is DBEdit14. h_pici_dj is shown twice on purpose of the table, as DBEdit10
    // and DBEdit12; a pair put in between renumbers all those after it.
    const std::pair<const char*, const char*> fields[] = {
        {"业务类型：", "rep"},    {"客户/供应商：", "k_name"}, {"单号：", "dh"},       {"日期：", "rq"},
        {"货品编码：", "h_code"}, {"货品名称：", "h_name"},    {"货品型号：", "h_xh"}, {"数量：", "h_sl"},
        {"单价：", "h_dj"},       {"批次进价：", "h_pici_dj"}, {"金额：", "h_je"},     {"成本进价：", "h_pici_dj"},
        {"税率：", "t_lv"},       {"含税进价：", "t_dj"},
    };
    int i = 0;
    for (const auto& [label, field] : fields)
        addShownField(QString::fromUtf8(label), QString::fromLatin1(field), "DBEdit" + QString::number(++i));
    price_ =
        addField(QStringLiteral("新成本进价："), new QLineEdit(QStringLiteral("0")), QStringLiteral("Edit_h_pici_dj"));
    addButton(QStringLiteral("上一条"), QStringLiteral("BitBtn3"), [this] { BitBtn3Click(); });
    next_ = addButton(QStringLiteral("下一条"), QStringLiteral("BitBtn4"), [this] { BitBtn4Click(); });
    QPushButton* save = addButton(QStringLiteral("保存"), QStringLiteral("BitBtn1"), [this] { BitBtn1Click(); });
    addButton(QStringLiteral("批量保存"), QStringLiteral("BitBtn5"), [this] { BitBtn5Click(); });
    addCancelButton(QStringLiteral("退出"), QStringLiteral("BitBtn2"));
    // Enter in 新成本进价 moves on to 保存, whose Enter then saves.
    setTabOrder(price_, save);
    // The signal tells only of later moves, so the row already current is loaded by hand first.
    shown_.load(rows_);
    connect(&rows_, &tl::db::Dataset::currentChanged, this, [this] { shown_.load(rows_); });
    price_->setFocus();
}

void Tfrm_pici_tiaojia_mx::addShownField(const QString& label, const QString& field, const QString& objectName) {
    auto* edit = addField(label, new QLineEdit, objectName);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    shown_.bind(field, edit);
}

// Hands back the text that SqlLiteral::number makes of the input, not the raw input. When there is
// none, the throw after the message ends the calling action, so neither save reaches its procedure
// call.
QString Tfrm_pici_tiaojia_mx::newPrice(const QString& message, bool errorBox) {
    if (const std::optional<QString> price = tl::reportengine::SqlLiteral::number(price_->text())) return *price;
    if (errorBox) tl::ui::show_message(message, tl::ui::kTitleTip, tl::ui::Icon::Error, this);
    else tl::ui::show_message(message, QCoreApplication::applicationName(), tl::ui::Icon::None, this);
    throw tl::shell::AbortAction{};
}

// The current row's number, line and table go to the procedure with the price; without a
// row the procedure finds no line and refuses.
void Tfrm_pici_tiaojia_mx::changeCurrentRow(const QString& price) {
    const bool row = rows_.isOpen() && rows_.recNo() >= 0;
    // Each argument is read from the row current at the moment of the call, which lets 批量保存 use
    // this method for row after row.
    const auto value = [&](const char* field) { return row ? rows_.field(field).value() : QVariant(); };
    tl::db::call(conn(), QStringLiteral("pici_tiaojia_pro"), {value("dh"), value("mxid"), price, value("table1")});
}

// A change of stored costs is a change of what its menu item's window keeps: the 修改 right,
// whoever opened the dialog.
void Tfrm_pici_tiaojia_mx::BitBtn1Click() {
    tl::shell::require(tl::shell::Right::Edit);
    const QString price = newPrice(QStringLiteral("新成本进价格式不正确,正确格式为0.00"), false);
    tl::shell::confirm_and_exec([&] { changeCurrentRow(price); });
    next_->setFocus();
}

void Tfrm_pici_tiaojia_mx::BitBtn5Click() {
    tl::shell::require(tl::shell::Right::Edit);
    // Read once before the transaction: every row gets the same price, and a wrong entry ends the
    // action before any row is changed.
    const QString price = newPrice(QStringLiteral("新成本进价格式应为数值！"), true);
    // Every listed row or none: a row that fails leaves the rows before it as they were.
    tl::shell::exec_and_report(
        [&] {
            tl::db::in_transaction(conn(), [&] {
                if (rows_.isOpen()) rows_.forEachRow([&] { changeCurrentRow(price); });
            });
        },
        tl::ui::Icon::Information);
}

void Tfrm_pici_tiaojia_mx::BitBtn3Click() {
    if (rows_.isOpen()) rows_.prior();
}

void Tfrm_pici_tiaojia_mx::BitBtn4Click() {
    if (rows_.isOpen()) rows_.next();
}

}  // namespace tl::reports
