/*
 * Edits one POS hand-over: an outlet in the header and account, method and amount lines in a batch
 * dataset. The base window drives the work and calls the overrides here to build fields, show a
 * stored document, check it and write it. Lines hold names, not ids: checkBeforeSave() requires
 * that each name is enabled, and write() turns it into an id. Edits stay on the client until
 * write() replaces the stored lines, after which showLines() reads them back.
 */
#include "pos/handover_window.h"

#include "docservices/column_layout_dialog.h"
#include "docservices/column_layout_registry.h"
#include "money/money_form.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QComboBox>

namespace tl::pos {

QPointer<Tfrm_pos_jk_zhu> frm_pos_jk_zhu;

namespace {

using tl::shell::DM;

// The position of "je" in setColumns(), counted from 0. showFields() likewise uses 0 for the
// account and 1 for the method, so reordering columns affects all three.
constexpr int kAmountColumn = 2;

const tl::money::MoneyDocumentKind& handover_kind() {
    static const tl::money::MoneyDocumentKind kind{
        "pos_jk", "PJ", QStringLiteral("POS交款管理"), "DM_POS", "adoq_pos_jk_zhu", QStringLiteral("pos交款管理.frf")};
    return kind;
}

const QString kAccounts = QStringLiteral("select name as zhi from zl_zhanghu where bit_en=1 ");
const QString kMethods = QStringLiteral("select name as zhi from zl_fangshi where bit_en=1 ");
const QString kLayoutFile = QStringLiteral("pos_jk.ini");

// Whether an enabled row of `table` is named exactly `name`.
bool enabled_name(const char* table, const QString& name) {
    // A table name cannot be a bound parameter, so it is put into the text and must come from a
    // literal; the name the operator typed is bound.
    return tl::shell::query_value(
               QStringLiteral("select count(1) as zhi from %1 where bit_en=1 and name=?").arg(QLatin1String(table)),
               {name})
               .toInt() > 0;
}

// A result that is empty converts to 0, which handingOutlet()'s caller takes as no such row.
qint64 enabled_id(const char* table, const QString& name) {
    return tl::shell::query_value(
               QStringLiteral("select autoid as zhi from %1 where bit_en=1 and name=?").arg(QLatin1String(table)),
               {name})
        .toLongLong();
}

}  // namespace

Tfrm_pos_jk_zhu::Tfrm_pos_jk_zhu(QWidget* owner)
    : MoneyDocumentWindow(owner, handover_kind(), {860, 560}),
      lines_(tl::shell::module_dataset(QStringLiteral("DM_POS"), QStringLiteral("adoq_pos_jk_mx"))) {
    grid_ = new tl::ui::DataGrid;
    grid_->setObjectName(QStringLiteral("dbgrideh1"));
    grid_->setColumns({{"zhname", QStringLiteral("账户名称"), 160},
                       {"fsname", QStringLiteral("结算方式"), 140},
                       {"je", QStringLiteral("金额"), 100},
                       {"memo", QStringLiteral("备注"), 240}});
    grid_->setTotals({kAmountColumn});
    grid_->setStriping(tl::shell::sys_bit_2 ? tl::ui::Striping::CellColour : tl::ui::Striping::None);
    grid_->setEnterMovesColumn(true);
    grid_->setTitleSort(true);
    grid_->setDataset(&lines_);
    build(grid_);
    // outlet_ is null until buildFields() has run, so this must stay after build().
    enterLinesFrom(outlet_, *grid_, lines_);
    saveOnEnter(summary_);
}

void Tfrm_pos_jk_zhu::buildFields(tl::money::FormGrid& form) {
    outlet_ = form.add(QStringLiteral("网点名称："), tl::money::editable_combo(), "combox_jwid");
}

void Tfrm_pos_jk_zhu::addActions() {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid_}); });
    bar->addButton("tb_addrow", "Action_rowadd", QStringLiteral("增加行"), [this] { Action_rowaddExecute(); });
    bar->addButton("tb_delrow", "Action_rowdel", QStringLiteral("删除行"), [this] { Action_rowdelExecute(); });
    bar->addButton("tb_set", "Action_col_set", QStringLiteral("列设置"),
                   [this] { tl::docservices::open_column_layout_dialog(QStringLiteral("Tfrm_pos_jk_set"), this); });
}

