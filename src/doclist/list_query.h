#pragma once
// The list query of a document list: the kind's header with its joins, the documents of
// the outlets the signed-in outlet sees, dated within the range, narrowed by each filter
// that holds a text. One row per document: filters on lines are tests that some line
// matches, never joins that repeat the header. Every text is a bound parameter.
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariantList>

namespace tl::doclist {

struct DocumentListKind;

struct ListFilterValues {
    QDate begin;
    QDate end;
    QHash<QString, QString> texts;  // by filter control; missing or empty: no condition
};

struct ListQuery {
    QString sql;
    QVariantList params;
    // An order of every row (by date and number), so that the list reads a page at a time.
    QString order = QStringLiteral(" order by ZH.rq, ZH.dh");
};

// `outletScope` is the subquery of the outlet keys the list shows
// (tl::shell::visible_outlets_sql() in the client).
ListQuery build_list_query(const DocumentListKind& kind, const ListFilterValues& values, const QString& outletScope);

// The LIKE pattern (with "escape '!'") that finds `text` anywhere, its %, _ and ! plain.
QString contains_pattern(const QString& text);

}  // namespace tl::doclist
