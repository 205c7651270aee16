#include "money/other_money_window.h"

#include "docengine/goods_popups.h"
#include "docservices/column_layout_dialog.h"
#include "docservices/column_layout_registry.h"
#include "money/money_form.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "platform/xlsx/grid_export.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/window_openers.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tl::money {

QPointer<Tfrm_a_qtsr_zhu> frm_a_qtsr_zhu;
QPointer<Tfrm_a_fykz_zhu> frm_a_fykz_zhu;
QPointer<Tfrm_a_qtkx_zhu> frm_a_qtkx_zhu;

namespace {

using tl::shell::DM;

constexpr int kCodeColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kAmountColumn = 2;

bool is_enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

tl::docengine::PopupLook kind_look() {
    return {QStringLiteral("Panel_tishi"),
            QStringLiteral("DBGridEh_tishi"),
            {{"kind_code", QStringLiteral("编码"), 109}, {"kind_name", QStringLiteral("名称"), 263}},
            {510, 200}};
}

}  // namespace

OtherMoneyWindow::OtherMoneyWindow(QWidget* owner, const OtherMoneyKind& kind)
    : MoneyDocumentWindow(owner, kind, {900, 560}),
      other_(kind),
      lines_(tl::shell::module_dataset(kind.module, kind.linesQuery())) {
    build(buildLines());
    saveOnEnter(summary_);
}

void OtherMoneyWindow::addActions() {
    tl::ui::ActionBar* bar = actions();
    bar->addButton("tb_excel", "Action_excel", QStringLiteral("导出[&E]"),
                   [this] { tl::xlsx::export_grids_eh_to_excel({grid_}); });
    bar->addButton("tb_addrow", "Action_rowadd", QStringLiteral("增加行"), [this] { Action_rowaddExecute(); });
    bar->addButton("tb_delrow", "Action_rowdel", QStringLiteral("删除行"), [this] { Action_rowdelExecute(); });
    if (!other_.layoutDialog.isEmpty())
        bar->addButton("tb_set", "Action_col_set", QStringLiteral("列设置"),
                       [this] { tl::docservices::open_column_layout_dialog(other_.layoutDialog, this); });
}

void OtherMoneyWindow::buildFields(FormGrid& form) {
    if (other_.customer) customer_ = form.add(QStringLiteral("客户名称："), editable_combo(), "combox_kid");
    account_ = form.add(QStringLiteral("账户名称："), editable_combo(), "combox_zhid");
    method_ = form.add(QStringLiteral("结算方式："), editable_combo(), "combox_fsid");
    invoice_ = form.add(QStringLiteral("发票号码："), new QLineEdit, "edit_fp_no");
}

QWidget* OtherMoneyWindow::buildLines() {
    grid_ = new tl::ui::DataGrid;
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    QVector<tl::ui::GridColumn> columns = {{"kind_code", QStringLiteral("编码"), 100},
                                           {"kind_name", QStringLiteral("名称"), 180},
                                           {"je", QStringLiteral("金额"), 100},
                                           {"memo", QStringLiteral("备注"), 200}};
    columns[kNameColumn].readOnly = true;
    for (const QString& flag : other_.flags) {
        tl::ui::GridColumn c{flag, flag == u"bit_zh" ? QStringLiteral("影响账户") : QStringLiteral("影响利润"), 70};
        c.checkBox = true;
        columns << c;
    }
    grid_->setColumns(columns);
    grid_->setTotals({kAmountColumn});
    grid_->setStriping(tl::shell::sys_bit_2 ? tl::ui::Striping::CellColour : tl::ui::Striping::None);
    grid_->setEnterMovesColumn(true);
    grid_->setDataset(&lines_);
    connect(grid_, &QAbstractItemView::doubleClicked, this,
            [this] { tl::ui::run_guarded([this] { Action_zl_kind_tishiExecute(); }); });
    kinds_ = new tl::docengine::GoodsPopup(kind_look(), *DM->adoq_zl_kind_tishi, this);
    kinds_->onPick = [this] { Action_zl_kind_fillExecute(); };
    kinds_->onEscape = [this] {
        grid_->setFocus();
        grid_->setCurrentColumn(kNameColumn);
    };
    return grid_;
}

void OtherMoneyWindow::showFields() {
    using tl::shell::fill_combo;
    kinds_->hide();
    showLines();
    if (customer_) fill_combo(*customer_, QStringLiteral("select caption as name from zl_qy_kehu where bit_en=1"));
    fill_combo(*account_, QStringLiteral("select name as name from zl_zhanghu where bit_en=1"));
    fill_combo(*method_, QStringLiteral("select name as name from zl_fangshi where bit_en=1"));
    invoice_->clear();
    summary_->clear();
}

// The stored lines; a line whose kind was deleted since keeps its kindid and is shown
// without code and name.
void OtherMoneyWindow::showLines() {
    QString flags;
    for (const QString& flag : other_.flags) flags += ", M." + flag;
    lines_.open("select M.kindid, KD.code kind_code, KD.name kind_name, M.je, M.memo" + flags + " from " +
                    other_.lines() + " M left join " + other_.kindTable +
                    " KD on KD.autoid = M.kindid where M.dh = ? order by M.autoid",
                {number()});
    tl::ui::apply_grid_layout(*grid_, tl::ui::layout_path(other_.layoutFile()));
}

