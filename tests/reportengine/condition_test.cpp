// The condition a report appends, as text: every clause kind, the refusals of the one
// literal helper, and the custom condition joined with "or" kept inside the outlet scope.
#include "reportengine/condition.h"
#include "platform/db/read_only_query.h"
#include "reportengine/composition.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl::reportengine {
namespace {

// Fixes "today" so the expected texts don't depend on the clock. kDates spells the same day out
// literally, so the two must be changed together.
const QString kDay = QStringLiteral("2026-03-05");
// One day as a range of seconds: the upper bound runs to 23:59:59, so a row dated at any hour of
// the last day still counts.
const QString kDates = " and ZH.rq>='2026-03-05 00:00:00' and ZH.rq<='2026-03-05 23:59:59'";
// The outlet is matched by the beginning of its code, so 1001 also covers every outlet whose code
// starts with 1001.
const QString kOutlet = " and exists (select 1 from csys_wd where autoid=ZH.wid and code like '1001%')";

// Sets only what differs from the defaults of ConditionRules. The date, level and outlet columns
// stay as they are, which is why ZH.rq, KD.code and ZH.wid appear in the expected texts without
// being named here.
ConditionRules delivery_rules() {
    ConditionRules r;
    // An entry without a question mark is a column and gets its own like; one with a question mark
    // is a whole predicate that takes the pattern in its place. Several entries of one control are
    // joined with "or" inside brackets, so that they can't loosen the clauses around them.
    r.textMatches = {{"Edit_dh", {"ZH.dh"}},
                     {"combox_kid", {"K.k_code", "K.k_name", "K.caption"}},
                     {"Edit_h_qt", {"H.h_xh", "exists (select 1 from zl_qy_gys where autoid=H.h_gid and caption like ?)"}}};
    r.flags = {no_invoice_flag()};
    // Only labels in this list are accepted: 会员卡 is refused below because it is missing here. 无发票
    // is the flag and works without operator or value, while the others name columns.
    r.customLabels = {"无发票", "电话", "联系人", "单价", "数量", "有效日期", "赠品"};
    return r;
}

// The starting point of most cases: one day as both ends of the range, an outlet, nothing typed
// and the level left at its default, which counts as 一级.
ConditionValues today() {
    ConditionValues v;
    v.begin = v.end = QDate::fromString(kDay, Qt::ISODate);
    v.outletCode = "1001";
    return v;
}

// One change to the values of today() and the outcome it must have. As an empty text stands for a
// refusal, a case can't be used to expect an accepted but empty condition.
struct Case {
    const char* name;
    std::function<void(ConditionValues&)> enter;
    QString expected;  // the whole condition; empty: refused
};

// The clauses come in a fixed order: dates, typed texts, level, flag or custom condition, outlet.
// The comparison is of the exact text, so a change of order or spacing fails here too.
TEST(ReportCondition, BuildsEachClauseAndRefusesWhatIsNotAllowed) {
    const QString level1 = " and len(KD.code)>=4";
    // In the "or" case the dates and level are bracketed together with the custom condition and
    // the outlet is added outside. Since "and" binds tighter than "or", without those brackets a
    // row of another outlet dated that day would pass on its date and level alone.
    const Case cases[] = {
        {"nothing typed: dates, level 一级, outlet", [](ConditionValues&) {}, kDates + level1 + kOutlet},
        {"a quote is doubled",
         [](ConditionValues& v) { v.texts["Edit_dh"] = "CK'1"; },
         kDates + " and ZH.dh like '%CK''1%'" + level1 + kOutlet},
        {"a partner text over three columns",
         [](ConditionValues& v) { v.texts["combox_kid"] = "华"; },
         kDates + " and (K.k_code like '%华%' or K.k_name like '%华%' or K.caption like '%华%')" + level1 + kOutlet},
        {"a term with its own predicate",
         [](ConditionValues& v) { v.texts["Edit_h_qt"] = "M8"; },
         kDates + " and (H.h_xh like '%M8%' or exists (select 1 from zl_qy_gys where autoid=H.h_gid and caption like '%M8%'))" +
             level1 + kOutlet},
        {"level 三级", [](ConditionValues& v) { v.level = "三级"; }, kDates + " and len(KD.code)>=10" + kOutlet},
        {"无发票 alone adds the flag",
         [](ConditionValues& v) { v.custom.label = "无发票"; },
         kDates + level1 + " and (ZH.fp_no='' or ZH.fp_no is null)" + kOutlet},
        {"text column with like",
         [](ConditionValues& v) { v.custom = {"and", "电话", "like", "135"}; },
         kDates + level1 + " and ZH.tel like '%135%'" + kOutlet},
        {"numeric column: like becomes =, the number bare",
         [](ConditionValues& v) { v.custom = {"and", "单价", "like", "5"}; },
         kDates + level1 + " and M.h_dj = 5" + kOutlet},
        {"date column compares the day",
         [](ConditionValues& v) { v.custom = {"and", "有效日期", ">=", "2026-01-01"}; },
         kDates + level1 + " and date120(real_date(M.h_yxrq)) >= '2026-01-01'" + kOutlet},
        {"or stays inside the outlet scope",
         [](ConditionValues& v) { v.custom = {"or", "联系人", "=", "O'Brien"}; },
         " and ((ZH.rq>='2026-03-05 00:00:00' and ZH.rq<='2026-03-05 23:59:59' and len(KD.code)>=4) or ZH.lxr = "
         "'O''Brien')" + kOutlet},
        {"an incomplete custom condition adds nothing",
         [](ConditionValues& v) { v.custom = {"and", "数量", ">", ""}; },
         kDates + level1 + kOutlet},
        {"' or 1=1' as a number is refused", [](ConditionValues& v) { v.custom = {"and", "数量", ">", "1 or 1=1"}; }, {}},
        {"letters as a number are refused", [](ConditionValues& v) { v.custom = {"and", "数量", ">", "10a"}; }, {}},
        {"a flag as a number is refused", [](ConditionValues& v) { v.custom = {"and", "赠品", "=", "1'--"}; }, {}},
        {"a date in another form is refused", [](ConditionValues& v) { v.custom = {"and", "有效日期", "=", "2026/1/1"}; }, {}},
        {"a label the window does not offer", [](ConditionValues& v) { v.custom = {"and", "会员卡", "=", "1"}; }, {}},
        {"无发票 as a column is refused", [](ConditionValues& v) { v.custom = {"and", "无发票", "=", "1"}; }, {}},
        {"an operator not in the list", [](ConditionValues& v) { v.custom = {"and", "电话", "= 1 or", "1"}; }, {}},
        {"a link not in the list", [](ConditionValues& v) { v.custom = {"or 1=1 or", "电话", "=", "1"}; }, {}},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that what one case enters doesn't carry over into the next.
        ConditionValues v = today();
        c.enter(v);
        if (c.expected.isEmpty()) {
            EXPECT_THROW(build_condition(delivery_rules(), v, SqlLiteral()), ConditionError) << c.name;
        } else {
            EXPECT_EQ(build_condition(delivery_rules(), v, SqlLiteral()), c.expected) << c.name;
        }
    }
}

// A day limit: a whole number with its sign goes in bare; anything else is refused with
// the control's own message, the first box before the second.
TEST(ReportCondition, AWholeNumberControlWritesTheNumberOrRefusesWithItsMessage) {
    ConditionRules rules;
    // An empty column name switches its clause off, which leaves only the two day limits in the
    // result.
    rules.dateColumn.clear();
    rules.categoryCode.clear();
    rules.outletColumn.clear();
    const QString message = QStringLiteral("天数格式必须要为数字格式！");
    // The message as fourth member makes the control take a whole number, written in place of the
    // question mark without quotes or percent signs. The two messages differ so that a refusal
    // shows which box it came from.
    rules.textMatches = {{"Edit_beg_day", {"datediff('day', K.rq, getdate())>=?"}, {}, message},
                         {"Edit_end_day", {"datediff('day', K.rq, getdate())<=?"}, {}, "second"}};
    const struct {
        const char* from;
        const char* to;
        const char* expected;  // empty: refused with the message of the box named
    } cases[] = {
        {"-30", " -1", " and datediff('day', K.rq, getdate())>=-30 and datediff('day', K.rq, getdate())<=-1"},
        {"", "7", " and datediff('day', K.rq, getdate())<=7"},
        {"abc", "x", ""},
        {"1.5", "1", ""},
        {"1 or 1=1", "1", ""},
    };
    for (const auto& c : cases) {
        ConditionValues v;
        v.texts = {{"Edit_beg_day", c.from}, {"Edit_end_day", c.to}};
        // Looks at the first character: an empty expected text begins with its terminator and so
        // leads to the refusal branch.
        if (*c.expected) {
            EXPECT_EQ(build_condition(rules, v, SqlLiteral()), QString::fromUtf8(c.expected)) << c.from;
            continue;
        }
        // Caught by hand because the message matters as well as the type. With "abc" and "x" both
        // boxes are wrong, and the first one's message must win.
        try {
            build_condition(rules, v, SqlLiteral());
            ADD_FAILURE() << c.from << " was taken";
        } catch (const ConditionError& e) {
            EXPECT_EQ(e.message(), message) << c.from;
        }
    }
}

TEST(ReportCondition, BothEndsOfTheRangeAndABackslashOnAnEngineThatEscapesWithIt) {
    ConditionValues v = today();
    v.texts["Edit_dh"] = "a\\b";
    // With true the literal also doubles backslashes: the three characters a\b are written as
    // a\\b, which such an engine reads back as a\b.
    const QString condition = build_condition(delivery_rules(), v, SqlLiteral(true));
    EXPECT_TRUE(condition.startsWith(" and ZH.rq>='2026-03-05 00:00:00' and ZH.rq<='2026-03-05 23:59:59'")) << condition.toStdString();
    EXPECT_TRUE(condition.contains("ZH.dh like '%a\\\\b%'")) << condition.toStdString();
}

// Whatever the operator types stays one quoted text by the reading of either engine: the
// report's statement is still one complete select, with nothing typed read as SQL.
TEST(ReportCondition, ATypedTextStaysOneQuotedTextOnEitherEngine) {
    // Begins with a backslash before a quote. Doubling only the quote gives x\'', which an engine
    // escaping with backslash reads as an escaped quote and then the end of the text, leaving ";
    // commit" as SQL. Doubling both gives x\\'' and the text stays open.
    const QString typed = "x\\'; commit; --$$ /* E'\\'";
    for (const tl::db::Engine engine : {tl::db::Engine::Sqlite, tl::db::Engine::Postgres}) {
        ConditionValues v = today();
        v.texts["Edit_dh"] = typed;
        v.texts["combox_kid"] = typed;
        // The same text goes through a single like, a like over three columns and a custom
        // comparison, so each way a typed text enters the statement is covered.
        v.custom = {"or", "联系人", "=", typed};
        // The condition starts with " and ", so the statement before it must already have a where
        // clause; 1=1 provides one.
        const QString sql = "select 1 from t ZH where 1=1" +
                            build_condition(delivery_rules(), v, SqlLiteral(engine == tl::db::Engine::Postgres));
        EXPECT_TRUE(tl::db::is_single_select(sql, engine)) << sql.toStdString();
    }
}

// A window without dates, level or outlet scope (the stock warning, the current stock)
// adds only what its controls hold, and its own label columns win over the shared ones.
TEST(ReportCondition, LeavesOutTheClausesAWindowDoesNotHave) {
    ConditionRules bare;
    bare.dateColumn.clear();
    bare.categoryCode.clear();
    bare.outletColumn.clear();
    bare.textMatches = {{"Edit_h_name", {"H.h_name"}}};
    bare.customLabels = {"库存数量", "有效日期"};
    // 有效日期 is a date under the shared columns, but here it has no kind given and is treated as
    // text, so "like" with 2024 stays a like on K.h_yxrq.
    bare.ownColumns = {{"库存数量", "K.kc_sl", ColumnKind::Number}, {"有效日期", "K.h_yxrq"}};
    // Dates and an outlet code are filled in on purpose: the cleared columns alone must keep them
    // out, hence the empty result.
    ConditionValues v = today();
    EXPECT_EQ(build_condition(bare, v, SqlLiteral()), "");
    // With no clause before it the "or" is written as "and"; after "where 1=1" a real "or" would
    // let every row through.
    v.custom = {"or", "库存数量", "like", "5"};
    EXPECT_EQ(build_condition(bare, v, SqlLiteral()), " and K.kc_sl = 5") << "or with nothing before it";
    v.texts["Edit_h_name"] = "茶";
    v.custom = {"and", "有效日期", "like", "2024"};
    EXPECT_EQ(build_condition(bare, v, SqlLiteral()), " and H.h_name like '%茶%' and K.h_yxrq like '%2024%'");
}

TEST(ReportComposition, AppendsReplacesTheMarkerAndSubstitutesDates) {
    EXPECT_EQ(compose(Composition::Appended, "select 1 from t ZH where 1=1", " and x=1", "order by 1"),
              "select 1 from t ZH where 1=1 and x=1 order by 1");
    EXPECT_EQ(compose(Composition::Appended, "select 1 where 1=1", " and x=1", ""), "select 1 where 1=1 and x=1");
    // Each marker is replaced, whatever its case, by the condition followed by the grouping text,
    // so the grouping lands inside the subselect too. The double space in the result is the blank
    // before the marker plus the condition's own.
    EXPECT_EQ(compose(Composition::Marker, "select a from (select a from t where 1=1 TiaoJian) s, u where 1=1tiaojian",
                      " and x=1", "group by a"),
              "select a from (select a from t where 1=1  and x=1 group by a) s, u where 1=1 and x=1 group by a");
    // The names between bars are also matched regardless of case: the start date becomes midnight,
    // the end date the last second of its day. Other bars simply turn into quotes, so |a| becomes
    // 'a'.
    EXPECT_EQ(substitute_dates("select 1 where rq>=|qcrq| and rq<=|QMRQ| and k=|a|", QDate(2026, 3, 1), QDate(2026, 3, 5)),
              "select 1 where rq>='2026-03-01 00:00:00' and rq<='2026-03-05 23:59:59' and k='a'");
}

}  // namespace
}  // namespace tl::reportengine
