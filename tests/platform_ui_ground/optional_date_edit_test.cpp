// The date box that may hold no date: empty it shows nothing and whatever the operator
// does to set it starts from today, not from the lowest date the box can hold.
#include "platform/ui/optional_date_edit.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <functional>

using tl::ui::OptionalDateEdit;

namespace {

QString shown(const OptionalDateEdit& box) { return box.findChild<QLineEdit*>()->text().trimmed(); }

TEST(OptionalDateEdit, AnEmptyBoxShowsNothingAndWhatSetsItStartsFromToday) {
    const QDate today = QDate::currentDate();
    const struct {
        const char* what;
        std::function<void(OptionalDateEdit&)> act;
        QDate held;
    } cases[] = {
        {"nothing", [](OptionalDateEdit&) {}, {}},
        {"up key", [](OptionalDateEdit& b) { QTest::keyClick(&b, Qt::Key_Up); }, today},
        {"a year typed", [](OptionalDateEdit& b) { QTest::keyClicks(&b, "2019"); },
         today.addYears(2019 - today.year())},
        {"delete after a date",
         [](OptionalDateEdit& b) {
             b.setOptionalDate(QDate(2024, 1, 2));
             QTest::keyClick(&b, Qt::Key_Delete);
         },
         {}},
        {"a date set", [](OptionalDateEdit& b) { b.setOptionalDate(QDate(2024, 1, 2)); }, QDate(2024, 1, 2)},
        {"no date set",
         [](OptionalDateEdit& b) {
             b.setOptionalDate(QDate(2024, 1, 2));
             b.setOptionalDate(QDate());
         },
         {}},
    };
    for (const auto& c : cases) {
        OptionalDateEdit box;
        box.show();
        EXPECT_EQ(shown(box), "") << c.what;
        c.act(box);
        EXPECT_EQ(box.optionalDate(), c.held) << c.what;
        EXPECT_EQ(box.hasDate(), c.held.isValid()) << c.what;
        EXPECT_EQ(shown(box), c.held.isValid() ? c.held.toString("yyyy-MM-dd") : "") << c.what;
    }
}

// The calendar of an empty box opens on this month and leaves the box empty until a day
// is picked.
TEST(OptionalDateEdit, TheCalendarOfAnEmptyBoxOpensOnTheCurrentMonth) {
    OptionalDateEdit box;
    box.resize(160, 26);
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 6, box.height() / 2));
    QCalendarWidget* calendar = box.calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->yearShown(), today.year());
    EXPECT_EQ(calendar->monthShown(), today.month());
    EXPECT_FALSE(box.hasDate());
}

}  // namespace
