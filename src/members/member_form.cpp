/*
 * Supplies the member windows with ready-made input controls and with the conversions from typed
 * text to query values and time stamps.
 */
#include "members/member_form.h"

#include "platform/ui/chinese_dates.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QVariant>

namespace tl::members {

QDateEdit* date_picker() {
    auto* picker = new QDateEdit(QDate::currentDate());
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

QComboBox* item_combo(const QStringList& items) {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->addItems(items);
    // Adding items to an empty combo selects the first one, so the text is cleared to start
    // without a choice.
    combo->setEditText({});
    return combo;
}

QLineEdit* read_only_box() {
    auto* box = new QLineEdit;
    box->setReadOnly(true);
    return box;
}

// An empty text would give "%%", which matches any value that is not null, so the searches test
// for empty text first.
QString containing(const QString& text) { return '%' + text + '%'; }

QVariant yes_no_flag(const QString& text) {
    if (text == QStringLiteral("是")) return 1;
    if (text == QStringLiteral("否")) return 0;
    return {};
}

QString stamp_time(const QDateEdit& picker) {
    // With the server's clock in use the picker is ignored. Otherwise a picked 2024-03-05 at
    // 14:07:09 gives "2024-03-05 14:07:09".
    const QDateTime at = tl::shell::sys_bit_server_dt ? tl::shell::server_date_minus(nullptr, QStringLiteral("0"))
                                                      : QDateTime(picker.date(), tl::shell::local_now().time());
    return at.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

}  // namespace tl::members
