// The member card a customer holds, in the customer editor: card number, identity
// number, validity, card kind, birthday and the credit limit the sales approval reads.
#include "masterdata/partners/partner_editor.h"
#include "platform/db/value_text.h"
#include "platform/ui/optional_date_edit.h"

#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

void PartnerEditorWindow::buildMemberFields() {
    addField(QStringLiteral("会员卡号："), new QLineEdit, QStringLiteral("Edit_h_code"), QStringLiteral("H_code"));
    addField(QStringLiteral("身份帐号："), new QLineEdit, QStringLiteral("Edit_h_sfz"), QStringLiteral("H_sfz"));
    addField(QStringLiteral("有效日期："), new tl::ui::OptionalDateEdit, QStringLiteral("dtp_h_begrq"),
             QStringLiteral("H_begrq"));
    addField(QStringLiteral("截止日期："), new tl::ui::OptionalDateEdit, QStringLiteral("dtp_h_endrq"),
             QStringLiteral("H_endrq"));
    // Picked only: a kind typed in could be neither.
    cardKind_ = addField(QStringLiteral("会员类型："), new QComboBox, QStringLiteral("combox_h_kind"));
    cardKind_->addItems({QStringLiteral("积分卡"), QStringLiteral("储值卡")});
    addField(QStringLiteral("会员生日："), new tl::ui::OptionalDateEdit, QStringLiteral("dtp_h_brith"),
             QStringLiteral("h_brith"));
    credit_ = addField(QStringLiteral("信誉度："), new QLineEdit, QStringLiteral("Edit_xyd_je"));
}

// An empty row (a new customer) shows no kind and no credit.
void PartnerEditorWindow::showMemberCard(const QVariantMap& row) {
    cardKind_->setCurrentIndex(cardKind_->findText(row.value(QStringLiteral("h_kind")).toString()));
    const QVariant credit = row.value(QStringLiteral("xyd_je"));
    credit_->setText(tl::db::valueText(credit));
}

QVariantMap PartnerEditorWindow::memberCardValues() {
    const std::optional<QVariant> credit = tl::db::typedBoxNumber(credit_->text());
    if (!credit) refuse(QStringLiteral("信誉度不正确，请重新录入！"));
    return {{QStringLiteral("H_kind"), cardKind_->currentIndex() < 0 ? QVariant() : cardKind_->currentText()},
            {QStringLiteral("xyd_je"), *credit}};
}

}  // namespace tl::masterdata
