/*
 * Enters documents that settle what one partner's goods documents still owe, with table, view,
 * procedure and caption names taken from the SettlementKind. findPicks opens the partner's
 * candidates in picks_, Action_dh_fillExecute copies the current one into lines_, and
 * checkBeforeSave, write and afterSave take the lines to the server and read them back. The lines
 * belong to the partner held in shownPartner_, and partnerChosen compares the box with it to
 * decide whether they must go. The type decides whether an account and a method are required.
 */
#include "money/settlement_window.h"

#include "money/money_form.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/menu_tree.h"
#include "shell/operation_log.h"
#include "shell/window_openers.h"

#include <QCheckBox>
#include <QScopedValueRollback>
#include <QComboBox>
#include <QLineEdit>

namespace tl::money {

namespace {

using tl::shell::DM;

const QString kNoSource = QStringLiteral("引用单号不存在，请重新录入！");
// Both numbers are zero-based positions in the column list given to buildLines: yw_dh is 0, K_name
// is 3, zk_je is 7 and fk_je, right after it, is 8. Inserting or moving a column there means
// changing them too.
constexpr int kPartnerColumn = 3;
constexpr int kWriteOffColumn = 7;

// The partner and amount captions come from the kind, so one layout serves every kind. value()
// gives an empty caption when the kind lists fewer than three amount titles, where indexing would
// run past the end.
LinesLook lines_look(const SettlementKind& kind) {
    return {QStringLiteral("yw_dh"),
            kPartnerColumn,
            kNoSource,
            kind.layoutFile(),
            kind.layoutDialog(),
            {QStringLiteral("Panel_tishi"),
             QStringLiteral("DBGridEh_tishi"),
             {{"yw_dh", QStringLiteral("业务单号"), 112},
              {"k_name", kind.partnerLabel, 124},
              {"rq", QStringLiteral("业务日期"), 80},
              {"ys_je", kind.amountTitles.value(0), 53},
              {"ss_je", kind.amountTitles.value(1), 54},
              {"ws_je", kind.amountTitles.value(2), 53}},
             {510, 200}}};
}

// For columns filled from the picked document, which the user may look at but not type into. The
// columns given as plain braces in buildLines keep the default setting.
tl::ui::GridColumn shown(const char* field, const QString& title, int width) {
    tl::ui::GridColumn c{QString::fromLatin1(field), title, width};
    c.readOnly = true;
    return c;
}

}  // namespace

// The base constructor runs before settlement_ is bound, so its arguments use kind directly.
// settlement_ is a reference, so the kind must outlive the window.
SettlementWindow::SettlementWindow(QWidget* owner, const SettlementKind& kind)
    : MoneyLinesWindow(owner, kind, {960, 600}, lines_look(kind),
                       tl::shell::module_dataset(kind.module, kind.linesQuery()), *DM->adoq_dh_tishi),
      settlement_(kind) {
    buildLines({{"yw_dh", QStringLiteral("业务单号"), 120},
                shown("rq", QStringLiteral("业务日期"), 130),
                shown("fp_no", QStringLiteral("发票号码"), 90),
                shown("K_name", kind.partnerLabel, 130),
                shown("ys_je", kind.amountTitles.value(0), 80),
                shown("ss_je", kind.amountTitles.value(1), 80),
                shown("ws_je", kind.amountTitles.value(2), 80),
                {"zk_je", QStringLiteral("折扣金额"), 80},
                {"fk_je", kind.paidTitle, 80},
                {"memo", QStringLiteral("备注"), 150}},
               {kWriteOffColumn, kWriteOffColumn + 1});
    // invoice_ is null until buildFields has run, and a virtual call from the base constructor
    // would not reach this class's buildFields. This therefore has to stay after the step that
    // builds the form.
    enterLinesFrom(invoice_);
}

void SettlementWindow::addActions() {
    MoneyLinesWindow::addActions();
    // The links run the main menu's items (log row and window), whatever the menu's rights.
    const auto runMenuItem = [this](const QString& item) {
        const tl::shell::MenuEntry* entry = tl::shell::find_menu_entry(item);
        tl::shell::write_log(QString::fromUtf8(entry->log));
        tl::shell::open_registered_window(QString::fromLatin1(entry->target), this);
    };
    // runMenuItem is captured by value because the action runs long after this function's local is
    // gone. The menu item is read from the kind only when the link is used.
    actions()->addHidden("Action_lk_yw_dh", settlement_.sourceLink,
                         [this, runMenuItem] { runMenuItem(settlement_.sourceMenuItem); });
    actions()->addHidden("Action_lk_kc", QStringLiteral("查看库存"), [runMenuItem] { runMenuItem("m_920201"); });
    // Writes to the layout file that lines_look also names, so the saved widths belong to this
    // kind of settlement.
    actions()->addHidden("N4", QStringLiteral("保存列宽"),
                         [this] { tl::ui::save_grid_widths(*grid(), tl::ui::layout_path(settlement_.layoutFile())); });
}

void SettlementWindow::buildFields(FormGrid& form) {
    partner_ = form.add(settlement_.partnerLabel + QStringLiteral("："), editable_combo(), "combox_kid");
    type_ = form.add(settlement_.typeLabel + QStringLiteral("："), new QComboBox, "combox_bit_yf");
    type_->addItems(settlement_.typeItems);
    // Adding items to an empty combo box selects the first one. Resetting to -1 makes the user
    // choose, since type() then gives -1 and checkBeforeSave refuses the document.
    type_->setCurrentIndex(-1);
    month_ = form.add(QStringLiteral("终止帐月："), new QLineEdit, "edit_rq_ym");
    account_ = form.add(QStringLiteral("账户名称："), editable_combo(), "combox_zhid");
    method_ = form.add(QStringLiteral("结算方式："), editable_combo(), "combox_fsid");
    invoice_ = form.add(QStringLiteral("发票号码："), new QLineEdit, "edit_fp_no");
    hideSettled_ = new QCheckBox(QStringLiteral("不显示已结清引入单据"));
    hideSettled_->setObjectName(QStringLiteral("CheckBox1"));
    hideSettled_->setChecked(true);
    form.addWide(hideSettled_);
    // Settling against prepayments moves no money: the account and method go grey, though
    // they may still be filled.
    connect(type_, &QComboBox::currentTextChanged, this, [this] {
        // An empty style sheet gives the boxes their normal look back. Only the colour changes
        // here; the rule that account and method are needed for type 0 alone is kept in
        // Action_dh_fillExecute and checkBeforeSave.
        const QString grey = type() == 1 ? QStringLiteral("QComboBox { background: #c0c0c0; }") : QString();
        for (QComboBox* box : {account_, method_}) box->setStyleSheet(grey);
    });
    // activated reports a choice from the list and editingFinished a typed name. One change can
    // raise both; the second finds the text equal to shownPartner_ and does nothing.
    connect(partner_, &QComboBox::activated, this, [this] { tl::ui::run_guarded([this] { partnerChosen(); }); });
    connect(partner_->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { tl::ui::run_guarded([this] { partnerChosen(); }); });
}

void SettlementWindow::showFields() {
    using tl::shell::fill_combo;
    showLines();
    // The lists offer only entries with bit_en=1. The box is editable, so a stored document can
    // still show a partner that is no longer offered.
    fill_combo(*partner_, "select caption as name from " + settlement_.partnerTable + " where bit_en=1");
    fill_combo(*account_, QStringLiteral("select name as name from zl_zhanghu where bit_en=1"));
    fill_combo(*method_, QStringLiteral("select name as name from zl_fangshi where bit_en=1"));
    // The closing month starts as that of the document date: 15 March 2024 gives 202403.
    month_->setText(date_->date().toString(QStringLiteral("yyyyMM")));
    shownPartner_.clear();
}

// The stored lines with their sources' current figures; a line whose source left the
// view is shown all the same, and kept by the next save.
void SettlementWindow::showLines() {
    // The left join leaves the view's columns null when the source is gone. The amounts are those
    // of the moment of the query, which is why the lines are read again after a save and after an
    // approval change.
    openLines(
        "select M.yw_dh, YW.rq, YW.fp_no, YW.K_name, YW.ys_je, YW.ss_je, YW.ws_je, M.zk_je, M.fk_je, M.memo from " +
        settlement_.lines() + " M left join " + settlement_.sourceView +
        " YW on YW.dh = M.yw_dh where M.dh = ? order by M.autoid");
}

// The account, method and department all have a column called name, so each gets an alias, and
// showStored reads the fields by these aliases. K, Z and F are joined in storedJoins; BM and Y are
// not, so they have to come from firstLineJoins or the base query.
QString SettlementWindow::storedColumns() const {
    return QStringLiteral(
        "K.caption, Z.name zh_name, F.name fs_name, BM.name bmname, Y.y_name, ZH.bit_yf, ZH.rq_ym,"
        " ZH.fp_no");
}

// Left joins keep a document readable when it has no account or method, as one settled against
// prepayments may.
QString SettlementWindow::storedJoins() const {
    return firstLineJoins() + " left join " + settlement_.partnerTable +
           " K on K.autoid = ZH.kid left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid ="
           " ZH.fsid";
}

void SettlementWindow::showStored(const tl::db::Dataset& row) {
    partner_->setCurrentText(row.field("caption").asString());
    // Setting the text from code raises neither activated nor editingFinished, so shownPartner_ is
    // set by hand. Otherwise leaving the box untouched would look like a change of partner and
    // offer to clear the stored lines.
    shownPartner_ = partner_->currentText();
    // bit_yf is stored as the position in typeItems, so it serves directly as the index here.
    type_->setCurrentIndex(row.field("bit_yf").asInt());
    account_->setCurrentText(row.field("zh_name").asString());
    method_->setCurrentText(row.field("fs_name").asString());
    month_->setText(row.field("rq_ym").asString());
    invoice_->setText(row.field("fp_no").asString());
    if (!row.field("bmname").isNull()) department_->setCurrentText(row.field("bmname").asString());
    if (!row.field("y_name").isNull()) employee_->setCurrentText(row.field("y_name").asString());
}

// Looked up by the text in the box at each call, so typed and chosen names work alike.
// checkBeforeSave treats 0 as no such partner.
qint64 SettlementWindow::partnerId() const {
    return id_named(settlement_.partnerTable, QStringLiteral("caption"), partner_->currentText());
}

// The position is what write stores as bit_yf: 0 pays through an account, 1 uses prepayments.
// Reordering typeItems would change the meaning of documents already stored.
int SettlementWindow::type() const { return settlement_.typeItems.indexOf(type_->currentText()); }

void SettlementWindow::partnerChosen() {
    const QString chosen = partner_->currentText();
    // the question takes the focus from the box, which reports its text once more
    if (chosen == shownPartner_ || askingPartner_) return;
    // The flag falls back to false on every way out, including the early return when the user
    // declines.
    const QScopedValueRollback asking(askingPartner_, true);
    // only a line naming a document is something the change would drop; a line 增加行 just
    // added (taking the focus from the box) is not
    bool picked = false;
    // Stops at the first line that names a document; a dataset not yet open counts as having none.
    for (int row = 0; lines_.isOpen() && row < lines_.recordCount() && !picked; ++row) {
        const QString source = lines_.value(row, "yw_dh").toString().trimmed();
        picked = !source.isEmpty() && source != settlement_.newLineSource;
    }
    if (picked &&
        !tl::ui::ask_yes_no(QStringLiteral("更换%1将清空已录入的引用单据，是否继续？").arg(settlement_.partnerLabel))) {
        // Puts the old partner back without the combo box signalling it as a new choice.
        // shownPartner_ is untouched, so the lines and the box agree again.
        const QSignalBlocker quiet(partner_);
        partner_->setCurrentText(shownPartner_);
        return;
    }
    // Once a picked line was found and the user agreed, all lines go, unfinished ones included.
    // With none picked, the lines stay and simply pass to the new partner.
    shownPartner_ = chosen;
    while (picked && !lines_.isEmpty()) lines_.remove();
}

void SettlementWindow::findPicks(const QString& typed) {
    // The values must stay in this order, partner first, to match the placeholders of
    // candidate_sql. Quotes are dropped from a copy of the text: typing A'12 searches for %A12%,
    // and typing nothing gives %%.
    picks_.open(candidate_sql(settlement_, hideSettled_->isChecked()),
                {partnerId(), "%" + QString(typed).remove(u'\'') + "%"});
}

void SettlementWindow::Action_dh_fillExecute() {
    // These checks come before anything is copied, so a refused pick leaves the line as it was. A
    // type not yet chosen passes here and is caught at save.
    if (partner_->currentText().trimmed().isEmpty()) return sayMissing(settlement_.partnerEmpty());
    if (type() == 0 && account_->currentText().trimmed().isEmpty()) return sayMissing(QStringLiteral("账户不能为空"));
    if (type() == 0 && method_->currentText().trimmed().isEmpty())
        return sayMissing(QStringLiteral("结算方式不能为空"));
    takePick(
        [this] {
            for (const char* field : {"yw_dh", "rq", "fp_no", "ys_je", "ss_je", "ws_je"})
                lines_.setValue(QString::fromLatin1(field), picks_.field(QString::fromLatin1(field)).value());
            // Copied apart from the others because the candidates spell this column k_name and the
            // lines K_name.
            lines_.setValue(QStringLiteral("K_name"), picks_.field("k_name").value());
            lines_.setValue(QStringLiteral("zk_je"), 0);
            // Proposes settling the document in full: with 300 still open, the line starts at
            // discount 0 and paid 300.
            lines_.setValue(QStringLiteral("fk_je"), picks_.field("ws_je").value());
            shownPartner_ = partner_->currentText();
        },
        kWriteOffColumn);
}

// A document is looked up only for a partner.
bool SettlementWindow::readyToPick() {
    if (!partner_->currentText().trimmed().isEmpty()) return true;
    tl::ui::show_message(settlement_.partnerFirst());
    return false;
}

// The new line carries the kind's placeholder instead of a document number. partnerChosen compares
// with the same value, so such a line does not count as picked.
void SettlementWindow::startLine() { lines_.setValue(QStringLiteral("yw_dh"), settlement_.newLineSource); }

void SettlementWindow::checkBeforeSave() {
    // No return follows the refuse calls, so the checks rely on refuse leaving the method, as the
    // AbortAction at the end does. The id is looked up once and reused for every line.
    const qint64 kid = partnerId();
    if (kid == 0) refuse(settlement_.partnerWrong());
    checkPeople();
    if (type_->currentText().isEmpty()) refuse(settlement_.typeLabel + QStringLiteral("不能为空"));
    if (type() < 0) refuse(settlement_.typeLabel + QStringLiteral("不正确，请重新选择"));
    if (type() == 0 && id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText()) == 0)
        refuse(QStringLiteral("账户名称为空或不正确,请重新选择"));
    if (type() == 0 && id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText()) == 0)
        refuse(QStringLiteral("结算方式为空或不正确,请重新选择"));
    if (lines_.isEmpty()) refuse(QStringLiteral("请录入引用单据信息后再保存"));
    for (int row = 0; row < lines_.recordCount(); ++row) {
        const QString source = lines_.value(row, "yw_dh").toString().trimmed();
        // The document must exist and belong to this partner, so a number typed by hand for
        // another partner is refused too.
        if (!tl::shell::query_has_rows(
                "select count(*) as rows from " + settlement_.sourceView + " where dh=? and kid=?", {source, kid})) {
            // Moves to the failing line first, so the user sees which one the message is about.
            lines_.moveTo(row);
            refuse(QStringLiteral("引用单号为空或不正确,请重新选择"));
        }
    }
    if (!valid_month(month_->text())) {
        tl::ui::show_message(QStringLiteral("终止帐月格式为yyyymm格式！"));
        throw tl::ui::AbortAction{};
    }
}