QString OtherMoneyWindow::storedColumns() const {
    return QStringLiteral("K.caption k_name, Z.name zh_name, F.name fs_name, ZH.fp_no, BM.name bmname, Y.y_name");
}

// The department and employee are those of the first line.
QString OtherMoneyWindow::storedJoins() const {
    const QString lines = other_.lines();
    return " left join " + lines + " M on M.dh = ZH.dh and M.autoid = (select min(autoid) from " + lines +
           " where dh = ZH.dh) left join zl_qy_kehu K on K.autoid = ZH.kid left join zl_zhanghu Z on Z.autoid ="
           " ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid left join zl_bumen BM on BM.autoid = M.bmid"
           " left join zl_yg Y on Y.autoid = M.sellid";
}

void OtherMoneyWindow::showStored(const tl::db::Dataset& row) {
    if (customer_) customer_->setCurrentText(row.field("k_name").asString());
    account_->setCurrentText(row.field("zh_name").asString());
    method_->setCurrentText(row.field("fs_name").asString());
    invoice_->setText(row.field("fp_no").asString());
    if (!row.field("bmname").isNull()) department_->setCurrentText(row.field("bmname").asString());
    if (!row.field("y_name").isNull()) employee_->setCurrentText(row.field("y_name").asString());
}

void OtherMoneyWindow::applyKindRights() {
    for (const char* name : {"Action_rowadd", "Action_rowdel"}) actions()->action(name)->setEnabled(!approved());
    actions()->action("Action_excel")->setEnabled(tl::shell::granted(tl::shell::Right::Excel));
}

qint64 OtherMoneyWindow::customerId() const {
    return customer_ ? id_named(QStringLiteral("zl_qy_kehu"), QStringLiteral("caption"), customer_->currentText()) : 0;
}

// The enabled kinds of the member whose code, name or caption contains the text.
void OtherMoneyWindow::findKinds(const QString& typed) {
    const QString pattern = "%" + QString(typed).remove(u'\'').trimmed() + "%";
    DM->adoq_zl_kind_tishi->open("select autoid kindid, code kind_code, name kind_name from " + other_.kindTable +
                                     " where bit_en=1 and " + other_.kindCondition +
                                     " and (code like ? or name like ? or caption like ?) order by code",
                                 {pattern, pattern, pattern});
}

void OtherMoneyWindow::Action_zl_kind_tishiExecute() {
    if (grid_->currentColumn() != kCodeColumn) {
        kinds_->hide();
        return;
    }
    if (lines_.isEmpty()) Action_rowaddExecute();
    findKinds(lines_.field("kind_code").asString());
    const QRect cell = grid_->visualRect(grid_->currentIndex());
    kinds_->popUp(grid_->mapTo(this, cell.bottomLeft() + QPoint(10, 0)), true);
}

void OtherMoneyWindow::Action_zl_kind_fillExecute() {
    const auto missing = [this](const QString& what) {
        say(what);
        tl::ui::show_message(what + QStringLiteral("！"));
    };
    if (customer_ && customer_->currentText().trimmed().isEmpty()) return missing(QStringLiteral("客户不能为空"));
    if (account_->currentText().trimmed().isEmpty()) return missing(QStringLiteral("账户不能为空"));
    if (method_->currentText().trimmed().isEmpty()) return missing(QStringLiteral("结算方式不能为空"));
    tl::db::Dataset& found = *DM->adoq_zl_kind_tishi;
    kinds_->hide();
    if (!found.isOpen() || found.isEmpty()) {
        tl::ui::show_message(other_.noSuchKind);
        grid_->setCurrentColumn(kCodeColumn);
        return;
    }
    if (lines_.isEmpty()) lines_.append();
    else lines_.edit();
    for (const char* field : {"kindid", "kind_code", "kind_name"})
        lines_.setValue(QString::fromLatin1(field), found.field(QString::fromLatin1(field)).value());
    lines_.setValue(QStringLiteral("je"), 0);
    for (const QString& flag : other_.flags) lines_.setValue(flag, 1);
    lines_.post();
    grid_->setFocus();
    grid_->setCurrentColumn(kAmountColumn);
}

bool OtherMoneyWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool inGrid = watched == grid_ ||
                        (watched->isWidgetType() && grid_->viewport()->isAncestorOf(static_cast<QWidget*>(watched)));
    if (inGrid && event->type() == QEvent::KeyPress && is_enter(static_cast<QKeyEvent*>(event)->key()) &&
        grid_->currentColumn() == kCodeColumn) {
        tl::ui::run_guarded([this] { enterInCodeCell(); });
        return true;
    }
    return MoneyDocumentWindow::eventFilter(watched, event);
}

