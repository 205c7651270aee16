#include "masterdata/search/goods_search.h"

namespace tl::masterdata {

namespace {

// The shortest text a trigram index can find anywhere in a column.
constexpr int kTrigram = 3;

const QStringList kSearchedColumns{"h_code", "h_pym", "h_name", "h_xh", "h_tm"};

// The text as a LIKE pattern that matches exactly itself (escape character "\").
QString like_literal(const QString& text) {
    QString out;
    for (const QChar ch : text) {
        if (ch == u'\\' || ch == u'%' || ch == u'_') out += u'\\';
        out += ch;
    }
    return out;
}

// A phrase of an FTS5 query: the text taken literally.
QString fts_phrase(const QString& text) {
    const QString quote = QStringLiteral("\"");
    return quote + QString(text).replace(quote, quote + quote) + quote;
}

int characters(const QString& text) { return int(text.toUcs4().size()); }

// On SQLite: any of the searched columns LIKE the pattern.
GoodsSearchStatement any_column_like(const QString& pattern, int limit) {
    QStringList terms;
    GoodsSearchStatement s;
    for (const QString& column : kSearchedColumns) {
        terms << column + QLatin1String(" like ? escape '\\'");
        s.params << pattern;
    }
    s.sql = "select autoid from zl_hp where " + terms.join(QLatin1String(" or ")) + " limit ?";
    s.params << limit;
    return s;
}

// The goods whose code is the text, any letter case.
GoodsSearchStatement exact_code_statement(tl::db::Engine engine, const QString& text) {
    if (engine == tl::db::Engine::Postgres)
        return {QStringLiteral("select autoid from zl_hp where lower(h_code) collate \"C\" = lower(?)"), {text}};
    return {QStringLiteral("select autoid from zl_hp where h_code = ? collate nocase"), {text}};
}

}  // namespace

GoodsSearchStatement goods_search_statement(tl::db::Engine engine, const QString& text, int limit) {
    const bool anywhere = characters(text) >= kTrigram;
    if (engine == tl::db::Engine::Postgres) {
        if (!anywhere)
            return {QStringLiteral("select autoid from zl_hp_search_start(?, ?) as found(autoid)"), {text, limit}};
        return {QStringLiteral("select autoid from zl_hp_search_anywhere(?, ?) as found(autoid)"),
                {"%" + like_literal(text) + "%", limit}};
    }
    if (!anywhere) return any_column_like(like_literal(text) + "%", limit);
    return {QStringLiteral("select rowid from zl_hp_search where zl_hp_search match ? limit ?"),
            {fts_phrase(text), limit}};
}

QVector<qint64> search_goods(tl::db::Connection& c, const QString& text, int limit) {
    const QString typed = text.trimmed();
    QVector<qint64> ids;
    if (typed.isEmpty() || limit <= 0) return ids;
    const GoodsSearchStatement exact = exact_code_statement(c.engine(), typed);
    const QVariant found = c.scalar(exact.sql, exact.params);
    if (!found.isNull()) ids << found.toLongLong();
    const GoodsSearchStatement s = goods_search_statement(c.engine(), typed, limit);
    const tl::db::ResultSet rows = c.select(s.sql, s.params);
    for (const QVariantList& row : rows.rows) {
        const qint64 id = row.value(0).toLongLong();
        if (ids.size() < limit && !ids.contains(id)) ids << id;
    }
    return ids;
}

GoodsSearchStatement goods_popup_statement(tl::db::Connection& c, const QString& text, const QString& columns) {
    GoodsSearchStatement s;
    QStringList marks;
    for (qint64 id : search_goods(c, text)) {
        marks << QStringLiteral("?");
        s.params << id;
    }
    if (marks.isEmpty()) marks << QStringLiteral("null");
    s.sql = "select " + columns +
            " from zl_hp H"
            " left outer join zl_qy_gys K on K.autoid=H.h_gid"
            " inner join zl_h_jldw J on H.h_jid=J.autoid"
            " left outer join zl_h_pinpai P on P.autoid=H.h_pid"
            " where H.bit_en=1 and H.autoid in (" +
            marks.join(',') + ") order by H.h_code";
    return s;
}

}  // namespace tl::masterdata
