#include "platform/db/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The quick reading of plain decimals gives what Qt's reading gives, to the bit, and every
// other text still goes Qt's way.
TEST(TextDouble, ReadsEveryTextAsQtDoes) {
    for (const char* text : {"12", "-0.5", "+3", " 7.25 ", "0", "-0", "00012.5000", "0.1", "1.", ".5", "-.5",
                             "123456789012345678901234567890", "0.30000000000000004", "1e3", "-2.5E-3", "1,000",
                             "-", "+-1", "1.2.3", "abc", "", "  ", "inf", "12a"}) {
        bool ok = false;
        const double qt = QString::fromLatin1(text).toDouble(&ok);
        const std::optional<double> ours = tl::db::textDouble(QString::fromLatin1(text));
        ASSERT_EQ(ours.has_value(), ok) << text;
        if (!ok) continue;
        EXPECT_EQ(std::memcmp(&*ours, &qt, sizeof qt), 0) << text << ": " << *ours << " against " << qt;
    }
}

}  // namespace
