/*
 * Builds the search SQL for the engine in use and merges what it finds. The goods_code and
 * goods_search statement functions touch no database; search_goods and count_enabled_goods trim
 * the text and run them. goods_popup_statement does run a search, and binds the ids found into the
 * statement it returns, so that statement holds the matches of that moment.
 */
#include "masterdata/search/goods_search.h"

namespace tl::masterdata {

namespace {

// The shortest text the trigram index finds; shorter ones are pieces in zl_hp_gram.
constexpr int kTrigram = 3;

// The text as a LIKE pattern that matches exactly itself (escape character "\").
QString like_literal(const QString& text) {
    QString out;
    for (const QChar ch : text) {
        // The escape character is escaped too, or it would take the next character with it:
        // `5%_a\` becomes `5\%\_a\\`.
        if (ch == u'\\' || ch == u'%' || ch == u'_') out += u'\\';
        out += ch;
    }
    return out;
}

// A phrase of an FTS5 query: the text taken literally.
QString fts_phrase(const QString& text) {
    // A quote inside the phrase is doubled, or it would end the phrase early: `5"a` becomes
    // `"5""a"`.
    const QString quote = QStringLiteral("\"");
    return quote + QString(text).replace(quote, quote + quote) + quote;
}

// Counts code points, not QChars: a character outside the basic plane takes two QChars, so with
// one more letter it would pass for three characters and miss the piece table.
int characters(const QString& text) { return int(text.toUcs4().size()); }

}  // namespace

GoodsSearchStatement goods_code_statement(tl::db::Engine engine, const QString& text) {
    if (engine == tl::db::Engine::Postgres)
        return {QStringLiteral("select autoid, bit_en from zl_hp where lower(h_code) collate \"C\" = lower(?)"),
                {text}};
    return {QStringLiteral("select autoid, bit_en from zl_hp where h_code = ? collate nocase"), {text}};
}

// The length picks the index: "ab" is looked up as a whole piece by equality, "abc" goes to the
// trigram search.
GoodsSearchStatement goods_search_statement(tl::db::Engine engine, const QString& text, int enabled, int limit) {
    if (characters(text) < kTrigram)
        return {QStringLiteral("select hid from zl_hp_gram where gram = lower(?) and bit_en = ? limit ?"),
                {text, enabled, limit}};
    if (engine == tl::db::Engine::Postgres)
        return {QStringLiteral("select autoid from zl_hp_search_anywhere(?, ?, ?) as found(autoid)"),
                {"%" + like_literal(text) + "%", enabled, limit}};
    return {QStringLiteral("select zl_hp_search.rowid from zl_hp_search join zl_hp H on H.autoid = zl_hp_search.rowid"
                           " where zl_hp_search match ? and H.bit_en = ? limit ?"),
            {fts_phrase(text), enabled, limit}};
}

QVector<qint64> search_goods(tl::db::Connection& c, const QString& text, int limit) {
    const QString typed = text.trimmed();
    QVector<qint64> ids;
    if (typed.isEmpty() || limit <= 0) return ids;
    const GoodsSearchStatement code = goods_code_statement(c.engine(), typed);
    // Without a hit this is an empty row, which the loop tests before reading it.
    const QVariantList exact = c.select(code.sql, code.params).rows.value(0);
    // The item whose code is the text usually comes back from the text search as well; this keeps
    // it once, at its first place.
    const auto add = [&ids, limit](qint64 id) {
        if (ids.size() < limit && !ids.contains(id)) ids << id;
    };
    // Each pass asks for the full limit, not for what is left, because a row may repeat the exact
    // hit. With limit 2 and exact id 7, rows 7 and 9 give 7, 9; asking for one row might bring 7
    // alone.
    for (const int enabled : {1, 0}) {
        if (!exact.isEmpty() && exact.value(1).toInt() == enabled) add(exact.value(0).toLongLong());
        if (ids.size() >= limit) break;
        const GoodsSearchStatement s = goods_search_statement(c.engine(), typed, enabled, limit);
        for (const QVariantList& row : c.select(s.sql, s.params).rows) add(row.value(0).toLongLong());
    }
    return ids;
}

// With `upTo` 2 the result 0, 1 or 2 tells none, one or several. An exact code gets no preference:
// a text that is one item's code and part of another's counts 2.
int count_enabled_goods(tl::db::Connection& c, const QString& text, int upTo) {
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return c.scalar("select count(*) from (select 1 from zl_hp where bit_en=1 limit ?) F", {upTo}).toInt();
    const GoodsSearchStatement s = goods_search_statement(c.engine(), typed, 1, upTo);
    return int(c.select(s.sql, s.params).rows.size());
}

GoodsSearchStatement goods_popup_statement(tl::db::Connection& c, const QString& text, const QString& columns) {
    GoodsSearchStatement s;
    // `columns` enters the SQL as written, so it must be a select list over H, K, J and P. A
    // missing supplier or brand leaves nulls, but an item without its base unit row drops out.
    const QString from = "select " + columns +
                         " from zl_hp H"
                         " left outer join zl_qy_gys K on K.autoid=H.h_gid"
                         " inner join zl_h_jldw J on H.h_jid=J.autoid"
                         " left outer join zl_h_pinpai P on P.autoid=H.h_pid"
                         " where H.bit_en=1";
    // A blank text matches every item: the pop-up offers the first goods by code, as many
    // as a search hands back.
    if (text.trimmed().isEmpty()) {
        s.sql = from + " order by H.h_code limit ?";
        s.params << kGoodsSearchLimit;
        return s;
    }
    QStringList marks;
    // Disabled goods among these ids fall to the bit_en condition above; since they come last,
    // they take no enabled item's place.
    for (qint64 id : search_goods(c, text)) {
        marks << QStringLiteral("?");
        s.params << id;
    }
    // PostgreSQL rejects an empty `in ()`; `in (null)` is valid and true for no row.
    if (marks.isEmpty()) marks << QStringLiteral("null");
    s.sql = from + " and H.autoid in (" + marks.join(',') + ") order by H.h_code";
    return s;
}

}  // namespace tl::masterdata
