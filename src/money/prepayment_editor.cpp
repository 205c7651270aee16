/*
 * Lets the user enter, save and approve a single prepayment document, with tables, procedures and
 * wording taken from a PrepaymentKind. The number box carries the state: empty means a new
 * document, and the first successful save fills it. Loading, saving and approving all go by that
 * number. Once a document is approved, both action buttons are off. The callback given by the
 * opener runs after each successful save or approval, so the opener can react to the change.
 */
#include "money/prepayment_editor.h"

#include "money/money_form.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tl::money {

PrepaymentEditor::PrepaymentEditor(QWidget* owner, const PrepaymentKind& kind, const QString& dh,
                                   std::function<void()> changed)
    : EditorDialog(owner, kind.editorName, kind.editorCaption), kind_(kind), changed_(std::move(changed)) {
    statusLabel()->setObjectName(QStringLiteral("Panel_err"));
    statusLabel()->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    // The order matters: the boxes must exist before the number is set, and Action_showExecute
    // loads the document by the number it finds in the box.
    buildFields();
    number_->setText(dh);
    Action_showExecute();
}

void PrepaymentEditor::buildFields() {
    partner_ = addField(kind_.editorPartnerLabel + QStringLiteral("："), editable_combo(), "combox_kid");
    account_ = addField(QStringLiteral("账户："), editable_combo(), "combox_zhid");
    method_ = addField(QStringLiteral("方式："), editable_combo(), "combox_fsid");
    amount_ = addField(QStringLiteral("金额："), new QLineEdit, "Edit_je");
    month_ = addField(QStringLiteral("终止帐月："), new QLineEdit, "Edit_rq_ym");
    summary_ = addField(QStringLiteral("摘要："), new QLineEdit, "Edit_zhaiyao");
    number_ = addField(QStringLiteral("单号："), new QLineEdit, "Edit_dh");
    number_->setReadOnly(true);
    date_ = addField(QStringLiteral("日期："), date_picker(), "dtp_rq");
    // The month follows the date and is seldom changed: Enter goes from the amount to the summary.
    QWidget::setTabOrder(amount_, summary_);
    save_ = kind_.enterSaves ? addDefaultButton(QStringLiteral("确定"), "btn_save", [this] { Action_saveExecute(); })
                             : addButton(QStringLiteral("确定"), "btn_save", [this] { Action_saveExecute(); });
    approve_ = addButton(QStringLiteral("审核"), "btn_en", [this] { Action_enExecute(); });
    addCancelButton(QStringLiteral("退出"));
    // Enter presses 确定 only while it is enabled: an approved document is never saved by a key.
    if (kind_.enterSaves) {
        // The casts give the braces one common element type, which a loop over mixed widget
        // pointers needs.
        for (QWidget* field :
             {static_cast<QWidget*>(partner_), static_cast<QWidget*>(account_), static_cast<QWidget*>(method_),
              static_cast<QWidget*>(amount_), static_cast<QWidget*>(month_), static_cast<QWidget*>(summary_)})
            enterRuns(field, save_);
    } else {
        enterRuns(summary_, save_);
    }
}

void PrepaymentEditor::Action_showExecute() {
    using tl::shell::fill_combo;
    // Partners are limited to bit_en=1, while accounts and methods are listed without that
    // condition.
    fill_combo(*partner_, "select caption as name from " + kind_.partnerTable + " where bit_en=1");
    fill_combo(*account_, QStringLiteral("select name as name from zl_zhanghu"));
    fill_combo(*method_, QStringLiteral("select name as name from zl_fangshi"));
    partner_->setFocus();
    // Defaults that stand when no document is found: today, and its month, so 15 March 2024 gives
    // "202403". A stored document replaces the month if it has one, but not the date shown.
    show_today(*date_);
    month_->setText(date_->date().toString(QStringLiteral("yyyyMM")));
    bool approved = false;
    // adoq_pub belongs to the shared data module, so it is closed before its SQL changes and again
    // once the values have been read.
    tl::db::Dataset& q = *tl::shell::DM->adoq_pub;
    q.close();
    q.setSql("select ZH.dh,ZH.zhaiyao,ZH.je,K.caption K_name,Z.name zhname,F.name fsname,ZH.rq_ym,ZH.bit_en from " +
             kind_.table() + " ZH left join " + kind_.partnerTable +
             " K on ZH.kid=K.autoid left join zl_zhanghu Z on ZH.zhid=Z.autoid"
             " left join zl_fangshi F on ZH.fsid=F.autoid where ZH.dh=?");
    q.setParams({number_->text()});
    q.open();
    if (!q.isEmpty()) {
        partner_->setCurrentText(q.field("K_name").asString());
        account_->setCurrentText(q.field("zhname").asString());
        method_->setCurrentText(q.field("fsname").asString());
        amount_->setText(q.field("je").asString());
        summary_->setText(q.field("zhaiyao").asString());
        if (!q.field("rq_ym").asString().isEmpty()) month_->setText(q.field("rq_ym").asString());
        approved = q.field("bit_en").asInt() == 1;
    }
    q.close();
    showApproved(approved);
}

