/*
 * Decides which SQL columns of a definition run for the picked source and type, and joins their
 * texts into one statement.
 */
#include "reportengine/source_list.h"

#include "reportengine/composition.h"

namespace tl::reportengine {

QStringList SourceList::sqlColumns() const {
    QStringList columns = unionColumns;
    columns << combinedColumn;
    for (const SourceItem& s : items) columns << s.sqlColumn;
    // Unset column names are removed so that they never reach a select list.
    columns.removeAll(QString());
    columns.removeDuplicates();
    return columns;
}

QStringList SourceList::columnsToRun(const QString& item, const QString& rep) const {
    // A picked source with its own text wins over the type, even over unionType.
    for (const SourceItem& s : items)
        if (s.item == item && !s.sqlColumn.isEmpty()) return {s.sqlColumn};
    if (rep == unionType) return unionColumns;
    return {combinedColumn};
}

QString compose_union(const QStringList& columns, const QHash<QString, QString>& texts,
                      const std::function<QString(const QString&)>& conditionFor, const QString& groupstr) {
    QStringList parts;
    for (const QString& column : columns)
        parts << compose(Composition::Appended, texts.value(column), conditionFor(column), groupstr);
    return parts.join(QStringLiteral(" union all "));
}

}  // namespace tl::reportengine
