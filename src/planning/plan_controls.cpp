/*
 * Supplies the planning windows with a preset date box, access to the production datasets by name,
 * and a builder for text filters.
 */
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

void add_like(QString& sql, QVariantList& params, const QString& text, const QStringList& columns) {
    if (text.isEmpty()) return;
    QStringList any;
    for (const QString& column : columns) {
        any << column + QStringLiteral(" like ?");
        params << QLatin1Char('%') + text + QLatin1Char('%');
    }
    // The brackets keep the or terms together; without them a match in one column would get past
    // the conditions already in the statement.
    sql += " and (" + any.join(QStringLiteral(" or ")) + ")";
}

}  // namespace tl::planning
