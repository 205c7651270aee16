#pragma once
// "读会员卡": the customer of a member card, found by its card number or the customer's
// mobile number, put into the opening document window's customer box, which it locks.
// One dialog serves the sales delivery, the sales return and the exchange sale, each under
// its own class.
#include <QSize>
#include <QString>

namespace tl::docengine {

struct CardReaderKind {
    QString windowClass;   // "Tfrm_jxc_xs_ck_read"; the dialog's objectName drops the "T"
    QSize size;            // the dialog's size
    int entryHeight = 24;  // the height of the entry Edit_h_code
    QString caption = QStringLiteral("读会员卡");
};

// Registers the reader under its class; opened by 读卡 of a goods document window, it
// fills that window.
void register_card_reader(const CardReaderKind& kind);

}  // namespace tl::docengine
