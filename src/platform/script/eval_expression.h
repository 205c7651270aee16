#pragma once
#include <QString>
#include <stdexcept>

namespace tl::script {

// An expression that gives no finite number: a syntax error, a result that is not a number
// (Infinity, NaN, a text), or one that ran past its time.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Evaluates an arithmetic expression with JavaScript's number semantics (operators and the
// Math functions). The engine sees no object of the program; built-ins are frozen so one
// expression cannot change what the next one computes, and an expression that runs longer
// than `limitMs` is stopped.
double eval_expression(const QString& expression, int limitMs = 500);

}  // namespace tl::script
