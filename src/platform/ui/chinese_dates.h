#pragma once
// Dates as the operator reads them: the Chinese form (2026-12-13, 2026-12-13 08:30:00),
// whatever the workstation's locale.
#include <QDate>
#include <QString>

class QDateTimeEdit;

namespace tl::ui {

inline const QString kChineseDateForm = QStringLiteral("yyyy-MM-dd");
inline const QString kChineseDateTimeForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");
inline const QString kChineseTimeForm = QStringLiteral("HH:mm:ss");

QString date_text(const QDate& date);

// Gives a date, date-and-time or time picker the Chinese form and a Chinese calendar,
// unless its window chose a form of its own (a form other than the locale's short one).
void use_chinese_date_form(QDateTimeEdit& picker);

}  // namespace tl::ui
