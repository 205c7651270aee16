#include "doccash/cash_dialog.h"

#include "doccash/amount_text.h"
#include "docengine/goods_document_window.h"
#include "docengine/kind_parts.h"
#include "platform/db/column_types.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "server/stock/short_keys.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::doccash {

namespace {

const char* const kCaption = "caption";
const char* const kLastValid = "lastValid";
const char* const kColumn = "column";  // "table.column" that keeps a typed amount

// Puts a text into an amount edit as the one to fall back to.
void put(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setProperty(kLastValid, text);
}

void choose(QComboBox* combo, const QString& name) { combo->setCurrentIndex(combo->findText(name)); }

QLineEdit* read_only(QLineEdit* edit) {
    edit->setReadOnly(true);
    return edit;
}

tl::db::Connection& account_set() { return *tl::shell::DM->adoc_main; }

struct AmountLabels {
    QString due, paid, handedOver, note;
};

AmountLabels amount_labels(Money money) {
    if (money == Money::Received)
        return {QStringLiteral("应收："), QStringLiteral("收款金额："), QStringLiteral("实收："),
                QStringLiteral("说明：实收和找零为客户起计算作用")};
    return {QStringLiteral("应付："), QStringLiteral("付款金额："), QStringLiteral("实付："),
            QStringLiteral("说明：实付和找零为客户起计算作用")};
}

}  // namespace

CashDialog::CashDialog(const CashDialogKind& kind, tl::docengine::GoodsDocumentWindow& opener)
    : EditorDialog(&opener, kind.windowClass.mid(1), kind.caption), kind_(kind), opener_(opener) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    const AmountLabels labels = amount_labels(kind.money);
    partner_ = addField(kind.partnerLabel, read_only(new QLineEdit), "Edit_k_caption");
    number_ = addField(QStringLiteral("单号："), read_only(new QLineEdit), "Edit_dh");
    due_ = addField(labels.due, read_only(new QLineEdit), "Edit_ys_je");
    account_ = addField(QStringLiteral("账户："), new QComboBox, "combox_zhid");
    method_ = addField(QStringLiteral("方式："), new QComboBox, "combox_fsid");
    paid_ = addAmount(labels.paid, "Edit_fk_je", kind.settlementLines + ".fk_je");
    writeOff_ = addAmount(QStringLiteral("整单抹零："), "Edit_zk_je", kind.settlementLines + ".zk_je");
    auto* note = new QLabel(labels.note, this);
    note->setObjectName(QStringLiteral("Label_note"));
    note->setStyleSheet(QStringLiteral("QLabel { background: #FFFBF0; }"));
    addWide(note);
    handedOver_ = addAmount(labels.handedOver, "Edit_shifukuan", opener.kind().headerTable + ".shifukuan");
    change_ = addField(QStringLiteral("找零："), read_only(new QLineEdit), "Edit_zhaoling");
    change_->setStyleSheet(QStringLiteral("QLineEdit { background: #D4D0C8; }"));
    ok_ = addDefaultButton(QStringLiteral("确定[&O]"), "BitBtn1", [this] { Action_okExecute(); });
    addCancelButton(QStringLiteral("取消[&E]"), QStringLiteral("BitBtn2"));
    resize(426, 437);
}

// A typed amount, kept in `column`: only digits and "." are taken, every change recalculates
// from the text as it now stands, Enter moves on by the edit's rule.
QLineEdit* CashDialog::addAmount(const QString& label, const QString& name, const QString& column) {
    auto* edit = addField(label, new QLineEdit, name);
    put(edit, QStringLiteral("0"));
    edit->setProperty(kCaption, QString(label).remove(u'：'));
    edit->setProperty(kColumn, column);
    edit->setProperty("keepEnter", true);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { tl::ui::run_guarded([this, edit] { amountEdited(edit); }); });
    // The change follows every amount it is worked out from, however that amount changed
    // (typed, pasted, written off by what was paid); the dialog shows what was recorded
    // until the first such change.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        if (shown_) showChange();
    });
    return edit;
}

void CashDialog::Action_showExecute() {
    tl::shell::fill_combo(*account_, QStringLiteral("select name as name from zl_zhanghu where bit_en=1"));
    tl::shell::fill_combo(*method_, QStringLiteral("select name as name from zl_fangshi where bit_en=1"));
    partner_->setText(opener_.headerText(tl::docengine::ListSource::Partners));
    number_->setText(opener_.number());
    readDocument();
    readSettlement();
    if (account_->currentText().isEmpty())
        choose(account_, tl::shell::query_value(QStringLiteral("select name as zhi from zl_zhanghu where bit_mrxk=1")));
    if (method_->currentText().isEmpty())
        choose(method_, tl::shell::query_value(QStringLiteral("select name as zhi from zl_fangshi where bit_mrxk=1")));
    for (QLineEdit* edit : {paid_, writeOff_, handedOver_, change_})
        if (edit->text().isEmpty()) put(edit, QStringLiteral("0"));
    // The proposal: pay the whole amount due.
    if (paid_->text() == QLatin1String("0")) put(paid_, due_->text());
    paid_->setFocus();
    shown_ = true;
}

