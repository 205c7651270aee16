#pragma once
#include "platform/report/expression.h"

namespace tl::report {

// The text of an object: literal text with [expressions], parsed once and evaluated for
// every band printed. A part that fails to parse or to evaluate prints its error text.
class TextTemplate {
public:
    explicit TextTemplate(const QString& text);
    QString evaluate(const Scope& scope) const;

private:
    struct Part {
        QString literal;
        NodePtr expr;
        QString error;
    };
    std::vector<Part> parts_;
};

}  // namespace tl::report
