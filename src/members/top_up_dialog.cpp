/*
 * Enters, changes and approves one member top-up. The dialog opens either empty or with the top-up
 * whose number the list window holds, and approved_ then decides which buttons work. A search
 * fills the shared picker dataset, and picking a row copies the member into read-only boxes, from
 * which the card number is turned back into an id at saving. Saving takes a number if there is
 * none yet and writes the row in the same transaction; approving then works on the stored number.
 * Both refresh the list if it is open.
 */
#include "members/top_up_dialog.h"

#include "members/dm_h.h"
#include "members/member_form.h"
#include "members/settings_query.h"
#include "members/top_up_list.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tl::members {

namespace {

const QString kNoCard = QStringLiteral("卡号不能为空！");

// Qt reports the main Enter key and the one on the number pad as different keys.
bool is_enter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// The typed text as the number it says, kept as its digits; none for an empty text or one
// that is no number.
std::optional<QVariant> typed_amount(const QString& text) {
    // An empty text is tested first, so a blank box counts as missing and not as zero.
    return text.trimmed().isEmpty() ? std::nullopt : tl::db::typedBoxNumber(text);
}

}  // namespace

Tfrm_h_chong_mx::Tfrm_h_chong_mx(QWidget* owner)
    : EditorDialog(owner, QStringLiteral("frm_h_chong_mx"), QStringLiteral("会员充值")) {
    search_ = addField(QStringLiteral("录入卡信息："), new QLineEdit, QStringLiteral("Edit_lr"));
    search_->setProperty("keepEnter", true);
    // The dialog filters this box's keys, so that Enter starts the search.
    search_->installEventFilter(this);
    pickerPanel_ = new QWidget(this);
    pickerPanel_->setObjectName(QStringLiteral("Panel_tishi"));
    picker_ = new tl::ui::DataGrid(pickerPanel_);
    picker_->setObjectName(QStringLiteral("dbgrid_tishi"));
    picker_->setColumns({{"h_code", QStringLiteral("卡号"), 100},
                         {"h_kind", QStringLiteral("类型"), 70},
                         {"caption", QStringLiteral("名称"), 140},
                         {"k_shouji", QStringLiteral("手机"), 100}});
    // The rows belong to the member module, so DM_H must exist before this dialog is built.
    picker_->setDataset(DM_H->adoq_zl_h_tishi);
    picker_->installEventFilter(this);
    connect(picker_, &QAbstractItemView::doubleClicked, this, [this] { pickMember(); });
    (new QVBoxLayout(pickerPanel_))->addWidget(picker_);
    pickerPanel_->hide();
    addWide(pickerPanel_);
    code_ = addField(QStringLiteral("卡号："), read_only_box(), QStringLiteral("Edit_h_code"));
    kind_ = addField(QStringLiteral("卡类型："), read_only_box(), QStringLiteral("Edit_h_kind"));
    name_ = addField(QStringLiteral("名称："), read_only_box(), QStringLiteral("Edit_k_name"));
    mobile_ = addField(QStringLiteral("手机："), read_only_box(), QStringLiteral("Edit_k_shouji"));
    points_ = addField(QStringLiteral("充积分："), new QLineEdit, QStringLiteral("Edit_fen"));
    money_ = addField(QStringLiteral("充金额："), new QLineEdit, QStringLiteral("Edit_je"));
    account_ = addField(QStringLiteral("帐号："), new QComboBox, QStringLiteral("combox_zhid"));
    memo_ = addField(QStringLiteral("备注："), new QLineEdit, QStringLiteral("Edit_memo"));
    dh_ = addField(QStringLiteral("单号："), read_only_box(), QStringLiteral("Edit_dh"));
    date_ = addField(QStringLiteral("日期："), date_picker(), QStringLiteral("dtp_rq"));
    save_ = addDefaultButton(QStringLiteral("保存"), QStringLiteral("btn_save"), [this] { Action_saveExecute(); });
    approve_ = addButton(QStringLiteral("审核"), QStringLiteral("btn_en"), [this] { Action_enExecute(); });
    addButton(QStringLiteral("保存新增"), QStringLiteral("Button1"), [this] { Button1Click(); });
    addCancelButton(QStringLiteral("退出"), QStringLiteral("btn_close"));
    // Enter goes 充金额 → 日期 → 保存, past the account and the remark; with the date kept
    // by the server's clock 充金额 saves at once.
    money_->setProperty("keepEnter", true);
    money_->installEventFilter(this);
    enterRuns(date_, save_);
    // Comes last because it fills and enables the controls created above.
    Action_showExecute();
}

void Tfrm_h_chong_mx::Action_showExecute() {
    tl::shell::fill_combo(*account_, QStringLiteral("select  name from zl_zhanghu where bit_en=1"));
    date_->setDate(QDate::currentDate());
    // The list's current_dh chooses the mode: a number opens that top-up, while an empty one, or
    // no list window at all, starts a new one.
    const QString dh = frm_h_chong ? frm_h_chong->current_dh : QString();
    if (dh.isEmpty()) {
        points_->setText(QStringLiteral("0"));
        money_->setText(QStringLiteral("0"));
        approved_ = false;
    } else {
        showStored(dh);
    }
    // Runs after approved_ is known, since the buttons depend on it.
    applyState();
    search_->setFocus();
}