// The amount due, the cash columns and the approval of the header, the department and
// employee of the first line.
void CashDialog::readDocument() {
    const tl::docengine::DocumentKind& doc = opener_.kind();
    const tl::db::ResultSet r = account_set().select(
        "select ZH.kid,ZH.ys_je,ZH.shifukuan,ZH.zhaoling,ZH.bit_en,M.bmid,M.sellid from " + doc.headerTable +
            " ZH left join " + doc.linesTable + " M on ZH.dh=M.dh where ZH.dh=? order by M.autoid",
        {number_->text()});
    const QVariantList row = r.rows.value(0);
    const bool hasLines = !row.value(5).isNull();
    kid_ = hasLines ? row.value(0).toString() : QString();
    bmid_ = hasLines ? row.value(5).toString() : QString();
    sellid_ = hasLines ? row.value(6).toString() : QString();
    put(due_, row.isEmpty() ? QString() : stored_amount(row.value(1)).text());
    put(handedOver_, row.isEmpty() ? QString() : stored_amount(row.value(2)).text());
    put(change_, row.isEmpty() ? QString() : stored_amount(row.value(3)).text());
    ok_->setEnabled(tl::db::valueInt(row.value(4)) != 1);
}

// The account, method and amounts of the document's cash settlement, once it has one.
void CashDialog::readSettlement() {
    const tl::db::ResultSet r = account_set().select(
        "select Z.name zh_name,F.name fs_name,M.zk_je,M.fk_je from " + kind_.settlementHeader + " ZH join " +
            kind_.settlementLines +
            " M on ZH.dh=M.dh join zl_zhanghu Z on ZH.zhid=Z.autoid join zl_fangshi F on ZH.fsid=F.autoid"
            " where M.bit_xk=1 and M.yw_dh=?",
        {number_->text()});
    const QVariantList row = r.rows.value(0);
    choose(account_, row.value(0).toString());
    choose(method_, row.value(1).toString());
    put(writeOff_, row.isEmpty() ? QString() : stored_amount(row.value(2)).text());
    put(paid_, row.isEmpty() ? QString() : stored_amount(row.value(3)).text());
}

bool CashDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    if (event->type() == QEvent::MouseButtonPress && kind_.mouseRecalc.contains(edit->objectName()))
        tl::ui::run_guarded([this] { Action_mouse_clickExecute(); });
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        tl::ui::run_guarded([this, edit] { enterIn(edit); });
        return true;
    }
    // Letters and signs never reach an amount; digits, ".", editing and moving keys do.
    const QString typed = key->text();
    return !typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit() && typed != QLatin1String(".");
}

void CashDialog::mousePressEvent(QMouseEvent* event) {
    EditorDialog::mousePressEvent(event);
    if (kind_.recalcOnSurface) tl::ui::run_guarded([this] { Action_mouse_clickExecute(); });
}

// The edit's text once the key took effect: a text that is no amount (a second ".", a
// pasted letter) is refused and the edit keeps its last amount.
void CashDialog::amountEdited(QLineEdit* edit) {
    if (!parse_amount(edit->text())) {
        const QString refused = edit->text();
        put(edit, edit->property(kLastValid).toString());
        statusLabel()->setText(
            QStringLiteral("“%1”不是金额：“%2”。").arg(edit->property(kCaption).toString(), refused));
        statusLabel()->show();
        return;
    }
    statusLabel()->hide();
    edit->setProperty(kLastValid, edit->text());
    if (edit == paid_) put(writeOff_, amount(due_).minus(amount(paid_)).text());
}

// The change as the amounts now stand: exact on their digits, each as typed.
void CashDialog::showChange() {
    put(change_, amount(handedOver_).minus(amount(paid_)).minus(amount(writeOff_)).text());
}

// An amount its column cannot keep (places beyond its scale, digits beyond its range, or
// on an engine that keeps a double, digits a double would change) is refused, naming its
// box, which keeps the focus and the text to be corrected.
void CashDialog::refuseUnkept(QLineEdit* edit) {
    const QString column = edit->property(kColumn).toString();
    const qsizetype dot = column.indexOf(u'.');
    const tl::db::ColumnType type = tl::db::readColumnTypes(account_set(), column.left(dot)).value(column.mid(dot + 1));
    const QString text = edit->text().trimmed();
    try {
        tl::db::fitToColumn(text.isEmpty() ? QStringLiteral("0") : text, type, edit->property(kCaption).toString(),
                            tl::db::ExtraDecimals::Refuse);
    } catch (const tl::db::DbError& e) {
        edit->setFocus();
        tl::ui::show_message(e.text(), tl::ui::kTitleTip, tl::ui::Icon::Warning, this);
        throw tl::ui::AbortAction{};
    }
}

