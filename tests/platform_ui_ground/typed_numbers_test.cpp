// A number typed into a cell is held as the number it says: a double where one holds its
// digits, else the digits themselves where its column keeps them all (PostgreSQL's
// numeric), refused naming the column where it keeps a double (SQLite); more places than
// the column keeps are refused, never rounded, and a refusal quotes the text as typed.
#include "platform/ui/typed_cell.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(TypedNumbers, ACellHoldsTheDigitsTypedOrRefusesThemQuotingTheText) {
    tl::db::ColumnType digits = tl::db::parseColumnType("numeric(18,4)");
    digits.keepsDigits = true;
    const tl::db::ColumnType doubles = tl::db::parseColumnType("numeric(18,4)");
    const struct {
        const char* typed;
        QVariant inDigits;   // held where the column keeps every digit, or
        QVariant inDoubles;  // where it keeps a double; a text starting “ is a refusal
    } cases[] = {
        {"0.0001", 0.0001, 0.0001},
        {"12.3456", 12.3456, 12.3456},
        {"12345678901234.5678", QString("12345678901234.5678"),
         QString("“金额”的值“12345678901234.5678”位数太多，无法精确保存（会变成“12345678901234.568”）。")},
        {"99999999999999.9999", QString("99999999999999.9999"),
         QString("“金额”的值“99999999999999.9999”位数太多，无法精确保存（会变成“100000000000000”）。")},
        {"18446744073709.5516", QString("18446744073709.5516"),
         QString("“金额”的值“18446744073709.5516”位数太多，无法精确保存（会变成“18446744073709.55”）。")},
        {"12.34567", QString("“金额”的值“12.34567”有5位小数，最多只能有4位。"),
         QString("“金额”的值“12.34567”有5位小数，最多只能有4位。")},
        {"1249999999999987.5",
         QString("“金额”的值“1249999999999987.5”超出了可保存的范围（绝对值须小于100000000000000）。"),
         QString("“金额”的值“1249999999999987.5”超出了可保存的范围（绝对值须小于100000000000000）。")},
    };
    for (const auto& c : cases) {
        for (const auto& [column, expected] :
             {std::pair{&std::as_const(digits), c.inDigits}, std::pair{&doubles, c.inDoubles}}) {
            const tl::ui::TypedCell cell =
                tl::ui::read_typed_cell(QString::fromLatin1(c.typed), tl::ui::cell_type(*column, "je"), "金额");
            const bool refusal = expected.typeId() == QMetaType::QString && expected.toString().startsWith("“");
            EXPECT_EQ(cell.refusal, refusal ? expected.toString() : QString()) << c.typed;
            if (!refusal) {
                EXPECT_EQ(cell.value.typeId(), expected.typeId()) << c.typed;
                EXPECT_EQ(cell.value, expected) << c.typed;
            }
        }
    }
}

}  // namespace
