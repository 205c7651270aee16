#pragma once
// A definition row with one SQL text per source of the documents (sales, returns,
// exchange sales, POS sales) and one over all of them, and the list in which the operator
// picks the source. Each text that runs gets its own copy of the condition and of the
// grouping tail; several texts run as one statement joined by " union all ".
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace tl::reportengine {

struct SourceItem {
    QString item;       // "销售"
    QString sqlColumn;  // "sqlstr"; empty: the sources together
};

struct SourceList {
    QString control;              // "combox_xt"; empty: the window has no such list
    QVector<SourceItem> items;    // in the list's order; the window opens on the empty one
    QString unionType;            // the type that runs the sources together as a union ("明细表")
    QStringList unionColumns;     // its parts, in order
    QString combinedColumn;       // the text every other type runs for the sources together
    QString combinedSkipsFilter;  // a filter control whose condition the combined text goes without

    bool isEmpty() const { return control.isEmpty(); }
    // Every SQL column the list can run, each once.
    QStringList sqlColumns() const;
    // The columns that run for the item picked (an item not in the list counts as one
    // without a text) and the type.
    QStringList columnsToRun(const QString& item, const QString& rep) const;
};

// The statement of `columns`: each one's text from `texts`, followed by its condition
// (`conditionFor(column)`) and the grouping tail, joined by " union all ".
QString compose_union(const QStringList& columns, const QHash<QString, QString>& texts,
                      const std::function<QString(const QString&)>& conditionFor, const QString& groupstr);

}  // namespace tl::reportengine
