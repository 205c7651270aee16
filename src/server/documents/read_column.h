#pragma once
// One field's values as a save of many lines read them: every line's, or one for all, kept
// in the type the field reads as (texts, numbers, ids and flags), not as a QVariant each.
#include "platform/db/line_values.h"
#include "server/documents/document_kind.h"

#include <QHash>

namespace tl::server::documents {

class ReadColumn {
public:
    explicit ReadColumn(FieldType type = FieldType::Text);
    void reserve(qsizetype lines);
    // The one value every line has, as read.
    void setOnce(const QVariant& read);
    // The next line's value, as read (field_value's type for the field), or taken at once.
    void append(const QVariant& read);
    void append(double number) { numbers_.append(number); }
    void append(qint64 integer) { integers_.append(integer); }
    void append(const QString& text) { texts_.append(text); }

    // Line k's value as field_value gives it.
    QVariant at(qsizetype k) const;
    qint64 integerAt(qsizetype k) const { return integers_.at(row(k)); }
    const QString& textAt(qsizetype k) const { return texts_.at(row(k)); }
    bool sameAt(qsizetype a, qsizetype b) const;
    // Line k's value in a row of table_copy.h's form.
    void appendCopy(QByteArray& out, qsizetype k) const;

private:
    enum class Holds { Texts, Numbers, Integers };
    static Holds holdsOf(FieldType type);
    qsizetype row(qsizetype k) const { return once_ ? 0 : k; }

    FieldType type_;
    Holds holds_;
    bool once_ = false;
    tl::db::Numbers numbers_;
    // a number typed whose digits a double would change, which its column keeps all of
    // (PostgreSQL's numeric): its digits by its row, its nearest double in numbers_
    QHash<qsizetype, QString> digits_;
    tl::db::Integers integers_;
    QStringList texts_;
};

}  // namespace tl::server::documents
