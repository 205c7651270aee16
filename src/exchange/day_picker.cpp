/*
 * Builds a date box set to today; it has no parent, so the caller must place it.
 */
#include "exchange/day_picker.h"

#include "platform/ui/chinese_dates.h"

#include <QDateEdit>

namespace tl::exchange {

QDateEdit* day_picker() {
    auto* picker = new QDateEdit(QDate::currentDate());
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

}  // namespace tl::exchange
