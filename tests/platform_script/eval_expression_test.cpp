/*
 * Fixes what eval_expression promises its callers: a double when the text yields a finite number,
 * an ExpressionError otherwise, and nothing carried from one call to the next.
 */
#include "platform/script/eval_expression.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using tl::script::eval_expression;
using tl::script::ExpressionError;

TEST(EvalExpression, ComputesWithJavaScriptNumbers) {
    const struct { const char* text; double value; } cases[] = {
        {"2*3+1", 7}, {"7%4", 3}, {"Math.sqrt(16)+Math.max(1,2)", 6}, {"1*4", 4}, {"0.1+0.2", 0.1 + 0.2},
        {"5-(-2)", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(eval_expression(c.text), c.value) << c.text;
}

// 1/0 and 0/0 are legal JavaScript, giving Infinity and NaN, so the result has to be checked as
// well as the syntax.
TEST(EvalExpression, RefusesWhatGivesNoNumber) {
    for (const char* text : {"5--2", "1/0", "0/0", "'a'", "", "1+", "x", "this.console"}) {
        EXPECT_THROW(eval_expression(text), ExpressionError) << text;
    }
}

TEST(EvalExpression, OneExpressionCannotChangeTheNext) {
    // The assignment itself has the value 3, so being a number is not enough for it to pass.
    EXPECT_THROW(eval_expression("(y = 3)"), ExpressionError);
    EXPECT_THROW(eval_expression("y"), ExpressionError);
    EXPECT_THROW(eval_expression("(Math.sqrt = function () { return 1; }, 1)"), ExpressionError);
    EXPECT_DOUBLE_EQ(eval_expression("Math.sqrt(9)"), 3);
}

TEST(EvalExpression, StopsARunawayExpressionAndGoesOn) {
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(eval_expression("(function () { for (;;) {} })()", 100), ExpressionError);
    // A wide margin: this checks that the call ends, not how promptly.
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_DOUBLE_EQ(eval_expression("2+2"), 4);
}
