// The list query as SQL text: every typed text is a bound parameter, line filters test
// the lines without repeating the header, and LIKE patterns take %, _ and ! literally.
#include "doclist/list_query.h"
#include "doclist/document_list_kind.h"
#include "purchasing/purchase_lists.h"

#include <gtest/gtest.h>

namespace tl::test {

using tl::doclist::build_list_query;
using tl::doclist::contains_pattern;

// The same hostile text goes into every filter, so a single one pasted into the SQL would show up.
// Equal counts of ? and parameters show that each placeholder has its value.
TEST(ListQuery, TypedTextsAreBoundNeverPasted) {
    const auto& kind = tl::purchasing::purchase_receipt_list();
    tl::doclist::ListFilterValues values{QDate(2026, 3, 1), QDate(2026, 3, 31), {}};
    const QString typed = QStringLiteral("x' or 1=1 --");
    for (const auto& f : kind.filters) values.texts.insert(f.control, typed);
    const auto q = build_list_query(kind, values, "select autoid from csys_wd");

    EXPECT_FALSE(q.sql.contains(typed)) << q.sql.toStdString();
    EXPECT_EQ(q.sql.count('?'), q.params.size());
    // The end day becomes the following midnight: 31 March gives 2026-04-01 00:00:00, which keeps
    // receipts from late on the last day.
    EXPECT_EQ(q.params.mid(0, 2), (QVariantList{"2026-03-01 00:00:00", "2026-04-01 00:00:00"}));
    EXPECT_TRUE(q.params.contains(typed)) << "the partner is matched exactly";
    EXPECT_TRUE(q.params.contains(contains_pattern(typed)));
    // goods, people (their line part) and memo (its line part) each test the lines once
    EXPECT_EQ(q.sql.count("exists (select 1 from jxc_cg_rk_mx M"), 3);
    // Testing lines with exists yields a header once however many lines match, so no distinct is
    // needed.
    EXPECT_FALSE(q.sql.contains("distinct"));
}

// A single blank counts as a text and is not trimmed away. Edit_lx_info searches three columns and
// so binds its pattern three times, while filters missing from the map add nothing.
TEST(ListQuery, OnlyFiltersWithATextAddConditions) {
    const auto& kind = tl::purchasing::purchase_order_list();
    tl::doclist::ListFilterValues values{QDate(2026, 3, 1), QDate(2026, 3, 1), {{"Edit_lx_info", " "}}};
    const auto q = build_list_query(kind, values, "1");
    EXPECT_EQ(q.params.size(), 2 + 3) << "the dates, then lxr, tel and jh_dz";
    EXPECT_TRUE(q.sql.contains("ZH.jh_dz like ? escape '!'")) << q.sql.toStdString();
    EXPECT_FALSE(q.sql.contains("exists"));
}

// The escape character is ! and doubles itself: "a_b!" becomes a!_b!!, then gets a bare % at
// either end.
TEST(ListQuery, PatternsTakeWildcardsLiterally) {
    EXPECT_EQ(contains_pattern("100%"), "%100!%%");
    EXPECT_EQ(contains_pattern("a_b!"), "%a!_b!!%");
    EXPECT_EQ(contains_pattern(" "), "% %");
}

// Grid columns are addressed by these positions: 2 is the supplier, and 7 to 10 are the amounts
// whose footers the window tests sum.
TEST(ListQuery, FieldNamesFollowTheSelectList) {
    const QStringList receipt = tl::purchasing::purchase_receipt_list().fieldNames();
    ASSERT_EQ(receipt.size(), 19);
    EXPECT_EQ(receipt.mid(0, 3), (QStringList{"dh", "rq", "k_name"}));
    EXPECT_EQ(receipt.mid(7, 4), (QStringList{"h_je", "t_je", "zk_je", "ys_je"}));
    EXPECT_EQ(receipt.mid(11, 3), (QStringList{"wd", "username", "shname"}));
    const QStringList order = tl::purchasing::purchase_order_list().fieldNames();
    EXPECT_EQ(order.size(), 16);
    EXPECT_EQ(order.mid(5, 2), (QStringList{"jh_dz", "jh_rq"}));
}

}  // namespace tl::test
