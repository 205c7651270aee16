#include "platform/db/sql_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace tl::db::sqltext {

namespace {

// Both engines take any character past ASCII into a name, and '$' after its first
// character (PostgreSQL's a$b, SQLite's too): no '$' right after a name opens a body.
bool isIdentStart(QChar c) { return c.isLetter() || c == u'_' || c.unicode() >= 0x80; }
bool isIdentChar(QChar c) { return isIdentStart(c) || c.isDigit() || c == u'$'; }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Where a quoted form, comment or body opening at some place ends (exclusive), and whether
// it was closed before the text ran out.
struct Span {
    int end;
    bool closed;
};

// A quoted text or name closed by `quote`, which stands inside when doubled ('…', "…", `…`).
Span doubledQuoteEnd(const QString& s, int i, QChar quote) {
    for (int j = i + 1; j < s.size(); ++j) {
        if (s[j] != quote) continue;
        if (j + 1 < s.size() && s[j + 1] == quote) {
            ++j;
            continue;
        }
        return {j + 1, true};
    }
    return {int(s.size()), false};
}

// A PostgreSQL E'…' text opening at the quote `i`: a backslash takes the next character in,
// a quote too.
Span escapedTextEnd(const QString& s, int i) {
    for (int j = i + 1; j < s.size(); ++j) {
        if (s[j] == u'\\') {
            ++j;
            continue;
        }
        if (s[j] != u'\'') continue;
        if (j + 1 < s.size() && s[j + 1] == u'\'') {
            ++j;
            continue;
        }
        return {j + 1, true};
    }
    return {int(s.size()), false};
}

// An SQLite name in […]: it ends at the first ']'.
Span bracketEnd(const QString& s, int i) {
    const int close = int(s.indexOf(u']', i + 1));
    return close < 0 ? Span{int(s.size()), false} : Span{close + 1, true};
}

// A PostgreSQL dollar-quoted body ($$…$$ or $tag$…$tag$) opening at `i`; nothing when `i`
// opens none ($1 is a parameter).
std::optional<Span> dollarBodyEnd(const QString& s, int i) {
    int j = i + 1;
    if (j < s.size() && s[j].isDigit()) return std::nullopt;
    while (j < s.size() && s[j] != u'$' && isIdentChar(s[j])) ++j;
    if (j >= s.size() || s[j] != u'$') return std::nullopt;
    const QString tag = s.mid(i, j - i + 1);
    const int close = int(s.indexOf(tag, j + 1));
    if (close < 0) return Span{int(s.size()), false};
    return Span{close + int(tag.size()), true};
}

// A -- comment runs to the end of its line: on PostgreSQL a carriage return ends it too.
Span lineCommentEnd(const QString& s, int i, Engine engine) {
    for (int j = i + 2; j < s.size(); ++j)
        if (s[j] == u'\n' || (s[j] == u'\r' && engine == Engine::Postgres)) return {j, true};
    return {int(s.size()), true};
}

// A /* */ comment; on PostgreSQL one inside it nests, and it ends at the matching */.
Span blockCommentEnd(const QString& s, int i, Engine engine) {
    const bool nests = engine == Engine::Postgres;
    int depth = 0;
    for (int j = i; j + 1 < s.size(); ++j) {
        if (s[j] == u'/' && s[j + 1] == u'*' && (nests || depth == 0)) {
            ++depth;
            ++j;
        } else if (s[j] == u'*' && s[j + 1] == u'/') {
            if (--depth == 0) return {j + 2, true};
            ++j;
        }
    }
    return {int(s.size()), false};
}

// The end of a number at `i` as PostgreSQL reads one: digits, a point and digits, an
// exponent only where digits follow it (1e'…' is the number 1 and an E'…' text).
int numberEnd(const QString& s, int i) {
    int j = i;
    while (j < s.size() && (isAsciiDigit(s[j]) || s[j] == u'.')) ++j;
    if (j < s.size() && (s[j] == u'e' || s[j] == u'E')) {
        int k = j + 1;
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) ++k;
        if (k < s.size() && isAsciiDigit(s[k])) {
            j = k;
            while (j < s.size() && isAsciiDigit(s[j])) ++j;
        }
    }
    return j;
}

