#include "docengine/document_model_sql.h"

#include "platform/db/planner_setting.h"
#include "platform/db/postgres_array.h"
#include "platform/db/value_text.h"
#include "shell/sign_in_context.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <optional>

namespace tl::docengine::sql {

using tl::db::valueText;

namespace {

// The ids found by name in each connection's running transaction. Only ids found are kept,
// so a row added later in the transaction is found then; all go when the transaction ends.
class FoundIds {
public:
    std::optional<qint64> find(const tl::db::Connection& c, const QString& key) {
        QMutexLocker lock(&mutex_);
        const auto ids = found_.constFind(&c);
        if (ids == found_.cend()) return std::nullopt;
        const auto id = ids->constFind(key);
        return id == ids->cend() ? std::nullopt : std::optional<qint64>(*id);
    }
    void keep(tl::db::Connection& c, const QString& key, qint64 id) {
        if (!c.inTransaction()) return;
        // registered at the depth the id was found, so a savepoint rolled back forgets it too
        c.whenSettled([this, at = &c](bool) {
            QMutexLocker lock(&mutex_);
            found_.remove(at);
        });
        QMutexLocker lock(&mutex_);
        found_[&c].insert(key, id);
    }

private:
    QMutex mutex_;
    QHash<const tl::db::Connection*, QHash<QString, qint64>> found_;
};

FoundIds& found_ids() {
    static FoundIds ids;
    return ids;
}

QString found_key(const NameLookup& l) { return l.table + u'\x1f' + l.column + u'\x1f' + l.name; }

}  // namespace

QString text(tl::db::Connection& c, const QString& statement, const QVariantList& params) {
    return valueText(c.scalar(statement, params));
}

QStringList texts(tl::db::Connection& c, const QString& statement, const QVariantList& params) {
    QStringList out;
    for (const QVariantList& row : c.select(statement, params).rows) out << valueText(row.value(0));
    return out;
}

qint64 integer(tl::db::Connection& c, const QString& statement, const QVariantList& params) {
    return tl::db::valueInt(c.scalar(statement, params));
}

namespace {

// PostgreSQL takes the names as one array joined to the column, so each is found by the
// column's own index. The goods' trigram indexes answer equality too, and one never yet
// vacuumed is costed at next to nothing once its table is analyzed: a long list was then
// looked up one trigram probe a name, seconds to half a minute a statement. Bitmap scans,
// the only way such an index is read, are off for such a statement alone; only the goods
// have trigram indexes, so a statement that does not read them is run as it is, without
// the two round trips of the setting.
QString postgres_names_select(const QString& select, const QString& tail) {
    return select + " in (select unnest(cast(? as text[])))" + tail;
}

QVector<QVariantList> postgres_rows_for_names(tl::db::Connection& c, const QString& statement,
                                              const QVariantList& params) {
    static const QRegularExpression goods(QStringLiteral("\\bzl_hp\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!goods.match(statement).hasMatch()) return c.select(statement, params).rows;
    const tl::db::PlannerSetting noBitmaps(c, "enable_bitmapscan", "off");
    return c.select(statement, params).rows;
}

}  // namespace

QVector<QVariantList> rows_for_names(tl::db::Connection& c, const QString& select, const QStringList& names,
                                     const QString& tail) {
    if (names.isEmpty()) return {};
    if (c.engine() == tl::db::Engine::Postgres)
        return postgres_rows_for_names(c, postgres_names_select(select, tail), {tl::db::postgresArray(names)});
    constexpr qsizetype kNamesPerStatement = 500;
    QVector<QVariantList> rows;
    for (qsizetype at = 0; at < names.size(); at += kNamesPerStatement) {
        const QStringList some = names.mid(at, kNamesPerStatement);
        const QString markers = QStringList(some.size(), QStringLiteral("?")).join(u',');
        rows += c.select(select + " in (" + markers + ")" + tail, QVariantList(some.cbegin(), some.cend())).rows;
    }
    return rows;
}

QVector<QVariantList> rows_for_names_of(tl::db::Connection& c, const QVector<NamesSelect>& selects) {
    QVector<QVariantList> rows;
    if (c.engine() != tl::db::Engine::Postgres) {
        for (qsizetype at = 0; at < selects.size(); ++at)
            for (QVariantList& row : rows_for_names(c, selects[at].select, selects[at].names, selects[at].tail)) {
                row.prepend(at);
                rows << row;
            }
        return rows;
    }
    QStringList branches;
    QVariantList params;
    for (qsizetype at = 0; at < selects.size(); ++at) {
        if (selects[at].names.isEmpty()) continue;
        branches << "select " + QString::number(at) + " as at, N.* from (" +
                        postgres_names_select(selects[at].select, selects[at].tail) + ") N";
        params << tl::db::postgresArray(selects[at].names);
    }
    return branches.isEmpty() ? rows : postgres_rows_for_names(c, branches.join(" union all "), params);
}

QVector<qint64> look_up_names(tl::db::Connection& c, const QVector<NameLookup>& lookups) {
    QVector<qint64> answers(lookups.size());
    QStringList selects;
    QVariantList params;
    QVector<int> asked;  // the look-ups the statement answers, in its columns' order
    for (int k = 0; k < lookups.size(); ++k) {
        const NameLookup& l = lookups[k];
        if (l.condition.isEmpty()) {
            if (const std::optional<qint64> found = found_ids().find(c, found_key(l))) {
                answers[k] = *found;
                continue;
            }
            selects << "(select autoid from " + l.table + " where " + l.column + "=? limit 1)";
        } else {
            selects << "(select count(1) from " + l.table + " where " + l.column + "=? and " + l.condition + ")";
        }
        params << l.name;
        asked << k;
    }
    if (asked.isEmpty()) return answers;
    const QVariantList row = c.select("select " + selects.join(", "), params).rows.value(0);
    for (int i = 0; i < asked.size(); ++i) {
        const NameLookup& l = lookups[asked[i]];
        answers[asked[i]] = tl::db::valueInt(row.value(i));
        if (l.condition.isEmpty() && answers[asked[i]] != 0) found_ids().keep(c, found_key(l), answers[asked[i]]);
    }
    return answers;
}

qint64 id_of(tl::db::Connection& c, const QString& table, const QString& column, const QString& name) {
    return look_up_names(c, {{table, column, name, {}}}).value(0);
}

QDateTime server_now(tl::db::Connection& c) { return tl::db::valueDateTime(c.scalar("select getdate()")); }

qint64 outlet_key() { return tl::shell::cur_wid.toLongLong(); }

}  // namespace tl::docengine::sql