QList<std::pair<QString, QVariant>> SettlementWindow::numberKeys() const { return {{"kid", partnerId()}}; }

// Replaces the stored lines with those shown and rewrites the header fields.
void SettlementWindow::write(const QString& dh, const QString& rq) {
    tl::db::Connection& c = *DM->adoc_main;
    // The stored lines go first because only lines still shown are saved below; one removed in the
    // grid would otherwise survive.
    tl::db::call(c, settlement_.procedure("_mx_del"), {dh});
    // Values are matched to these names by position: the first seven are the line's, the last nine
    // the header's. A name added here needs its value at the same place in the lists below.
    const tl::db::NamedCall save(settlement_.procedure("_save"),
                                 {"dh", "yw_dh", "zk_je", "fk_je", "bmid", "sellid", "memo", "rq", "rq_ym", "kid",
                                  "fp_no", "zhaiyao", "zhid", "fsid", "bit_yf", "yw_kind"});
    // Built once, so the ids are looked up once, and repeated with each line: two lines mean two
    // calls with the same nine header values. The header travels only with lines, so an empty grid
    // would save nothing, which checkBeforeSave rules out.
    const QVariantList header = {
        rq,
        month_->text().trimmed().left(6),
        partnerId(),
        invoice_->text(),
        summary_->text(),
        id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText()),
        id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText()),
        type(),
        type_->currentText()};
    for (int row = 0; row < lines_.recordCount(); ++row)
        save(c, QVariantList{dh, lines_.value(row, "yw_dh").toString().trimmed(),
                             tl::db::heldNumber(lines_.value(row, "zk_je")),
                             tl::db::heldNumber(lines_.value(row, "fk_je")), departmentId(), employeeId(),
                             lines_.value(row, "memo").toString()} +
                    header);
}

void SettlementWindow::afterSave() {
    // The lines now stored belong to the partner just saved, so a later change is compared with
    // that name.
    shownPartner_ = partner_->currentText();
    showLines();
}

// Gives one row per line with the header fields repeated. The join to the lines is an inner one,
// so a document without lines yields no rows, while a missing partner, account or method only
// leaves its name null.
QString SettlementWindow::printSql() const {
    return "select ZH.dh, ZH.rq, ZH.rq_ym, ZH.fp_no, ZH.zhaiyao, K.caption, Z.name zh_name, F.name fs_name, M.yw_dh,"
           " M.zk_je, M.fk_je, M.memo from " +
           settlement_.header() + " ZH join " + settlement_.lines() + " M on M.dh = ZH.dh left join " +
           settlement_.partnerTable +
           " K on K.autoid = ZH.kid left join zl_zhanghu Z on Z.autoid = ZH.zhid left join zl_fangshi F on F.autoid ="
           " ZH.fsid where ZH.dh = ? order by M.autoid";
}

}  // namespace tl::money
