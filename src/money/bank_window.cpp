/*
 * Gives the bank transfer its fields, checks, SQL and server call, while MoneyDocumentWindow
 * decides when they run. On showing, showFields() fills the account boxes before showStored() puts
 * the stored names into them; on saving, checkBeforeSave() must pass before write() is called
 * inside the transaction. The same account table is joined twice under two aliases, R for the
 * account receiving and C for the one paying, and storedJoins() serves both the window and the
 * printout.
 */
#include "money/bank_window.h"

#include "money/money_form.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/enter_focus.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QLineEdit>

namespace tl::money {

QPointer<Tfrm_a_bank_zhu> frm_a_bank_zhu;

namespace {

// Built at first use and kept for the life of the program, so the reference stays valid for each
// window. printQuery must name a dataset that TDM_A registers, and the template is looked for
// under rep/.
const MoneyDocumentKind& bank_transfer() {
    static const MoneyDocumentKind kind = [] {
        MoneyDocumentKind k;
        k.key = QStringLiteral("a_bank");
        k.prefix = QStringLiteral("BK");
        k.caption = QStringLiteral("银行存取款");
        k.module = QStringLiteral("DM_A");
        k.printQuery = QStringLiteral("adoq_a_bank_zhu");
        k.templateFile = QStringLiteral("A银行存取款.frf");
        return k;
    }();
    return kind;
}

}  // namespace

Tfrm_a_bank_zhu::Tfrm_a_bank_zhu(QWidget* owner) : MoneyDocumentWindow(owner, bank_transfer(), {760, 360}) {
    // Called here and not by the base constructor, because build() calls the virtual
    // buildFields(), which would not reach this class while the base is still being constructed.
    // The Enter steps follow it, as the fields do not exist earlier.
    build();
    // Enter runs 发票号码 → 摘要 → 部门 → 经办人员 → 保存, across the header and the footer.
    onEnter(invoice_, [this] { tl::ui::enter_into(summary_); });
    onEnter(summary_, [this] { tl::ui::enter_into(department_); });
    saveOnEnter(employee_);
}

// The base adds 单号 and 日期 to the same grid after these four.
void Tfrm_a_bank_zhu::buildFields(FormGrid& form) {
    outOf_ = form.add(QStringLiteral("转出账户："), editable_combo(), "combox_zhid_c");
    amount_ = form.add(QStringLiteral("金额："), new QLineEdit, "edit_je");
    into_ = form.add(QStringLiteral("转入账户："), editable_combo(), "combox_zhid_r");
    invoice_ = form.add(QStringLiteral("发票号码："), new QLineEdit, "edit_fp_no");
}

void Tfrm_a_bank_zhu::showFields() {
    // Runs at each show, before the stored row is read, so that filling the lists cannot overwrite
    // the names showStored() sets.
    for (QComboBox* box : {outOf_, into_})
        tl::shell::fill_combo(*box, QStringLiteral("select name as name from zl_zhanghu where bit_en=1"));
}

// The window opens with no amount, so a save before one is typed is refused; a document
// begun by 增加 starts at 0.
void Tfrm_a_bank_zhu::clearForNew() {
    amount_->setText(QStringLiteral("0"));
    invoice_->clear();
    summary_->clear();
}

// The aliases here are the field names showStored() reads, and the table letters come from
// storedJoins(); the three change together.
QString Tfrm_a_bank_zhu::storedColumns() const {
    return QStringLiteral("ZH.fp_no, ZH.je, R.name zh_name_r, C.name zh_name_c, BM.name bm_name, Y.y_name sell_name");
}

// Left joins keep the document visible when an account, department or employee is no longer found;
// its name is then empty. The leading space matters, since the text is appended directly to an
// alias.
QString Tfrm_a_bank_zhu::storedJoins() const {
    return QStringLiteral(
        " left join zl_zhanghu R on R.autoid = ZH.zhid_r left join zl_zhanghu C on C.autoid ="
        " ZH.zhid_c left join zl_bumen BM on BM.autoid = ZH.bmid left join zl_yg Y on Y.autoid ="
        " ZH.sellid");
}

void Tfrm_a_bank_zhu::showStored(const tl::db::Dataset& row) {
    outOf_->setCurrentText(row.field("zh_name_c").asString());
    into_->setCurrentText(row.field("zh_name_r").asString());
    amount_->setText(row.field("je").asString());
    invoice_->setText(row.field("fp_no").asString());
    department_->setCurrentText(row.field("bm_name").asString());
    employee_->setCurrentText(row.field("sell_name").asString());
}

// An id of 0 means that the name was not found.
qint64 Tfrm_a_bank_zhu::accountId(const QComboBox* box) const {
    return id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), box->currentText());
}

// refuse() throws, so the first failing check ends the save and the later ones can rely on it.
void Tfrm_a_bank_zhu::checkBeforeSave() {
    const qint64 outOf = accountId(outOf_);
    if (outOf == 0) refuse(QStringLiteral("转出账户为空或不正确,请重新选择"));
    const qint64 into = accountId(into_);
    if (into == 0) refuse(QStringLiteral("转入账户为空或不正确,请重新选择"));
    // Compares ids, not the typed texts, so two spellings that lead to one account are refused as
    // well.
    if (into == outOf) refuse(QStringLiteral("转出帐号和转入账户不能相同"));
    checkPeople();
    // The empty box has a test of its own and is refused whatever typedBoxNumber makes of it.
    if (amount_->text().trimmed().isEmpty() || !tl::db::typedBoxNumber(amount_->text()))
        refuse(QStringLiteral("金额格式为0.00"));
}

// Runs inside the transaction of save_money_document(); an error thrown here undoes the number
// taken as well. zhid_r is the receiving account and zhid_c the paying one: swapping them would
// turn the transfer round.
void Tfrm_a_bank_zhu::write(const QString& dh, const QString& rq) {
    tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("a_bank_save"),
                 tl::db::NamedArgs{{"dh", dh},
                                   {"rq", rq},
                                   {"fp_no", invoice_->text()},
                                   {"zhaiyao", summary_->text()},
                                   {"je", tl::db::typedBoxNumber(amount_->text()).value_or(QVariant())},
                                   {"zhid_r", accountId(into_)},
                                   {"zhid_c", accountId(outOf_)},
                                   {"bmid", departmentId()},
                                   {"sellid", employeeId()}});
}

// The single placeholder takes the document number from documentReport(). Maker and approver are
// left-joined, so an unapproved document prints with an empty approver.
QString Tfrm_a_bank_zhu::printSql() const {
    return "select ZH.dh, ZH.rq, ZH.fp_no, ZH.zhaiyao, ZH.je, R.name zh_name_r, C.name zh_name_c, BM.name bm_name,"
           " Y.y_name sell_name, U.username, SH.username shname, ZH.shrq from a_bank_zhu ZH" +
           storedJoins() +
           " left join csys_user U on U.autoid = ZH.uid left join csys_user SH on SH.autoid = ZH.shid where ZH.dh = ?";
}

void register_bank_window() { tl::shell::register_window("Tfrm_a_bank_zhu", frm_a_bank_zhu); }

}  // namespace tl::money