void CashDialog::enterIn(QLineEdit* edit) {
    refuseUnkept(edit);
    if (edit == paid_) {
        tl::ui::enter_into(writeOff_);
    } else if (edit == writeOff_) {
        if (writeOffTooLarge()) warnWriteOff();
        else tl::ui::enter_into(handedOver_);
    } else if (edit == handedOver_ && ok_->isEnabled()) {
        tl::ui::enter_into(ok_);
    }
}

// A worked-out amount (the write-off proposed, the change) may be negative, which no typed
// one is; each is sent as its digits.
tl::db::DecimalDigits CashDialog::amount(QLineEdit* edit) {
    if (edit->text().trimmed().isEmpty()) put(edit, QStringLiteral("0"));
    return tl::db::DecimalDigits::read(edit->text()).value_or(tl::db::DecimalDigits{});
}

bool CashDialog::writeOffTooLarge() { return amount(due_).minus(amount(paid_)).minus(amount(writeOff_)).isNegative(); }

void CashDialog::warnWriteOff() {
    tl::ui::show_message(kind_.writeOffWarning, tl::ui::kTitleTip, tl::ui::Icon::Information, this);
}

void CashDialog::Action_mouse_clickExecute() {
    if (writeOffTooLarge()) warnWriteOff();
    else showChange();
}

QString CashDialog::idOf(const QString& table, const QComboBox* combo) const {
    return tl::shell::query_value("select autoid as zhi from " + table + " where name=?", {combo->currentText()});
}

void CashDialog::Action_okExecute() {
    const auto refuse = [this](const QString& text, tl::ui::Icon icon = tl::ui::Icon::Information) {
        tl::ui::show_message(text, tl::ui::kTitleTip, icon, this);
        throw tl::ui::AbortAction{};
    };
    // Settling approves the document: the 审核 right, whoever opened the dialog.
    tl::shell::require(tl::shell::Right::Approve);
    if (kid_.isEmpty()) refuse(QStringLiteral("单据没有货品，不能现款结算。"));
    // A document of a closed period is settled no more than it is approved.
    if (account_set()
            .scalar("select bit_jz from " + opener_.kind().headerTable + " where dh=?", {number_->text()})
            .toInt() == 1)
        refuse(tl::docengine::kClosedPeriodText);
    // What was typed is judged before anything is asked, each box in the order it is typed.
    for (QLineEdit* edit : {paid_, writeOff_, handedOver_}) refuseUnkept(edit);
    if (writeOffTooLarge()) refuse(kind_.writeOffWarning);
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要现款结算吗？请确认数据是否正确"), tl::ui::kTitleTipInfo, this))
        return;
    if (kind_.stockCheck && opener_.stock_short && !kind_.stockShortText.isEmpty()) refuse(kind_.stockShortText);

    const QDateTime time = opener_.model().actionTime();
    opener_.showDocumentDate(time);
    const QString account = idOf(QStringLiteral("zl_zhanghu"), account_);
    if (account.isEmpty()) refuse(QStringLiteral("账户信息不正确！请重新选择"));
    const QString method = idOf(QStringLiteral("zl_fangshi"), method_);
    if (method.isEmpty()) refuse(QStringLiteral("方式信息不正确！请重新选择"));
    try {
        tl::db::call(account_set(), kind_.procedure,
                     tl::db::NamedArgs{{"yw_dh", number_->text()},
                                       {"rq", time.toString(tl::db::kDateTimeFormat)},
                                       {"rq_ym", time.toString(QStringLiteral("yyyyMM"))},
                                       {"wid", tl::shell::cur_wid},
                                       {"uid", tl::shell::cur_uid},
                                       {"kid", kid_},
                                       {"bmid", bmid_},
                                       {"sellid", sellid_},
                                       {"zhid", account},
                                       {"fsid", method},
                                       {"zk_je", amount(writeOff_).text()},
                                       {"fk_je", amount(paid_).text()},
                                       {"shifukuan", amount(handedOver_).text()},
                                       {"zhaoling", amount(change_).text()}});
    } catch (const tl::db::DbError& e) {
        // The stock as it stands now, as the settlement's approval checks it: a corrected
        // document settles without being shown again. What it finds is the dialog's own: it
        // leaves the window's stock_short as its approval set it.
        const auto* shortage = dynamic_cast<const tl::server::stock::StockShortage*>(&e);
        if (shortage && kind_.stockCheck) {
            opener_.showShortages(shortage->lines(), tl::docengine::parts::stock_check());
            return;
        }
        statusLabel()->setText(e.text());
        statusLabel()->show();
        refuse(QStringLiteral("执行失败,请检测录入数据！"));
    }
    opener_.showStoredHeader();
    opener_.doc_bit_en = 1;
    opener_.Action_show_qxExecute();
    accept();
}

void register_cash_dialog(const CashDialogKind& kind) {
    tl::shell::register_window(kind.windowClass, [kind](QWidget* owner) -> QWidget* {
        auto* opener = qobject_cast<tl::docengine::GoodsDocumentWindow*>(owner);
        if (!opener) return nullptr;
        CashDialog dialog(kind, *opener);
        dialog.exec();
        return nullptr;
    });
}

}  // namespace tl::doccash
