/*
 * Cuts an object's text into literal and bracketed parts once, then joins their values for each
 * scope it is given. Errors stay within their part, so the rest of the text still prints.
 */
#include "platform/report/text_template.h"

namespace tl::report {

namespace {

// Splits "a[x]b" into literal and bracketed pieces; an unclosed "[" is literal text.
template <typename Fn>
void split(const QString& text, Fn&& onPiece) {
    int pos = 0;
    while (pos < text.size()) {
        const int open = int(text.indexOf('[', pos));
        // The search starts at the "[", so an earlier "]" stays literal. For "a[x]b" open is 1 and
        // close is 3: the pieces are "a", "x" and "b". Brackets do not nest; the first "]" ends
        // the expression.
        const int close = open < 0 ? -1 : int(text.indexOf(']', open));
        if (close < 0) {
            onPiece(text.mid(pos), false);
            return;
        }
        if (open > pos) onPiece(text.mid(pos, open - pos), false);
        onPiece(text.mid(open + 1, close - open - 1), true);
        pos = close + 1;
    }
}

}  // namespace

TextTemplate::TextTemplate(const QString& text) {
    split(text, [this](const QString& piece, bool isExpr) {
        Part p;
        if (!isExpr) {
            p.literal = piece;
        } else {
            try {
                p.expr = parse_expression(piece);
            } catch (const ExprError& e) {
                p.error = e.text();
            }
        }
        parts_.push_back(std::move(p));
    });
}

QString TextTemplate::evaluate(const Scope& scope) const {
    QString out;
    for (const Part& p : parts_) {
        // No expression means a literal or a failed parse; a non-empty `error` tells which.
        if (!p.expr) {
            out += p.error.isEmpty() ? p.literal : p.error;
            continue;
        }
        try {
            // Qualified because the member evaluate hides the namespace's function.
            out += value_text(tl::report::evaluate(*p.expr, scope));
        } catch (const ExprError& e) {
            out += e.text();
        }
    }
    return out;
}

}  // namespace tl::report
