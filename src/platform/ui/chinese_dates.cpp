#include "platform/ui/chinese_dates.h"

#include <QDateTimeEdit>
#include <QLocale>

namespace tl::ui {

namespace {

// The Chinese form for a picker that still has the short form of a locale (the default
// one, which a picker starts with, or its own); empty when its window chose another.
QString chinese_form_for(const QString& form, const QLocale& picker_locale) {
    for (const QLocale& locale : {QLocale(), picker_locale}) {
        if (form == locale.dateFormat(QLocale::ShortFormat)) return kChineseDateForm;
        if (form == locale.dateTimeFormat(QLocale::ShortFormat)) return kChineseDateTimeForm;
        if (form == locale.timeFormat(QLocale::ShortFormat)) return kChineseTimeForm;
    }
    return {};
}

}  // namespace

QString date_text(const QDate& date) { return date.toString(kChineseDateForm); }

void use_chinese_date_form(QDateTimeEdit& picker) {
    const QString chinese = chinese_form_for(picker.displayFormat(), picker.locale());
    if (chinese.isEmpty()) return;
    picker.setLocale(QLocale(QLocale::Chinese, QLocale::China));
    picker.setDisplayFormat(chinese);
}

}  // namespace tl::ui
