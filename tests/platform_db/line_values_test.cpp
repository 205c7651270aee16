#include "platform/db/line_values.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using Value = std::variant<double, qint64, QString>;

QVariant as_variant(const Value& value) {
    return std::visit([](const auto& v) { return QVariant::fromValue(v); }, value);
}

// The values of many lines go as the list of the type they share, or as QVariants from the
// first value of another type on; either way each line gets back its value, of its type.
TEST(LineValues, EachLineGetsItsValueOfItsType) {
    const struct {
        const char* what;
        QVector<Value> values;
        QMetaType sent;
    } cases[] = {
        {"numbers", {1.5, -0.0, 2.0}, QMetaType::fromType<tl::db::Numbers>()},
        {"ids", {qint64(7), qint64(0)}, QMetaType::fromType<tl::db::Integers>()},
        {"texts", {QString("a"), QString(), QString("")}, QMetaType::fromType<QStringList>()},
        {"numbers, then a text", {1.5, 2.5, QString("3")}, QMetaType::fromType<QVariantList>()},
        {"a text, then an id and a number", {QString("x"), qint64(4), 0.25}, QMetaType::fromType<QVariantList>()},
        {"no lines", {}, QMetaType::fromType<QVariantList>()},
    };
    for (const auto& c : cases) {
        tl::db::LineValues collected;
        collected.reserve(c.values.size());
        for (const Value& value : c.values) std::visit([&](const auto& v) { collected.add(v); }, value);
        const QVariant sent = collected.take();
        EXPECT_EQ(sent.metaType(), c.sent) << c.what;
        ASSERT_EQ(tl::db::line_values_count(sent), c.values.size()) << c.what;
        for (qsizetype k = 0; k < c.values.size(); ++k) {
            const QVariant expected = as_variant(c.values[k]);
            const QVariant got = tl::db::line_value(sent, k);
            EXPECT_EQ(got.metaType(), expected.metaType()) << c.what << ", line " << k;
            EXPECT_EQ(got, expected) << c.what << ", line " << k;
            // a null text is written as null, an empty one as empty
            EXPECT_EQ(got.toString().isNull(), expected.toString().isNull()) << c.what << ", line " << k;
        }
    }
    EXPECT_EQ(tl::db::line_values_count(QVariant(5.0)), std::nullopt);
    EXPECT_EQ(tl::db::line_value(QVariant(5.0), 3), QVariant(5.0));
}

}  // namespace