// Enter in the code column: one kind matching the typed text is taken at once, several
// are offered, none is refused.
void OtherMoneyWindow::enterInCodeCell() {
    QString typed = lines_.isOpen() && !lines_.isEmpty() ? lines_.field("kind_code").asString() : QString();
    for (QLineEdit* editor : grid_->viewport()->findChildren<QLineEdit*>()) {
        if (!editor->isVisible()) continue;
        typed = editor->text();
        emit grid_->itemDelegate()->closeEditor(editor);
    }
    findKinds(typed);
    const int found = DM->adoq_zl_kind_tishi->recordCount();
    if (found == 1) {
        Action_zl_kind_fillExecute();
    } else if (found == 0) {
        kinds_->hide();
        tl::ui::show_message(other_.noSuchKind);
    } else {
        const QRect cell = grid_->visualRect(grid_->currentIndex());
        kinds_->popUp(grid_->mapTo(this, cell.bottomLeft() + QPoint(10, 0)), true);
    }
}

void OtherMoneyWindow::Action_rowaddExecute() {
    lines_.append();
    lines_.post();
    grid_->setFocus();
    grid_->setCurrentColumn(kCodeColumn);
}

void OtherMoneyWindow::Action_rowdelExecute() {
    if (lines_.isOpen() && !lines_.isEmpty()) lines_.remove();
}

void OtherMoneyWindow::checkBeforeSave() {
    if (customer_ && customerId() == 0) refuse(QStringLiteral("客户为空或不正确,请重新选择"));
    if (id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText()) == 0)
        refuse(QStringLiteral("账户为空或不正确,请重新选择"));
    if (id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText()) == 0)
        refuse(QStringLiteral("结算方式为空或不正确,请重新选择"));
    checkPeople();
    if (lines_.isEmpty()) refuse(QStringLiteral("请录入明细后再保存"));
    for (int row = 0; row < lines_.recordCount(); ++row) {
        if (lines_.value(row, "kindid").toLongLong() != 0) continue;
        lines_.moveTo(row);
        refuse(other_.noSuchKind);
    }
}

QList<std::pair<QString, QVariant>> OtherMoneyWindow::numberKeys() const {
    if (!customer_) return {};
    return {{"kid", customerId()}};
}

// Replaces the stored lines with those shown and rewrites the header fields.
void OtherMoneyWindow::write(const QString& dh, const QString&) {
    tl::db::Connection& c = *DM->adoc_main;
    tl::db::call(c, other_.procedure("_mx_del"), {dh});
    QStringList names = {"dh", "kindid", "je", "bmid", "sellid", "memo"};
    if (customer_) names << "kid";
    names << "fp_no"
          << "zhaiyao"
          << "zhid"
          << "fsid"
          << "yw_kind";
    names += other_.flags;
    const tl::db::NamedCall save(other_.procedure("_save"), names);
    const qint64 zhid = id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText());
    const qint64 fsid = id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText());
    for (int row = 0; row < lines_.recordCount(); ++row) {
        QVariantList values = {
            dh,           lines_.value(row, "kindid"),         lines_.value(row, "je").toDouble(), departmentId(),
            employeeId(), lines_.value(row, "memo").toString()};
        if (customer_) values << customerId();
        values << invoice_->text() << summary_->text() << zhid << fsid << other_.caption;
        for (const QString& flag : other_.flags) values << lines_.value(row, flag).toInt();
        save(c, values);
    }
}

bool OtherMoneyWindow::unsaved() const { return lines_.hasPendingChanges(); }

QString OtherMoneyWindow::printSql() const {
    QString flags;
    for (const QString& flag : other_.flags) flags += ", M." + flag;
    return "select ZH.dh, ZH.rq, ZH.fp_no, ZH.zhaiyao, ZH.je zh_je, K.caption k_name, Z.name zh_name, F.name fs_name,"
           " KD.code kind_code, KD.name kind_name, M.je, M.memo" +
           flags + " from " + other_.header() + " ZH join " + other_.lines() +
           " M on M.dh = ZH.dh left join zl_qy_kehu K on K.autoid = ZH.kid left join zl_zhanghu Z on Z.autoid ="
           " ZH.zhid left join zl_fangshi F on F.autoid = ZH.fsid left join " +
           other_.kindTable + " KD on KD.autoid = M.kindid where ZH.dh = ? order by M.autoid";
}

Tfrm_a_qtsr_zhu::Tfrm_a_qtsr_zhu(QWidget* owner) : OtherMoneyWindow(owner, other_income()) {}
Tfrm_a_fykz_zhu::Tfrm_a_fykz_zhu(QWidget* owner) : OtherMoneyWindow(owner, expenses()) {}
Tfrm_a_qtkx_zhu::Tfrm_a_qtkx_zhu(QWidget* owner) : OtherMoneyWindow(owner, other_funds()) {}

void register_other_money_windows() {
    tl::shell::register_window("Tfrm_a_qtsr_zhu", frm_a_qtsr_zhu);
    tl::shell::register_window("Tfrm_a_fykz_zhu", frm_a_fykz_zhu);
    tl::shell::register_window("Tfrm_a_qtkx_zhu", frm_a_qtkx_zhu);
    tl::docservices::register_layout_owner("Tfrm_a_fykz_zhu", [] { return frm_a_fykz_zhu.data(); });
}

}  // namespace tl::money
