/*
 * Checks that a FieldReader applied straight to a value gives the same result as fitting the value
 * first and then reading what fitting gave. Each pairing of a field with a column type is crossed
 * with each raw value, and both ways are turned into one line of text by the same helper. The test
 * asserts that the two ways agree, not what the result should be, so a change made alike to both
 * passes here. It opens no database connection.
 */
#include "platform/db/error.h"
#include "server/documents/arguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tl::test {

namespace {

using tl::server::documents::FieldReader;
using tl::server::documents::FieldTarget;
using tl::server::documents::FieldType;
using tl::server::documents::SaveField;

// What reading gave: the value with its type and whether a text is null, or the refusal.
std::string outcome(const std::function<QVariant()>& read) {
    // Turning a refusal into text lets it be compared like a value. Any other exception passes
    // through and fails the test.
    try {
        const QVariant v = read();
        // In Qt 6 a QVariant holding a null QString does not itself report isNull, so the text's
        // own nullness is looked at apart; otherwise a null and an empty text would look alike.
        const bool nullText = v.typeId() == QMetaType::QString && v.toString().isNull();
        // All four parts go into one arg call, so a percent sign inside the value is not taken for
        // another placeholder.
        return QStringLiteral("%1 %2%3%4")
            .arg(QString::fromLatin1(v.typeName()), v.toString(), v.isNull() ? " null" : "",
                 nullText ? " null text" : "")
            .toStdString();
    } catch (const tl::db::DbError& e) {
        return "refused: " + e.text().toStdString();
    }
}

}  // namespace

// A value taken at once reads as the whole way (fitted to the column, then read by the
// field's rules) reads it, refusals included: every field kind against the values a window
// sends and the ones it should not.
TEST(FieldReader, ReadsEveryValueAsFittingThenReadingDoes) {
    // Four of the 18 digits are decimals, which leaves 14 before the point: among the values below
    // 99999999999999 still fits and 100000000000000 does not.
    const tl::db::ColumnType quantity = tl::db::parseColumnType("numeric(18,4)");
    const tl::db::ColumnType wide = tl::db::parseColumnType("numeric(30,4)");
    const tl::db::ColumnType memo = tl::db::parseColumnType("varchar(5)");
    const tl::db::ColumnType id = tl::db::parseColumnType("integer");
    const tl::db::ColumnType date = tl::db::parseColumnType("timestamp(0) without time zone");
    SaveField typed{"h_sl", FieldType::Number};
    // Five decimals, as in 12.34567, are one more than the column's four, which is where this
    // setting matters.
    typed.decimals = tl::db::ExtraDecimals::Refuse;
    SaveField required{"h_memo", FieldType::Text};
    required.required = true;
    required.label = QStringLiteral("备注");
    const SaveField kept{"old_sl", FieldType::Number, FieldTarget::ServerKept};
    const struct {
        SaveField field;
        // Null stands for a field read without a column type. The others point at the locals
        // above, which must outlive this array.
        const tl::db::ColumnType* column;
    } fields[] = {
        {{"h_dj", FieldType::Number}, &quantity},
        {typed, &quantity},
        {{"h_je", FieldType::Number, FieldTarget::Line, {}, {}, {}, 1}, &wide},
        {{"zk_bl", FieldType::Number}, nullptr},
        {kept, &quantity},
        {{"h_pihao", FieldType::Text}, &memo},
        {required, &memo},
        {{"h_memo", FieldType::Text}, nullptr},
        {{"orderid", FieldType::Key}, nullptr},
        {{"hid", FieldType::Id, FieldTarget::Line, {}, "zl_hp", QStringLiteral("货品")}, &id},
        {{"h_scrq", FieldType::DateTime}, &date},
        {{"rq", FieldType::DateTime, FieldTarget::Header}, &date},
        {{"bit_zp", FieldType::Flag}, &id},
        {{"bit_zp", FieldType::Flag}, &memo},
    };
    // Several values sit at an edge of the columns above: 1 << 40 is beyond a 32-bit integer, and
    // six characters are one more than varchar(5) holds. The last three are a QVariant without a
    // type and two nulls that keep theirs.
    const QVariant values[] = {
        1.5,
        0.1 + 0.2,
        12.34567,
        -0.0,
        1e20,
        std::nan(""),
        std::numeric_limits<double>::infinity(),
        qint64(7),
        qint64(1) << 40,
        qint64(-3),
        3,
        QString("0"),
        QString("12"),
        QString("-0"),
        QString(" 7 "),
        QString("1.5"),
        QString("1e3"),
        QString("99999999999999"),
        QString("100000000000000"),
        QString("abc"),
        QString("1"),
        QString(""),
        QString(),
        QString(" a"),
        QString("ab\t"),
        QString("长长长长长长"),
        QString("2024/3/5"),
        QString("2024-03-05 10:00:00"),
        QVariant(),
        QVariant(QMetaType(QMetaType::QString)),
        QVariant(QMetaType(QMetaType::Double)),
    };
    for (const auto& [field, column] : fields) {
        // One reader serves all the values of its pair, so its answers must not depend on what it
        // read before.
        const FieldReader reader(field, column);
        for (const QVariant& value : values)
            EXPECT_EQ(outcome([&] { return reader(value); }),
                      outcome([&] { return reader.read(reader.fitted(value)); }))
                << field.name.toStdString() << " " << value.typeName() << " " << value.toString().toStdString();
    }
}

}  // namespace tl::test
