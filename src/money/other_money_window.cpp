/*
 * Runs the entry windows of other income, expenses and other funds from one class steered by an
 * OtherMoneyKind. Typed text searches the kind's table, the picked row is copied into the current
 * line, and saving checks the header names and lines before turning the names into ids and passing
 * everything to write_other_money_lines. After a save the lines are read back from the database.
 * customer_ is null for a kind without a customer, and the methods that use it test for that. The
 * field names of picks, lines and queries must agree, since values are copied between them by
 * name.
 */
#include "money/other_money_window.h"

#include "docservices/column_layout_registry.h"
#include "money/money_form.h"
#include "money/other_money_lines.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guarded.h"
#include "shell/class_pub.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace tl::money {

// A QPointer turns null by itself when its window is destroyed, so a closed window leaves no
// dangling pointer here.
QPointer<Tfrm_a_qtsr_zhu> frm_a_qtsr_zhu;
QPointer<Tfrm_a_fykz_zhu> frm_a_fykz_zhu;
QPointer<Tfrm_a_qtkx_zhu> frm_a_qtkx_zhu;

namespace {

using tl::shell::DM;

// Positions in line_columns(); reordering the columns there means changing these.
constexpr int kNameColumn = 1;
constexpr int kAmountColumn = 2;

LinesLook lines_look(const OtherMoneyKind& kind) {
    // Filled by position, so the values must stay in the order of LinesLook's members.
    return {QStringLiteral("kind_code"),
            kNameColumn,
            kind.noSuchKind,
            kind.layoutFile(),
            kind.layoutDialog,
            {QStringLiteral("Panel_tishi"),
             QStringLiteral("DBGridEh_tishi"),
             {{"kind_code", QStringLiteral("编码"), 109}, {"kind_name", QStringLiteral("名称"), 263}},
             {510, 200}}};
}

// The lines' columns: kind, amount, memo and the kind's flags as check boxes.
QVector<tl::ui::GridColumn> line_columns(const OtherMoneyKind& kind) {
    QVector<tl::ui::GridColumn> columns = {{"kind_code", QStringLiteral("编码"), 100},
                                           {"kind_name", QStringLiteral("名称"), 180},
                                           {"je", QStringLiteral("金额"), 100},
                                           {"memo", QStringLiteral("备注"), 200}};
    // The name comes from the picked kind and is not typed.
    columns[kNameColumn].readOnly = true;
    for (const QString& flag : kind.flags) {
        // Every flag other than bit_zh gets the second caption, so a new flag needs a case of its
        // own.
        tl::ui::GridColumn c{flag, flag == u"bit_zh" ? QStringLiteral("影响账户") : QStringLiteral("影响利润"), 70};
        c.checkBox = true;
        columns << c;
    }
    return columns;
}

}  // namespace

// other_ keeps a reference, so the kind must outlive the window; the three kinds passed below are
// function-local statics and do.
OtherMoneyWindow::OtherMoneyWindow(QWidget* owner, const OtherMoneyKind& kind)
    : MoneyLinesWindow(owner, kind, {900, 560}, lines_look(kind),
                       tl::shell::module_dataset(kind.module, kind.linesQuery()), *DM->adoq_zl_kind_tishi),
      other_(kind) {
    buildLines(line_columns(kind), {kAmountColumn});
    // invoice_ is null until buildFields has run, so this must stay after buildLines.
    enterLinesFrom(invoice_);
    // Other funds are handled by the department's own people.
    if (kind.employeesFollowDepartment)
        connect(department_, &QComboBox::currentTextChanged, this, [this](const QString& department) {
            // A cleared department leaves the employee list as it was.
            if (department.isEmpty()) return;
            // Keeps a failed query from throwing out of the slot into Qt's signal delivery.
            tl::ui::run_guarded([&] {
                tl::db::Dataset people(DM->adoc_main);
                people.open("select y_name from zl_yg where bit_en=1 and y_wid=? and y_bid=(select autoid from"
                            " zl_bumen where name=?) order by autoid",
                            {tl::shell::cur_wid.toLongLong(), department});
                // Clearing and refilling would otherwise emit a change signal for each step that
                // alters the current entry.
                const QSignalBlocker quiet(employee_);
                employee_->clear();
                people.forEachRow([&] { employee_->addItem(people.field("y_name").asString()); });
            });
        });
}