void Tfrm_pos_jk_zhu::applyKindRights() {
    // Lines of an approved hand-over are neither added nor removed, whatever the operator's
    // rights.
    for (const char* name : {"Action_rowadd", "Action_rowdel"}) actions()->action(name)->setEnabled(!approved());
    actions()->action("Action_excel")->setEnabled(tl::shell::granted(tl::shell::Right::Excel));
}

void Tfrm_pos_jk_zhu::showFields() {
    showLines();
    tl::shell::fill_combo(*outlet_, QStringLiteral("select name from csys_wd where bit_en=1"));
    // Leaves no outlet preselected after the list is filled, so a new hand-over cannot silently
    // take the first one; showStored() puts in a stored one.
    outlet_->setCurrentIndex(-1);
    tl::shell::fill_column_picklist(*grid_, 0, kAccounts);
    tl::shell::fill_column_picklist(*grid_, 1, kMethods);
}

void Tfrm_pos_jk_zhu::showLines() {
    // The left joins keep a line whose account or method row is gone, with an empty name. Names
    // disabled since are shown too, but checkBeforeSave() accepts only enabled ones, so such a
    // line must be picked again before saving.
    lines_.open(
        "select Z.name zhname, F.name fsname, M.je, M.memo from pos_jk_mx M left join zl_zhanghu Z on"
        " Z.autoid = M.zhid left join zl_fangshi F on F.autoid = M.fsid where M.dh = ? order by M.autoid",
        {number()});
    tl::ui::apply_grid_layout(*grid_, tl::ui::layout_path(kLayoutFile));
}

QString Tfrm_pos_jk_zhu::storedColumns() const {
    return QStringLiteral("JW.name jwd, BM.name bmname, Y.y_name sellname");
}

// The people a hand-over shows are those of its first line: every line holds the same.
QString Tfrm_pos_jk_zhu::storedJoins() const {
    return QStringLiteral(
        " left join csys_wd JW on JW.autoid = ZH.jwid left join pos_jk_mx M on M.dh = ZH.dh and M.autoid ="
        " (select min(autoid) from pos_jk_mx where dh = ZH.dh) left join zl_bumen BM on BM.autoid = M.bmid"
        " left join zl_yg Y on Y.autoid = M.sellid");
}

void Tfrm_pos_jk_zhu::showStored(const tl::db::Dataset& row) {
    outlet_->setCurrentText(row.field("jwd").asString());
    // A null department or employee leaves its box as it was.
    if (!row.field("bmname").isNull()) department_->setCurrentText(row.field("bmname").asString());
    if (!row.field("sellname").isNull()) employee_->setCurrentText(row.field("sellname").asString());
}

qint64 Tfrm_pos_jk_zhu::handingOutlet() const { return enabled_id("csys_wd", outlet_->currentText().trimmed()); }

void Tfrm_pos_jk_zhu::checkBeforeSave() {
    if (handingOutlet() == 0) refuse(QStringLiteral("交款网点为空或不正确,请重新选择"));
    checkPeople();
    if (!lines_.isOpen() || lines_.isEmpty()) refuse(QStringLiteral("请录入信息后再保存"));
    for (int row = 0; row < lines_.recordCount(); ++row) {
        // The account is judged first, so a line wrong in both is refused for its account. With a
        // good account and an empty method, the cursor moves to that line and the method is named.
        const bool account = enabled_name("zl_zhanghu", lines_.value(row, "zhname").toString());
        if (account && enabled_name("zl_fangshi", lines_.value(row, "fsname").toString())) continue;
        lines_.moveTo(row);
        refuse(account ? QStringLiteral("方式为空或不正确,请重新选择") : QStringLiteral("账户为空或不正确,请重新选择"));
    }
}

