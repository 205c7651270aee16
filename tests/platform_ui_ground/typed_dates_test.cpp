// A whole date typed into any kind of date box sets it, the year included, wherever the
// cursor stood: the box's own section editing kept the year it held.
#include "platform/ui/optional_date_edit.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace {

const QDateTime kHeld(QDate(2026, 12, 13), QTime(8, 30, 5));

// Where the operator's typing starts: as the box took the focus, at the start of the
// text, at its end, or over the whole text selected.
const struct {
    const char* name;
    std::function<void(QLineEdit&)> place;
} kStarts[] = {
    {"as focused", [](QLineEdit&) {}},
    {"at the start", [](QLineEdit& e) { e.setCursorPosition(0); }},
    {"at the end", [](QLineEdit& e) { e.setCursorPosition(e.text().size()); }},
    {"all selected", [](QLineEdit& e) { e.selectAll(); }},
};

const struct {
    const char* name;
    std::function<std::unique_ptr<QDateTimeEdit>()> make;
} kBoxes[] = {
    {"date picker",
     [] {
         auto box = std::make_unique<QDateEdit>(kHeld.date());
         box->setCalendarPopup(true);
         return box;
     }},
    {"date and time", [] { return std::make_unique<QDateTimeEdit>(kHeld); }},
    {"optional date holding one",
     [] {
         auto box = std::make_unique<tl::ui::OptionalDateEdit>();
         box->setOptionalDate(kHeld.date());
         return box;
     }},
    {"optional date empty", [] { return std::make_unique<tl::ui::OptionalDateEdit>(); }},
};

// Types `text` into `box` from `start`, as a shown box that has the focus receives it.
void type_into(QDateTimeEdit& box, const std::function<void(QLineEdit&)>& start, const QString& text) {
    box.show();
    box.setFocus();
    QCoreApplication::processEvents();
    start(*box.findChild<QLineEdit*>());
    QTest::keyClicks(&box, text);
}

TEST(TypedDates, AWholeDateOfAnotherYearSetsEveryKindOfDateBox) {
    for (const auto& kind : kBoxes)
        for (const auto& start : kStarts)
            for (const char* typed : {"2025-06-15", "2025/06/15"}) {
                const std::unique_ptr<QDateTimeEdit> box = kind.make();
                type_into(*box, start.place, QString::fromLatin1(typed));
                EXPECT_EQ(box->date(), QDate(2025, 6, 15)) << kind.name << ", " << start.name << ", " << typed;
                if (box->displayedSections().testFlag(QDateTimeEdit::HourSection)) {
                    EXPECT_EQ(box->time(), kHeld.time()) << kind.name << ": the time stays";
                }
            }
}

TEST(TypedDates, AWholeDateAndTimeSetsBothAndAnImpossibleDateChangesNothingByItself) {
    QDateTimeEdit both(kHeld);
    type_into(both, kStarts[1].place, QStringLiteral("2025-06-15 17:45:30"));
    EXPECT_EQ(both.dateTime(), QDateTime(QDate(2025, 6, 15), QTime(17, 45, 30)));

    QDateEdit date(kHeld.date());
    type_into(date, kStarts[3].place, QStringLiteral("2025-02-30"));
    EXPECT_EQ(date.date(), kHeld.date()) << "no date is made up from an impossible one";
}

}  // namespace