void Tfrm_h_chong_mx::showStored(const QString& dh) {
    // The condition continues the where clause of the file's base query, which therefore has to
    // know the alias Zh.
    const QString sql = checked_settings_query(kTopUpQueryFile, QStringLiteral(" and Zh.dh=?"));
    tl::db::ResultSet rows;
    // The rows are copied into a local result within the read transaction, and the boxes are
    // filled after it has ended.
    open_read_only([&] { rows = tl::shell::DM->adoc_main->select(sql, {dh}); });
    if (rows.rows.isEmpty()) return;
    const auto value = [&rows](const char* column) {
        return rows.rows.first().value(rows.columnIndex(QString::fromLatin1(column)));
    };
    dh_->setText(value("dh").toString());
    // The first ten characters are the date: "2024-03-05 14:07:09" is cut to "2024-03-05" before
    // it is parsed.
    date_->setDate(QDate::fromString(value("rq").toString().left(10), QStringLiteral("yyyy-MM-dd")));
    code_->setText(value("h_code").toString());
    kind_->setText(value("h_kind").toString());
    name_->setText(value("caption").toString());
    points_->setText(tl::db::valueText(value("fen")));
    money_->setText(tl::db::valueText(value("je")));
    memo_->setText(value("memo").toString());
    approved_ = value("bit_en").toInt() == 1;
    account_->setCurrentText(tl::shell::query_value(QStringLiteral("select name as zhi from zl_zhanghu where autoid=?"),
                                                    {value("zhid").toLongLong()}));
}

// Has to be called again whenever approved_ changes, as nothing else updates these buttons.
void Tfrm_h_chong_mx::applyState() {
    save_->setEnabled(!approved_);
    approve_->setEnabled(!approved_);
    // This also steers the keyboard: eventFilter looks at whether the date is enabled to choose
    // where Enter goes from the money box.
    date_->setEnabled(!tl::shell::sys_bit_server_dt);
}

void Tfrm_h_chong_mx::say(const QString& text) {
    statusLabel()->setText(text);
    statusLabel()->show();
}

// Finds the member by the card number on show. The result is empty both without a card and when no
// member has that card, and save and approval treat the two alike.
QString Tfrm_h_chong_mx::memberId() const {
    if (code_->text().isEmpty()) return {};
    return tl::shell::query_value(QStringLiteral("select autoid as zhi from zl_qy_kehu where h_code=?"),
                                  {code_->text()});
}

// Returning true consumes the key, so nothing else acts on it. Whatever is not handled here goes
// on to the base class.
bool Tfrm_h_chong_mx::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return EditorDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == search_ && is_enter(key)) {
        // The search opens a query, and an exception must not travel through Qt's event delivery,
        // so it runs guarded.
        tl::ui::run_guarded([this] { searchMembers(); });
        return true;
    }
    if (watched == picker_ && is_enter(key)) {
        pickMember();
        return true;
    }
    if (watched == money_ && is_enter(key)) {
        // When the server's clock sets the time there is no date to enter, so Enter saves through
        // the button, which does nothing while disabled.
        if (date_->isEnabled()) tl::ui::enter_into(date_);
        else save_->click();
        return true;
    }
    // Escape closes just the picker and is consumed here, so it does not reach the dialog.
    if (watched == picker_ && key->key() == Qt::Key_Escape) {
        pickerPanel_->hide();
        search_->setFocus();
        return true;
    }
    return EditorDialog::eventFilter(watched, event);
}

// The typed text is bound as the pattern, whatever quotes it holds.
void Tfrm_h_chong_mx::searchMembers() {
    // An empty text would become a pattern that fits nearly every member.
    if (search_->text().isEmpty()) {
        tl::ui::show_message(QStringLiteral("请录入卡号信息-卡号，手机，身份证，姓名等其中任意一项！"));
        return;
    }
    // One pattern is bound four times, so a typed "138" finds members with those digits in the
    // card, name, mobile or identity column.
    const QString like = containing(search_->text());
    DM_H->adoq_zl_h_tishi->open(
        QStringLiteral("select h_code,caption,h_kind,k_shouji  from zl_qy_kehu where 1=1 "
                       " and (h_code like ? or caption like ? or k_shouji like ?  or H_sfz like ?) order by h_code "),
        {like, like, like, like});
    picker_->setDataset(DM_H->adoq_zl_h_tishi);
    pickerPanel_->show();
    picker_->setFocus();
}

void Tfrm_h_chong_mx::pickMember() {
    const tl::db::Dataset& rows = *DM_H->adoq_zl_h_tishi;
    // Enter or a double click on an empty result changes nothing and leaves the picker open.
    if (!rows.isOpen() || rows.isEmpty()) return;
    // Reads the dataset's current row, the one selected in the grid.
    code_->setText(rows.field("h_code").asString());
    name_->setText(rows.field("caption").asString());
    kind_->setText(rows.field("h_kind").asString());
    mobile_->setText(rows.field("k_shouji").asString());
    pickerPanel_->hide();
    tl::ui::enter_into(points_);
}

