/*
 * Looks up a customer by a typed card or mobile number and hands the result to the goods document
 * window that opened the dialog. Registration stores a factory under the kind's window class, and
 * each call builds one dialog and runs it modally. A match fills the opener and closes the dialog;
 * an empty entry or no match shows a message and leaves it open for another try.
 */
#include "docengine/member_card_reader.h"

#include "docengine/goods_document_window.h"
#include "platform/db/value_text.h"
#include "platform/ui/editor_dialog.h"
#include "platform/ui/first_show.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/window_openers.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace tl::docengine {

namespace {

class MemberCardReader : public tl::ui::EditorDialog {
public:
    MemberCardReader(const CardReaderKind& kind, GoodsDocumentWindow& opener)
        : EditorDialog(&opener, kind.windowClass.mid(1), kind.caption), opener_(opener) {
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(19);
        setFont(font);
        resize(kind.size);
        auto* label = new QLabel(QStringLiteral("会员卡号/手机号："), this);
        label->setObjectName(QStringLiteral("Label1"));
        addWide(label);
        card_ = new QLineEdit(this);
        card_->setObjectName(QStringLiteral("Edit_h_code"));
        card_->setFixedHeight(kind.entryHeight);
        addWide(card_);
        auto* status = new QStatusBar(this);
        status->setObjectName(QStringLiteral("StatusBar1"));
        addWide(status);
        enterRuns(card_,
                  addDefaultButton(QStringLiteral("读卡"), QStringLiteral("BitBtn1"), [this] { Action_okExecute(); }));
        addCancelButton(QStringLiteral("退出"), QStringLiteral("BitBtn2"));
        tl::ui::on_first_show(this, [this] { card_->setFocus(); });
    }

    // The number is compared as typed; the first customer whose card or mobile it is wins.
    void Action_okExecute() {
        const QString card = card_->text();
        if (card.isEmpty()) return say(QStringLiteral("卡号或手机号不能为空，请重新录入或读入！"));
        // The one typed text is bound twice, once per placeholder; the order by autoid makes the
        // choice repeatable when several customers match.
        const QString partner = tl::db::valueText(tl::shell::DM->adoc_main->scalar(
            "select caption from zl_qy_kehu where H_code=? or K_shouji=? order by autoid limit 1", {card, card}));
        // A customer whose caption is empty ends here too, just like a number that matches nobody.
        if (partner.isEmpty()) return say(QStringLiteral("无此卡号，请重新录入或读入！"));
        opener_.setMemberCard(card, partner);
        accept();
    }

private:
    void say(const QString& text) { tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information, this); }

    GoodsDocumentWindow& opener_;
    QLineEdit* card_ = nullptr;
};

}  // namespace

void register_card_reader(const CardReaderKind& kind) {
    // The lambda copies the kind, since it runs long after the caller's reference may have gone.
    tl::shell::register_window(kind.windowClass, [kind](QWidget* owner) -> QWidget* {
        auto* opener = qobject_cast<GoodsDocumentWindow*>(owner);
        if (!opener) return nullptr;
        MemberCardReader reader(kind, *opener);
        // exec() blocks until the dialog closes, so the reader can live on the stack and no window
        // is left to return.
        reader.exec();
        return nullptr;
    });
}

}  // namespace tl::docengine
