/*
 * Keeps one field's values for many lines in one typed list, chosen from the field's type when the
 * column is built, and gives them back as variants or as copy text. Appending sends each value to
 * the list that holds_ names; at and appendCopy read through row(), which turns every line into
 * entry 0 once setOnce has run.
 */
#include "server/documents/read_column.h"

#include "platform/db/table_copy.h"
#include "platform/db/value_text.h"

namespace tl::server::documents {

// Where a field's values are kept: in the type field_value reads it as.
ReadColumn::Holds ReadColumn::holdsOf(FieldType type) {
    switch (type) {
    case FieldType::Number: return Holds::Numbers;
    case FieldType::Id:
    case FieldType::Flag: return Holds::Integers;
    case FieldType::Key:
    case FieldType::Text:
    case FieldType::DateTime: return Holds::Texts;
    }
    return Holds::Texts;
}

ReadColumn::ReadColumn(FieldType type) : type_(type), holds_(holdsOf(type)) {}

void ReadColumn::reserve(qsizetype lines) {
    switch (holds_) {
    case Holds::Numbers: numbers_.reserve(lines); break;
    case Holds::Integers: integers_.reserve(lines); break;
    case Holds::Texts: texts_.reserve(lines); break;
    }
}

void ReadColumn::setOnce(const QVariant& read) {
    append(read);
    once_ = true;
}

void ReadColumn::append(const QVariant& read) {
    switch (holds_) {
    case Holds::Numbers:
        // The digits take the row number the double is about to get, so this must come before the
        // append: for the first value the size is still 0, and its row is 0.
        if (read.typeId() == QMetaType::QString) digits_.insert(numbers_.size(), read.toString());
        return append(tl::db::valueDouble(read));
    case Holds::Integers: return append(read.toLongLong());
    case Holds::Texts: return append(read.toString());
    }
}

QVariant ReadColumn::at(qsizetype k) const {
    switch (holds_) {
    case Holds::Numbers:
        if (const auto digits = digits_.constFind(row(k)); digits != digits_.cend()) return *digits;
        return numbers_.at(row(k));
    case Holds::Integers: return type_ == FieldType::Flag ? QVariant(int(integerAt(k))) : QVariant(integerAt(k));
    case Holds::Texts: return textAt(k);
    }
    return {};
}

bool ReadColumn::sameAt(qsizetype a, qsizetype b) const {
    // With one value for all lines the lists hold only entry 0, so the raw indexes a and b below
    // would run past their end.
    if (once_) return true;
    switch (holds_) {
    // Typed digits count too: "0.10" and "0.1" give the same double but are not the same value
    // here. A row without digits yields an empty string.
    case Holds::Numbers: return numbers_.at(a) == numbers_.at(b) && digits_.value(a) == digits_.value(b);
    case Holds::Integers: return integers_.at(a) == integers_.at(b);
    case Holds::Texts: return texts_.at(a) == texts_.at(b);
    }
    return false;
}

void ReadColumn::appendCopy(QByteArray& out, qsizetype k) const {
    switch (holds_) {
    case Holds::Numbers:
        if (const auto digits = digits_.constFind(row(k)); digits != digits_.cend())
            return tl::db::append_copy_value(out, *digits);
        return tl::db::append_copy_value(out, numbers_.at(row(k)));
    case Holds::Integers: return tl::db::append_copy_value(out, integerAt(k));
    case Holds::Texts: return tl::db::append_copy_value(out, textAt(k));
    }
}

}  // namespace tl::server::documents