void PrepaymentEditor::showApproved(bool approved) {
    save_->setEnabled(!approved);
    approve_->setEnabled(!approved);
}

void PrepaymentEditor::say(const QString& text) {
    statusLabel()->setText(text);
    statusLabel()->show();
}

QString PrepaymentEditor::documentTime() const {
    // The date box shows today even for a stored document, so its real time has to be read from
    // the table.
    return tl::shell::query_value("select rq as zhi from " + kind_.table() + " where dh=?", {number_->text()});
}

void PrepaymentEditor::Action_saveExecute() {
    const QString month = month_->text().trimmed();
    // All input is checked before the transaction starts; AbortAction ends the action without
    // reaching the database write.
    if (!valid_month(month)) {
        tl::ui::show_message(QStringLiteral("终止帐月格式为yyyymm格式！"));
        throw tl::ui::AbortAction{};
    }
    const qint64 kid = id_named(kind_.partnerTable, QStringLiteral("caption"), partner_->currentText());
    if (kid == 0) refuse(kind_.partnerRefusal);
    const qint64 zhid = id_named(QStringLiteral("zl_zhanghu"), QStringLiteral("name"), account_->currentText());
    if (zhid == 0) refuse(QStringLiteral("账户为空或不正确,请重新选择"));
    const qint64 fsid = id_named(QStringLiteral("zl_fangshi"), QStringLiteral("name"), method_->currentText());
    if (fsid == 0) refuse(QStringLiteral("方式为空或不正确,请重新选择"));
    const std::optional<QVariant> je = tl::db::typedBoxNumber(amount_->text());
    // Blank text gets its own test beside the failed conversion. je is dereferenced further down,
    // which relies on refuse() not returning.
    if (!je || amount_->text().trimmed().isEmpty()) refuse(QStringLiteral("金额为空或不正确,请重新选择"));

    // The new number stays in this local until the transaction has succeeded. If the save fails,
    // the box remains empty and the next attempt asks for a number again.
    QString dh = number_->text();
    try {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        tl::db::in_transaction(c, [&] {
            // A stored document keeps its own time when saved again; only a new one takes the date
            // box, below.
            QString rq = documentTime();
            // Starts from the box again, so a repeated run of this block would not carry over a
            // number from an undone attempt.
            dh = number_->text();
            if (dh.isEmpty()) {
                rq = stamp_time(*date_);
                // Number and content are written in one transaction, so a failing save also undoes
                // the numbering call's changes to the database.
                dh = tl::db::call(c, kind_.procedure("_zhu_dh"),
                                  tl::db::NamedArgs{{"kid", kid},
                                                    {"rq", rq},
                                                    {"wid", tl::shell::cur_wid},
                                                    {"uid", tl::shell::cur_uid},
                                                    {"my_head", kind_.prefix}})
                         .output("dh")
                         .toString();
            }
            tl::db::call(c, kind_.procedure("_save"),
                         tl::db::NamedArgs{{"dh", dh},
                                           {"rq", rq},
                                           {"rq_ym", month.left(6)},
                                           {"kid", kid},
                                           {"zhaiyao", summary_->text()},
                                           {"je", *je},
                                           {"zhid", zhid},
                                           {"fsid", fsid}});
        });
    } catch (const tl::db::DbError& e) {
        say(tl::ui::with_reason(QStringLiteral("保存失败"), e.text()));
        return;
    }
    number_->setText(dh);
    say(QStringLiteral("保存成功"));
    // The callback is optional, and calling an empty std::function would throw.
    if (changed_) changed_();
}

void PrepaymentEditor::Action_enExecute() {
    // With sys_bit_1 set, the boxes are saved first; for a new document this is what supplies the
    // number tested next.
    if (tl::shell::sys_bit_1) tl::ui::run_guarded([this] { Action_saveExecute(); });
    if (number_->text().isEmpty()) {
        say(QStringLiteral("没有数据。无需审核"));
        return;
    }
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要审核吗？请确认数据是否正确"))) return;
    try {
        tl::db::call(
            *tl::shell::DM->adoc_main, kind_.procedure("_zhu_en"),
            tl::db::NamedArgs{{"dh", number_->text()}, {"uid", tl::shell::cur_uid}, {"rq", stamp_time(*date_)}});
    } catch (const tl::db::DbError& e) {
        // The buttons are left as they were, so the user can try again.
        say(tl::ui::with_reason(QStringLiteral("审核失败,请重新操作"), e.text()));
        return;
    }
    say(QStringLiteral("审核成功"));
    // Switches both buttons off at once, without loading the document again.
    showApproved(true);
    if (changed_) changed_();
}

}  // namespace tl::money
