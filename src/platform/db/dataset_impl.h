#pragma once
#include "platform/db/dataset.h"

#include <QHash>

namespace tl::db {

// One row as the dataset holds it. `original` is empty while the row is as read; a
// pending change keeps the values read there so that the writer finds the row by them.
struct DatasetRow {
    enum class Pending : quint8 { None, Inserted, Modified };
    QVariantList values;
    QVariantList original;
    Pending pending = Pending::None;
    double seq = 0;  // position in the query's order, for sorting back to it

    const QVariantList& asRead() const { return original.isEmpty() ? values : original; }
};

struct Dataset::Impl {
    enum class Source { None, Query, Procedure, Memory };

    QStringList columns;
    QHash<QString, int> index;  // lower-case name → first column of that name
    QVector<DatasetRow> rows;
    QVector<DatasetRow> deleted;  // pending deletions of a batch
    QVariantList backup;          // the current row before edit()
    Source source = Source::None;
    QString procName;
    QVariantList procArgs;
    QStringList tableColumns;  // of updateTable, read when first written

    void setColumns(const QStringList& names) {
        columns = names;
        index.clear();
        for (int i = 0; i < names.size(); ++i) {
            const QString key = names[i].toLower();
            if (!index.contains(key)) index.insert(key, i);  // a repeated name means its first column
        }
    }
};

}  // namespace tl::db

namespace tl::db {

// Orders rows by a sort text ("field ASC, other DESC"), or by the query's order when the
// text is empty: numbers as numbers, dates as dates, texts in pinyin order without regard
// to letter case. Raises "Field 'x' not found" for a name the rows do not have.
void sortRows(QVector<DatasetRow>& rows, const QString& sortText, const QHash<QString, int>& index);

}  // namespace tl::db
