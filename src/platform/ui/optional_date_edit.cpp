#include "platform/ui/optional_date_edit.h"

#include "platform/ui/chinese_dates.h"

#include <QCalendarWidget>
#include <QKeyEvent>

namespace tl::ui {

namespace {

// The box's lowest date stands for "no date" and shows as blank.
const QDate kNoDate(1900, 1, 1);

}  // namespace

OptionalDateEdit::OptionalDateEdit(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    use_chinese_date_form(*this);
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
}

bool OptionalDateEdit::hasDate() const { return date() != minimumDate(); }

QDate OptionalDateEdit::optionalDate() const { return hasDate() ? date() : QDate(); }

void OptionalDateEdit::setOptionalDate(const QDate& date) { setDate(date.isValid() ? date : minimumDate()); }

// Up, down, page keys and the wheel: an empty box takes today first.
void OptionalDateEdit::stepBy(int steps) {
    if (hasDate()) QDateEdit::stepBy(steps);
    else setDate(QDate::currentDate());
}

void OptionalDateEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        setOptionalDate({});
        event->accept();
        return;
    }
    if (!hasDate() && !event->text().trimmed().isEmpty()) {
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::YearSection);
    }
    QDateEdit::keyPressEvent(event);
}

// The calendar of an empty box opens on the current month.
void OptionalDateEdit::mousePressEvent(QMouseEvent* event) {
    QDateEdit::mousePressEvent(event);
    const QDate today = QDate::currentDate();
    if (!hasDate() && calendarWidget()->isVisible()) calendarWidget()->setCurrentPage(today.year(), today.month());
}

}  // namespace tl::ui