// SQLite trigger bodies hold ';' between BEGIN and END; CASE ... END nests inside them.
class TriggerDepth {
public:
    void word(const QString& upper) {
        if (lead_.size() < 3) lead_ << upper;
        if (!inTrigger()) return;
        if (upper == u"BEGIN" || upper == u"CASE") ++depth_;
        else if (upper == u"END" && depth_ > 0) --depth_;
    }
    bool holdsSemicolon() const { return depth_ > 0; }
    void reset() { lead_.clear(); depth_ = 0; }

private:
    bool inTrigger() const {
        if (lead_.size() < 2 || lead_[0] != u"CREATE") return false;
        if (lead_[1] == u"TRIGGER") return true;
        return lead_.size() == 3 && (lead_[1] == u"TEMP" || lead_[1] == u"TEMPORARY") && lead_[2] == u"TRIGGER";
    }
    QStringList lead_;
    int depth_ = 0;
};

class Parser {
public:
    Parser(const QString& sql, Engine engine, bool ilike) : s_(sql), engine_(engine), ilike_(ilike) {}

    Script run() {
        int i = 0;
        while (i < s_.size()) i = step(i);
        flush();
        return std::move(out_);
    }

private:
    bool postgres() const { return engine_ == Engine::Postgres; }

    int step(int i) {
        const QChar c = s_[i];
        const QChar next = i + 1 < s_.size() ? s_[i + 1] : QChar();
        if (c == u'-' && next == u'-') return comment(i, lineCommentEnd(s_, i, engine_));
        if (c == u'/' && next == u'*') return comment(i, blockCommentEnd(s_, i, engine_));
        if (c == u'\'' || c == u'"') return quoted(i, doubledQuoteEnd(s_, i, c));
        if (!postgres() && c == u'`') return quoted(i, doubledQuoteEnd(s_, i, c));
        if (!postgres() && c == u'[') return quoted(i, bracketEnd(s_, i));
        if (postgres() && c == u'$') {
            if (const std::optional<Span> body = dollarBodyEnd(s_, i)) return quoted(i, *body);
        }
        if (c == u';' && !trigger_.holdsSemicolon()) { flush(); return i + 1; }
        if (pattern_) trackPattern(c);
        if (c == u'?') return placeholder(i + 1, out_.slotCount++);
        if (c == u':' && isIdentStart(next) && (i == 0 || s_[i - 1] != u':') && !opensEscapedText(i + 1))
            return named(i + 1);
        if (opensEscapedText(i)) return quoted(i, escapedTextEnd(s_, i + 1));
        if (isIdentStart(c)) return word(i);
        if (isAsciiDigit(c)) return copy(i, numberEnd(s_, i), true);
        return copy(i, i + 1, !c.isSpace());
    }

    // PostgreSQL's E'…' (or e'…') opens at `i`.
    bool opensEscapedText(int i) const {
        return postgres() && i + 1 < s_.size() && (s_[i] == u'e' || s_[i] == u'E') && s_[i + 1] == u'\'';
    }

    int comment(int from, Span span) {
        complete_ = complete_ && span.closed;
        return copy(from, span.end, false);
    }

    int quoted(int from, Span span) {
        complete_ = complete_ && span.closed;
        return copy(from, span.end, true);
    }

    int copy(int from, int to, bool content) {
        cur_ += QStringView(s_).mid(from, to - from);
        if (content) {
            content_ = true;
            if (s_[from] != u'(') lead_ = false;  // the first word may stand in brackets
        }
        return to;
    }

    // The pattern after LIKE runs to the end of its expression: a closing parenthesis,
    // a comma or a clause word at its own depth.
    void trackPattern(QChar c) {
        if (c == u'(') ++patternDepth_;
        else if (c == u')' && patternDepth_-- == 0) endPattern();
        else if (c == u',' && patternDepth_ == 0) endPattern();
    }

