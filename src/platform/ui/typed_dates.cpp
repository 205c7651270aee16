#include "platform/ui/typed_dates.h"

#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>

namespace tl::ui {

namespace {

// The end of what was typed, read as a date and, where it follows, a time.
const QRegularExpression kTypedDate(QStringLiteral("(\\d{4})[-/.](\\d{2})[-/.](\\d{2})$"));
const QRegularExpression kTypedDateTime(
    QStringLiteral("(\\d{4})[-/.](\\d{2})[-/.](\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})$"));
constexpr int kLongestTyped = 19;

bool is_date_character(const QString& text) {
    return text.size() == 1 && (text[0].isDigit() || QStringLiteral("-/.: ").contains(text[0]));
}

QDate date_of(const QRegularExpressionMatch& m) {
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

// Watches the characters typed into one box since it took the focus or the mouse; when
// they end in a whole date, the key that completes it sets the date instead of editing
// the section under the cursor.
class TypedDates : public QObject {
public:
    explicit TypedDates(QDateTimeEdit& picker) : QObject(&picker), picker_(picker) { setObjectName(kName); }

    static inline const QString kName = QStringLiteral("typed_dates");

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            typed_.clear();
            return false;
        case QEvent::KeyPress:
            return keyPressed(static_cast<QKeyEvent&>(*event));
        default:
            return false;
        }
    }

private:
    bool keyPressed(const QKeyEvent& key) {
        if (!is_date_character(key.text())) {
            typed_.clear();
            return false;
        }
        typed_ = (typed_ + key.text()).right(kLongestTyped);
        const bool withTime = picker_.displayedSections().testFlag(QDateTimeEdit::HourSection);
        if (withTime) {
            const QRegularExpressionMatch m = kTypedDateTime.match(typed_);
            const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (m.hasMatch() && date_of(m).isValid() && time.isValid())
                return take(QDateTime(date_of(m), time));
        }
        const QRegularExpressionMatch m = kTypedDate.match(typed_);
        if (!m.hasMatch() || !date_of(m).isValid()) return false;
        return take(QDateTime(date_of(m), picker_.time()));
    }

    bool take(const QDateTime& moment) {
        if (moment < picker_.minimumDateTime() || moment > picker_.maximumDateTime()) return false;
        picker_.setDateTime(moment);
        return true;
    }

    QDateTimeEdit& picker_;
    QString typed_;
};

}  // namespace

void accept_typed_dates(QDateTimeEdit& picker) {
    if (!picker.displayedSections().testFlag(QDateTimeEdit::YearSection)) return;
    if (picker.findChild<QObject*>(TypedDates::kName, Qt::FindDirectChildrenOnly)) return;
    picker.installEventFilter(new TypedDates(picker));
}

}  // namespace tl::ui
