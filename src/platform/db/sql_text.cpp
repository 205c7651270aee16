#include "platform/db/sql_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace tl::db::sqltext {

namespace {

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// End (exclusive) of the quoted text opening at `i`; a doubled quote stays inside.
int quotedEnd(const QString& s, int i) {
    const QChar q = s[i];
    for (int j = i + 1; j < s.size(); ++j) {
        if (s[j] != q) continue;
        if (j + 1 < s.size() && s[j + 1] == q) { ++j; continue; }
        return j + 1;
    }
    return int(s.size());
}

// End of a PostgreSQL dollar-quoted body ($$...$$ or $tag$...$tag$) opening at `i`, or
// -1 when `i` does not open one.
int dollarEnd(const QString& s, int i) {
    if (i > 0 && isIdentChar(s[i - 1])) return -1;
    int j = i + 1;
    while (j < s.size() && isIdentChar(s[j]) && !(j == i + 1 && s[j].isDigit())) ++j;
    if (j >= s.size() || s[j] != u'$') return -1;
    const QString tag = s.mid(i, j - i + 1);
    const int close = int(s.indexOf(tag, j + 1));
    return close < 0 ? int(s.size()) : close + int(tag.size());
}

int commentEnd(const QString& s, int i) {
    if (s[i] == u'-') {
        const int nl = int(s.indexOf(u'\n', i));
        return nl < 0 ? int(s.size()) : nl;
    }
    const int close = int(s.indexOf(QLatin1String("*/"), i + 2));
    return close < 0 ? int(s.size()) : close + 2;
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
    Parser(const QString& sql, bool ilike) : s_(sql), ilike_(ilike) {}

    Script run() {
        int i = 0;
        while (i < s_.size()) i = step(i);
        flush();
        return std::move(out_);
    }

private:
    int step(int i) {
        const QChar c = s_[i];
        const QChar next = i + 1 < s_.size() ? s_[i + 1] : QChar();
        if (c == u'\'' || c == u'"') return copy(i, quotedEnd(s_, i), true);
        if ((c == u'-' && next == u'-') || (c == u'/' && next == u'*')) return copy(i, commentEnd(s_, i), false);
        if (c == u'$') {
            const int end = dollarEnd(s_, i);
            if (end > 0) return copy(i, end, true);
        }
        if (c == u';' && !trigger_.holdsSemicolon()) { flush(); return i + 1; }
        if (pattern_) trackPattern(c);
        if (c == u'?') return placeholder(i + 1, out_.slotCount++);
        if (c == u':' && isIdentStart(next) && (i == 0 || s_[i - 1] != u':')) return named(i + 1);
        if (isIdentStart(c)) return word(i);
        if (c.isDigit()) {
            int j = i;
            while (j < s_.size() && (isIdentChar(s_[j]) || s_[j] == u'.')) ++j;
            return copy(i, j, true);
        }
        return copy(i, i + 1, !c.isSpace());
    }

    int copy(int from, int to, bool content) {
        cur_ += QStringView(s_).mid(from, to - from);
        content_ = content_ || content;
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
            out_.statements.append({cur_.trimmed(), bindings_, at_, array_});
        }
        cur_.clear();
        bindings_.clear();
        at_.clear();
        array_ = false;
        content_ = false;
        trigger_.reset();
        endPattern();
    }

    const QString& s_;
    const bool ilike_;
    Script out_;
    QHash<QString, int> names_;
    QString cur_;
    QVector<int> bindings_;
    QVector<qsizetype> at_;
    bool array_ = false;  // a value of the statement is cast to an array
    bool content_ = false;
    TriggerDepth trigger_;
    bool pattern_ = false;
    int patternDepth_ = 0;
    int patternCount_ = 0;
};

}  // namespace

Script parse(const QString& sql, bool ilike) { return Parser(sql, ilike).run(); }

}  // namespace tl::db::sqltext
