#include "platform/report/expression.h"

namespace tl::report {

namespace {

bool is_name_char(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '#' || c == '.' || c.unicode() > 127; }

// Recursive descent over the text: comparison < additive < multiplicative < unary < primary.
class Parser {
public:
    explicit Parser(const QString& text) : s_(text) {}

    NodePtr parseAll() {
        NodePtr n = comparison();
        skipBlanks();
        if (pos_ < s_.size()) fail(QStringLiteral("多余的字符 \"%1\"").arg(s_.mid(pos_)));
        return n;
    }

private:
    [[noreturn]] void fail(const QString& why) const { throw ExprError(QStringLiteral("表达式错误: %1 (%2)").arg(why, s_)); }

    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }

    bool take(const QString& op) {
        skipBlanks();
        if (!s_.mid(pos_).startsWith(op)) return false;
        pos_ += int(op.size());
        return true;
    }

    static NodePtr binary(const QString& op, NodePtr a, NodePtr b) {
        auto n = std::make_shared<Node>();
        n->type = Node::Type::Binary;
        n->name = op;
        n->args = {std::move(a), std::move(b)};
        return n;
    }

    NodePtr comparison() {
        NodePtr left = additive();
        for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
            if (take(QString::fromLatin1(op))) return binary(QString::fromLatin1(op), left, additive());
        }
        return left;
    }

    NodePtr additive() {
        NodePtr n = multiplicative();
        for (;;) {
            if (take("+")) n = binary("+", n, multiplicative());
            else if (take("-")) n = binary("-", n, multiplicative());
            else return n;
        }
    }

    NodePtr multiplicative() {
        NodePtr n = unary();
        for (;;) {
            if (take("*")) n = binary("*", n, unary());
            else if (take("/")) n = binary("/", n, unary());
            else return n;
        }
    }

    NodePtr unary() {
        if (!take("-")) return primary();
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
        if (take("(")) {
            NodePtr n = comparison();
            if (!take(")")) fail(QStringLiteral("缺少 \")\""));
            return n;
        }
        if (c == '\'' || c == '"') return text(c);
        if (c.isDigit()) return number();
        if (is_name_char(c)) return nameOrCall();
        fail(QStringLiteral("无法识别的字符 \"%1\"").arg(c));
    }

    NodePtr literal(QVariant v) {
        auto n = std::make_shared<Node>();
        n->literal = std::move(v);
        return n;
    }

    NodePtr text(QChar quote) {
        QString out;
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
        bool ok = false;
        const double d = s_.mid(start, pos_ - start).toDouble(&ok);
        if (!ok) fail(QStringLiteral("数字 \"%1\" 无效").arg(s_.mid(start, pos_ - start)));
        return literal(d);
    }

    NodePtr nameOrCall() {
        const int start = pos_;
        while (pos_ < s_.size() && is_name_char(s_[pos_])) ++pos_;
        auto n = std::make_shared<Node>();
        n->name = s_.mid(start, pos_ - start);
        n->type = Node::Type::Name;
        if (!take("(")) return n;
        n->type = Node::Type::Call;
        if (take(")")) return n;
        do n->args.push_back(comparison());
        while (take(","));
        if (!take(")")) fail(QStringLiteral("缺少 \")\""));
        return n;
    }

    QString s_;
    int pos_ = 0;
};

}  // namespace

NodePtr parse_expression(const QString& text) { return Parser(text).parseAll(); }

}  // namespace tl::report