QList<std::pair<QString, QVariant>> Tfrm_pos_jk_zhu::numberKeys() const { return {{"jwid", handingOutlet()}}; }

// Replaces the stored lines with those shown and rewrites the header's outlet and summary.
void Tfrm_pos_jk_zhu::write(const QString& dh, const QString&) {
    tl::db::Connection& c = *DM->adoc_main;
    // Deleting first keeps removed lines from surviving the save. No transaction is opened here,
    // so the caller's must cover the delete and all the inserts, or a failure midway would lose
    // lines.
    tl::db::call(c, QStringLiteral("pos_jk_mx_del"), {dh});
    // The values in the loop are matched to these names by position; both lists must change
    // together.
    const tl::db::NamedCall save(QStringLiteral("pos_jk_save"),
                                 {"dh", "zhid", "fsid", "je", "bmid", "sellid", "memo", "jwid", "zhaiyao", "yw_kind"});
    // Looked up once, since it runs a query and is the same for all lines.
    const qint64 jwid = handingOutlet();
    for (int row = 0; row < lines_.recordCount(); ++row)
        save(c, {dh, enabled_id("zl_zhanghu", lines_.value(row, "zhname").toString()),
                 enabled_id("zl_fangshi", lines_.value(row, "fsname").toString()),
                 tl::db::heldNumber(lines_.value(row, "je")), departmentId(), employeeId(),
                 lines_.value(row, "memo").toString(), jwid, summary_->text(), QStringLiteral("POS交款")});
}

bool Tfrm_pos_jk_zhu::unsaved() const { return lines_.hasPendingChanges(); }

QString Tfrm_pos_jk_zhu::printSql() const {
    // One row per line, with the header repeated on each: zh_je is the document's amount, je the
    // line's. The lines are an inner join, so a hand-over without lines gives no rows.
    return QStringLiteral(
        "select ZH.dh, ZH.rq, ZH.zhaiyao, ZH.je zh_je, JW.name jwd, W.name wd, U.username, SH.username shname,"
        " ZH.shrq, BM.name bmname, Y.y_name sellname, Z.name zhname, F.name fsname, M.je, M.memo from pos_jk_zhu ZH"
        " join pos_jk_mx M on M.dh = ZH.dh left join csys_wd JW on JW.autoid = ZH.jwid left join csys_wd W on"
        " W.autoid = ZH.wid left join csys_user U on U.autoid = ZH.uid left join csys_user SH on SH.autoid = ZH.shid"
        " left join zl_bumen BM on BM.autoid = M.bmid left join zl_yg Y on Y.autoid = M.sellid left join zl_zhanghu"
        " Z on Z.autoid = M.zhid left join zl_fangshi F on F.autoid = M.fsid where ZH.dh = ? order by M.autoid");
}

void Tfrm_pos_jk_zhu::Action_rowaddExecute() {
    lines_.append();
    lines_.setValue(QStringLiteral("je"), 0);
    // Posting to this batch dataset only makes the line pending; nothing reaches the database
    // before write().
    lines_.post();
    grid_->setFocus();
    grid_->setCurrentColumn(0);
}

void Tfrm_pos_jk_zhu::Action_rowdelExecute() {
    if (lines_.isOpen() && !lines_.isEmpty()) lines_.remove();
}

void register_handover_window() {
    tl::shell::register_window("Tfrm_pos_jk_zhu", frm_pos_jk_zhu);
    // The pointer is read when the callback runs, so it finds the window open then, or null.
    tl::docservices::register_layout_owner("Tfrm_pos_jk_zhu", [] { return frm_pos_jk_zhu.data(); });
}

}  // namespace tl::pos