void OtherMoneyWindow::buildFields(FormGrid& form) {
    // Without a customer the pointer stays null, and later code tests the pointer rather than the
    // kind's setting.
    if (other_.customer) customer_ = form.add(QStringLiteral("客户名称："), editable_combo(), "combox_kid");
    account_ = form.add(QStringLiteral("账户名称："), editable_combo(), "combox_zhid");
    method_ = form.add(QStringLiteral("结算方式："), editable_combo(), "combox_fsid");
    invoice_ = form.add(QStringLiteral("发票号码："), new QLineEdit, "edit_fp_no");
}

void OtherMoneyWindow::showFields() {
    using tl::shell::fill_combo;
    showLines();
    if (customer_) fill_combo(*customer_, QStringLiteral("select caption as name from zl_qy_kehu where bit_en=1"));
    fill_combo(*account_, QStringLiteral("select name as name from zl_zhanghu where bit_en=1"));
    fill_combo(*method_, QStringLiteral("select name as name from zl_fangshi where bit_en=1"));
}

// The stored lines; a line whose kind was deleted since keeps its kindid and is shown
// without code and name.
void OtherMoneyWindow::showLines() {
    openLines("select M.kindid, KD.code kind_code, KD.name kind_name, M.je, M.memo" + flagColumns() + " from " +
              other_.lines() + " M left join " + other_.kindTable +
              " KD on KD.autoid = M.kindid where M.dh = ? order by M.autoid");
}

QString OtherMoneyWindow::flagColumns() const {
    QString flags;
    // Each name brings its own leading comma, so the result can follow a select list directly and
    // is empty for a kind without flags.
    for (const QString& flag : other_.flags) flags += ", M." + flag;
    return flags;
}

QString OtherMoneyWindow::storedColumns() const {
    // showStored reads these aliases by name. BM and Y must come from firstLineJoins(), as the
    // joins added in storedJoins() are only K, Z and F.
    return QStringLiteral("K.caption k_name, Z.name zh_name, F.name fs_name, ZH.fp_no, BM.name bmname, Y.y_name");
}

QString OtherMoneyWindow::storedJoins() const {
    // Left joins keep the document's row when it has no customer or its account or method no
    // longer exists; the name is then null.
    return firstLineJoins() +
           " left join zl_qy_kehu K on K.autoid = ZH.kid left join zl_zhanghu Z on Z.autoid = ZH.zhid left join"
           " zl_fangshi F on F.autoid = ZH.fsid";
}

void OtherMoneyWindow::showStored(const tl::db::Dataset& row) {
    if (customer_) customer_->setCurrentText(row.field("k_name").asString());
    account_->setCurrentText(row.field("zh_name").asString());
    method_->setCurrentText(row.field("fs_name").asString());
    invoice_->setText(row.field("fp_no").asString());
    // Department before employee: for kinds with employeesFollowDepartment, changing the
    // department refills the employee box and would wipe a name set earlier.
    if (!row.field("bmname").isNull()) department_->setCurrentText(row.field("bmname").asString());
    if (!row.field("y_name").isNull()) employee_->setCurrentText(row.field("y_name").asString());
}

qint64 OtherMoneyWindow::customerId() const {
    // 0 stands both for a window without a customer field and for a name that is not found.
    return customer_ ? id_named(QStringLiteral("zl_qy_kehu"), QStringLiteral("caption"), customer_->currentText()) : 0;
}

// The enabled kinds of the member whose code, name or caption contains the text.
void OtherMoneyWindow::findPicks(const QString& typed) {
    // Quotes are dropped, then outer blanks: " o'il " becomes "%oil%". Blank text becomes "%%",
    // which filters out no non-null value. A typed % or _ still acts as a wildcard.
    const QString pattern = "%" + QString(typed).remove(u'\'').trimmed() + "%";
    // The aliases equal the field names of the lines, which lets the pick be copied across by
    // name.
    picks_.open("select autoid kindid, code kind_code, name kind_name from " + other_.kindTable +
                    " where bit_en=1 and " + other_.kindCondition +
                    " and (code like ? or name like ? or caption like ?) order by code",
                {pattern, pattern, pattern});
}

