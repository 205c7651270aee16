#include "planning/plan_controls.h"

#include "platform/ui/chinese_dates.h"
#include "shell/data_modules.h"

#include <QDateEdit>

namespace tl::planning {

QDateEdit* date_picker() {
    auto* picker = new QDateEdit(QDate::currentDate());
    picker->setCalendarPopup(true);
    tl::ui::use_chinese_date_form(*picker);
    return picker;
}

tl::db::Dataset& shengchan(const char* name) {
    return tl::shell::module_dataset(QStringLiteral("DM_SHENGCHAN"), QString::fromLatin1(name));
}

}  // namespace tl::planning