    void patternWord(const QString& upper) {
        static const QStringList ends{"AND", "OR", "THEN", "WHEN", "ELSE", "END", "ORDER", "GROUP", "LIMIT",
                                      "HAVING", "UNION", "FROM", "WHERE", "AS", "ON", "OFFSET"};
        if (upper == u"ESCAPE") {
            out_.patternSlots.resize(out_.patternSlots.size() - patternCount_);  // escapes as written
            endPattern();
        } else if (patternDepth_ == 0 && ends.contains(upper)) {
            endPattern();
        }
    }

    void endPattern() {
        pattern_ = false;
        patternCount_ = 0;
        patternDepth_ = 0;
    }

    // A value cast to an array type: `? as text[]`, `?::bigint[]`.
    bool castToArray(int next) const {
        static const QRegularExpression array(
            QStringLiteral(R"(^\s*(?:as\s+|::\s*)\w[\w ]*(?:\(\s*\d+(?:\s*,\s*\d+)?\s*\))?\s*\[\])"),
            QRegularExpression::CaseInsensitiveOption);
        return array.match(QStringView(s_).mid(next)).hasMatch();
    }

    int placeholder(int next, int slot) {
        if (pattern_) {
            out_.patternSlots << slot;
            ++patternCount_;
        }
        array_ = array_ || castToArray(next);
        at_ << cur_.size();
        cur_ += u'?';
        bindings_ << slot;
        content_ = true;
        lead_ = false;
        return next;
    }

    int named(int i) {
        int j = i;
        while (j < s_.size() && isIdentChar(s_[j])) ++j;
        const QString name = s_.mid(i, j - i).toLower();
        auto it = names_.find(name);
        if (it == names_.end()) it = names_.insert(name, out_.slotCount++);
        return placeholder(j, *it);
    }

    int word(int i) {
        int j = i;
        while (j < s_.size() && isIdentChar(s_[j])) ++j;
        const QString upper = s_.mid(i, j - i).toUpper();
        trigger_.word(upper);
        if (lead_) firstWord_ = upper.toLower();
        lead_ = false;
        content_ = true;
        if (pattern_) patternWord(upper);
        if (ilike_ && upper == u"LIKE") {
            cur_ += QLatin1String("ILIKE");
            pattern_ = true;
            return j;
        }
        if (upper == u"ISNULL" && opensCall(j)) {
            cur_ += QLatin1String("coalesce");
            return j;
        }
        return copy(i, j, true);
    }

    bool opensCall(int j) const {
        while (j < s_.size() && s_[j].isSpace()) ++j;
        return j < s_.size() && s_[j] == u'(';
    }

    void flush() {
        if (content_) {
            qsizetype lead = 0;
            while (cur_[lead].isSpace()) ++lead;
            for (qsizetype& at : at_) at -= lead;
            out_.statements.append({cur_.trimmed(), bindings_, at_, array_, firstWord_});
        }
        cur_.clear();
        bindings_.clear();
        at_.clear();
        array_ = false;
        content_ = false;
        lead_ = true;
        firstWord_.clear();
        trigger_.reset();
        endPattern();
        out_.complete = complete_;
    }

    const QString& s_;
    const Engine engine_;
    const bool ilike_;
    Script out_;
    QHash<QString, int> names_;
    QString cur_;
    QVector<int> bindings_;
    QVector<qsizetype> at_;
    bool array_ = false;  // a value of the statement is cast to an array
    bool content_ = false;
    bool lead_ = true;  // nothing but blanks, comments and brackets yet
    QString firstWord_;
    bool complete_ = true;
    TriggerDepth trigger_;
    bool pattern_ = false;
    int patternDepth_ = 0;
    int patternCount_ = 0;
};

}  // namespace

Script parse(const QString& sql, Engine engine, bool ilike) { return Parser(sql, engine, ilike).run(); }

}  // namespace tl::db::sqltext