void OtherMoneyWindow::Action_zl_kind_fillExecute() {
    // Only blank boxes are stopped here; whether the names exist is checked when saving.
    if (customer_ && customer_->currentText().trimmed().isEmpty()) return sayMissing(QStringLiteral("客户不能为空"));
    if (account_->currentText().trimmed().isEmpty()) return sayMissing(QStringLiteral("账户不能为空"));
    if (method_->currentText().trimmed().isEmpty()) return sayMissing(QStringLiteral("结算方式不能为空"));
    takePick(
        [this] {
            for (const char* field : {"kindid", "kind_code", "kind_name"})
                lines_.setValue(QString::fromLatin1(field), picks_.field(QString::fromLatin1(field)).value());
            // A pick sets the amount back to 0 and ticks the kind's flags, whatever the line held
            // before.
            lines_.setValue(QStringLiteral("je"), 0);
            for (const QString& flag : other_.flags) lines_.setValue(flag, 1);
        },
        kAmountColumn);
}

void OtherMoneyWindow::checkBeforeSave() {
    // An expense need not name a customer (it is kept as 0), but a name typed must be one.
    if (customer_ && !customer_->currentText().trimmed().isEmpty() && customerId() == 0)
        refuse(QStringLiteral("客户为空或不正确,请重新选择"));
    if (id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText()) == 0)
        refuse(QStringLiteral("账户名称为空或不正确,请重新选择"));
    if (id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText()) == 0)
        refuse(QStringLiteral("结算方式为空或不正确,请重新选择"));
    checkPeople();
    if (lines_.isEmpty()) refuse(QStringLiteral("请录入") + other_.caption + QStringLiteral("信息后再保存"));
    for (int row = 0; row < lines_.recordCount(); ++row) {
        // A null kindid also converts to 0, so a line whose kind was never picked is caught here.
        // The grid moves to that line first, so the user sees which one the message means.
        if (lines_.value(row, "kindid").toLongLong() != 0) continue;
        lines_.moveTo(row);
        refuse(other_.caption + QStringLiteral("为空或不正确,请重新选择"));
    }
}

QList<std::pair<QString, QVariant>> OtherMoneyWindow::numberKeys() const {
    // Only a document with a customer adds kid to the keys; a blank customer gives kid 0.
    if (!customer_) return {};
    return {{"kid", customerId()}};
}

// Replaces the stored lines with those shown and rewrites the header fields.
void OtherMoneyWindow::write(const QString& dh, const QString&) {
    // checkBeforeSave keeps no ids, so the names are looked up again from the boxes.
    OtherMoneyHeader header;
    header.department = departmentId();
    header.employee = employeeId();
    header.customer = customerId();
    header.account = id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText());
    header.method = id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText());
    header.invoice = invoice_->text();
    header.summary = summary_->text();
    write_other_money_lines(*DM->adoc_main, other_, dh, header, lines_);
}

QString OtherMoneyWindow::printSql() const {
    // The header's amount is renamed zh_je to keep it apart from the line's je. Header values
    // repeat on each line's row, and the inner join means a document without lines yields no rows.
    return "select ZH.dh, ZH.rq, ZH.fp_no, ZH.zhaiyao, ZH.je zh_je, K.caption k_name, Z.name zh_name, F.name fs_name,"
           " KD.code kind_code, KD.name kind_name, M.je, M.memo" +
           flagColumns() + " from " + other_.header() + " ZH join " + other_.lines() +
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
    // Only expenses set a layoutDialog. The lambda reads the pointer when asked, so it returns
    // null once the window is closed.
    tl::docservices::register_layout_owner("Tfrm_a_fykz_zhu", [] { return frm_a_fykz_zhu.data(); });
}

}  // namespace tl::money