void Tfrm_h_chong_mx::Action_saveExecute() { save(); }

// Every check comes before the number: a refused top-up takes none. The number and the
// fields are written in one transaction, so a failed write leaves no numbered row.
bool Tfrm_h_chong_mx::save() {
    // 保存新增 stays enabled for an approved top-up, so disabling the save button is not enough and
    // the state is tested here too.
    if (approved_) {
        tl::ui::show_message(QStringLiteral("本数据已经审核，如要操作请进行反审核。"), tl::ui::kTitleTipInfo);
        return false;
    }
    // However the dialog was opened (a double click on the list among them).
    tl::shell::require(dh_->text().isEmpty() ? tl::shell::Right::Add : tl::shell::Right::Edit);
    // The stamp is taken once and handed to both procedures, so the number and the row carry the
    // same time.
    const QString rq = stamp_time(*date_);
    const QString kid = memberId();
    if (kid.isEmpty()) {
        tl::ui::show_message(kNoCard);
        return false;
    }
    const std::optional<QVariant> fen = typed_amount(points_->text());
    // refuse has to leave the method, because the value is read below without another test. A
    // missing member, by contrast, returns false.
    if (!fen) refuse(QStringLiteral("积分不是数值格式"));
    const std::optional<QVariant> je = typed_amount(money_->text());
    if (!je) refuse(QStringLiteral("金额不是数值格式"));
    // An account that is disabled or not found gives an empty id, which is stored as "0".
    const QString account = tl::shell::query_value(
        QStringLiteral("select autoid as zhi from zl_zhanghu where bit_en=1 and name=?"), {account_->currentText()});
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    // The new number stays in this local until the transaction has succeeded. If the write fails,
    // the box is still empty and the next attempt asks for a number again.
    QString dh = dh_->text();
    try {
        tl::db::in_transaction(c, [&] {
            // A stored top-up keeps its number; a new one gets its number from the output
            // parameter dh of h_chong_dh.
            if (dh_->text().isEmpty())
                dh = tl::db::call(c, QStringLiteral("h_chong_dh"),
                                  {kid, rq, tl::shell::cur_wid, tl::shell::cur_uid, QStringLiteral("HC")})
                         .output(QStringLiteral("dh"))
                         .toString();
            tl::db::call(c, QStringLiteral("h_chong_save"),
                         {dh, rq, kid, *fen, *je, tl::shell::cur_wid, tl::shell::cur_uid, memo_->text(),
                          account.isEmpty() ? QStringLiteral("0") : account});
        });
    } catch (const tl::db::DbError& e) {
        refuse(QStringLiteral("保存失败，请重新录入：") + e.text());
    }
    // From here on the dialog holds a stored top-up: saving again writes to the same number and
    // asks for the Edit right instead of Add.
    dh_->setText(dh);
    // The list may have been closed in the meantime, which leaves the pointer null.
    if (frm_h_chong) frm_h_chong->Action_selectExecute();
    tl::ui::show_message(QStringLiteral("保存成功！"));
    say(QStringLiteral("保存成功"));
    search_->setFocus();
    return true;
}

void Tfrm_h_chong_mx::Action_enExecute() {
    if (approved_) {
        tl::ui::show_message(QStringLiteral("本数据已经审核，无需在进行审核。"), tl::ui::kTitleTipInfo);
        return;
    }
    tl::shell::require(tl::shell::Right::Approve);
    if (memberId().isEmpty()) {
        tl::ui::show_message(kNoCard);
        return;
    }
    // A top-up has a number once it has been saved, so this turns away one that was never stored.
    if (dh_->text().isEmpty()) {
        tl::ui::show_message(QStringLiteral("单号不能为空！"));
        return;
    }
    try {
        // Just the number is passed: the procedure works on the stored top-up, and text typed
        // since the last save is not written here.
        tl::db::call(*tl::shell::DM->adoc_main, QStringLiteral("h_chong_en"), {dh_->text()});
    } catch (const tl::db::DbError& e) {
        refuse(QStringLiteral("审核失败，请重新录入：") + e.text());
    }
    if (frm_h_chong) frm_h_chong->Action_selectExecute();
    tl::ui::show_message(QStringLiteral("审核成功！"));
    say(QStringLiteral("审核成功"));
    // Set after the procedure has succeeded, so a failed approval leaves both buttons usable for
    // another try.
    approved_ = true;
    applyState();
    search_->setFocus();
}

// Points, money, account and remark stay for the next top-up; a top-up not stored stays
// as it is shown, its member and number with it.
void Tfrm_h_chong_mx::Button1Click() {
    // A refusal that throws also ends the method here, before any box is emptied.
    if (!save()) return;
    // Emptying the number is what makes the next save a new top-up; emptying the card forces a
    // member to be picked again.
    for (QLineEdit* box : {dh_, code_, name_, mobile_}) box->clear();
}

}  // namespace tl::members
