/*
 * Turns expression text into the tree that evaluate() walks. Each precedence level is a method
 * that reads its operands through the next tighter one, and primary() returns to comparison() for
 * parentheses and call arguments. All methods share one read position, pos_, which only moves
 * forward, and the nesting count depth_. The first fault throws an ExprError, so no partial tree
 * is returned.
 */
#include "platform/report/expression.h"

#include <initializer_list>
#include <optional>

namespace tl::report {

namespace {

// The point and # let "dataset.field" and PAGE# read as single names.
bool is_name_char(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '#' || c == '.' || c.unicode() > 127; }

// Messages quote the text they are about, cut short so that a huge expression does not
// become a huge message.
QString quoted(QStringView text) {
    constexpr int kShown = 60;
    return text.size() <= kShown ? text.toString() : text.left(kShown).toString() + QStringLiteral("…");
}

// Recursive descent over the text, each character looked at a bounded number of times:
// comparison < additive < multiplicative < unary < primary.
class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    NodePtr parseAll() {
        NodePtr n = comparison();
        skipBlanks();
        // Whatever the grammar could not use is an error. Since comparisons do not chain, "a < b <
        // c" stops here with "< c" left over.
        if (pos_ < s_.size()) fail(QStringLiteral("多余的字符 \"%1\"").arg(quoted(rest())));
        return n;
    }

private:
    // One level of nesting (a parenthesis, a call's arguments, a unary minus) for as long
    // as it lives; too many levels end the parse with a message.
    class Nested {
    public:
        explicit Nested(Parser& p) : p_(p) {
            // Checked before counting: when a constructor throws, its destructor does not run, so
            // the count must not have been raised yet.
            if (p_.depth_ == kMaxExpressionDepth)
                p_.fail(QStringLiteral("嵌套超过 %1 层").arg(kMaxExpressionDepth));
            ++p_.depth_;
        }
        ~Nested() { --p_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& p_;
    };

    [[noreturn]] void fail(const QString& why) const {
        throw ExprError(QStringLiteral("表达式错误: %1 (%2)").arg(why, quoted(s_)));
    }

    QStringView rest() const { return QStringView(s_).mid(pos_); }

    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }

    bool take(QStringView op) {
        // Blanks are skipped even when the operator does not match; otherwise a failed take leaves
        // the position alone, so alternatives can be tried in turn.
        skipBlanks();
        if (!rest().startsWith(op)) return false;
        pos_ += int(op.size());
        return true;
    }

    std::optional<QString> takeAny(std::initializer_list<QStringView> ops) {
        // The first match wins, so a longer operator must be listed before its own prefix: with
        // "<" ahead of "<=", the "=" would be left behind as a stray character.
        for (QStringView op : ops)
            if (take(op)) return op.toString();
        return std::nullopt;
    }

    // Operands joined by operators of one precedence, as one node; a lone operand is
    // itself. `repeat` false takes at most one operator (comparisons do not chain).
    NodePtr operators(std::initializer_list<QStringView> ops, NodePtr (Parser::*operand)(), bool repeat) {
        auto n = std::make_shared<Node>();
        // For "1 + 2 * 3", additive() gets 1 and then the whole product from multiplicative(),
        // giving args {1, 2 * 3} and ops {+}.
        n->args.push_back((this->*operand)());
        while (auto op = takeAny(ops)) {
            n->ops.push_back(*op);
            n->args.push_back((this->*operand)());
            if (!repeat) break;
        }
        // Without this shortcut a plain name would be wrapped in one node for each precedence
        // level.
        if (n->ops.empty()) return n->args.front();
        n->type = Node::Type::Operators;
        return n;
    }

    NodePtr comparison() { return operators({u"<>", u"<=", u">=", u"=", u"<", u">"}, &Parser::additive, false); }
    NodePtr additive() { return operators({u"+", u"-"}, &Parser::multiplicative, true); }
    NodePtr multiplicative() { return operators({u"*", u"/"}, &Parser::unary, true); }

    NodePtr unary() {
        if (!take(u"-")) return primary();
        // Held while the operand is parsed, so a run of minus signs such as "---5" uses three
        // levels. The minus binds tighter than * and /: "-a * b" is (-a) * b.
        Nested level(*this);
        auto n = std::make_shared<Node>();
        n->type = Node::Type::Unary;
        n->name = "-";
        n->args = {unary()};
        return n;
    }

    NodePtr primary() {
        skipBlanks();
        if (pos_ >= s_.size()) fail(QStringLiteral("表达式不完整"));
        const QChar c = s_[pos_];
        if (take(u"(")) {
            // Counted before descending, since comparison() can come back here for an inner
            // parenthesis.
            Nested level(*this);
            NodePtr n = comparison();
            if (!take(u")")) fail(QStringLiteral("缺少 \")\""));
            return n;
        }
        if (c == '\'' || c == '"') return text(c);
        // Digits are name characters too, so this test must come first. A name therefore cannot
        // start with a digit: "2A" reads as 2 with "A" left over.
        if (c.isDigit()) return number();
        if (is_name_char(c)) return nameOrCall();
        fail(QStringLiteral("无法识别的字符 \"%1\"").arg(c));
    }

    NodePtr literal(QVariant v) {
        auto n = std::make_shared<Node>();
        // The type is left at its default, Literal.
        n->literal = std::move(v);
        return n;
    }

    NodePtr text(QChar quote) {
        QString out;
        // Starts behind the opening quote. 'it''s' yields it's: the doubled quote adds one quote
        // and skips both characters, while a single one ends the text.
        for (++pos_; pos_ < s_.size(); ++pos_) {
            if (s_[pos_] != quote) {
                out += s_[pos_];
                continue;
            }
            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == quote) {  // doubled quote
                out += quote;
                ++pos_;
                continue;
            }
            ++pos_;
            return literal(out);
        }
        fail(QStringLiteral("文字缺少结束引号"));
    }

    NodePtr number() {
        const int start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == '.')) ++pos_;
        // Points are collected freely and the conversion decides, so "1.2.3" is refused as one bad
        // number instead of being split.
        const QStringView digits = QStringView(s_).mid(start, pos_ - start);
        bool ok = false;
        const double d = digits.toDouble(&ok);
        if (!ok) fail(QStringLiteral("数字 \"%1\" 无效").arg(quoted(digits)));
        return literal(d);
    }

    NodePtr nameOrCall() {
        const int start = pos_;
        while (pos_ < s_.size() && is_name_char(s_[pos_])) ++pos_;
        auto n = std::make_shared<Node>();
        n->name = s_.mid(start, pos_ - start);
        n->type = Node::Type::Name;
        // A parenthesis after the name, with or without blanks between, is what makes it a call.
        if (!take(u"(")) return n;
        Nested level(*this);
        n->type = Node::Type::Call;
        // An empty argument list is handled here, because comparison() would fail on the ")".
        if (take(u")")) return n;
        do n->args.push_back(comparison());
        while (take(u","));
        if (!take(u")")) fail(QStringLiteral("缺少 \")\""));
        return n;
    }

    QString s_;
    int pos_ = 0;
    int depth_ = 0;
};

}  // namespace

NodePtr parse_expression(const QString& text) { return Parser(text).parseAll(); }

}  // namespace tl::report
