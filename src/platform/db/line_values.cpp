/*
 * Gathers one argument's values line by line into a list of the type they share, and reads such a
 * list back by line. The adding side starts with no list, takes its type from the first value and
 * falls back to QVariants when a second type arrives; take() hands the list over. The reading side
 * tells the four list types apart by their exact metatype, and anything else counts as one value
 * for all lines.
 */
#include "platform/db/line_values.h"

#include "platform/db/value_text.h"

namespace tl::db {

namespace {

template <typename List>
const List* as(const QVariant& given) {
    // No conversion is tried, so a text or a number is not mistaken for a list. The pointer leads
    // into `given` and holds as long as that does.
    return given.metaType() == QMetaType::fromType<List>() ? static_cast<const List*>(given.constData()) : nullptr;
}

}  // namespace

std::optional<qsizetype> line_values_count(const QVariant& given) {
    if (const auto* list = as<QVariantList>(given)) return list->size();
    if (const auto* list = as<QStringList>(given)) return list->size();
    if (const auto* list = as<Numbers>(given)) return list->size();
    if (const auto* list = as<Integers>(given)) return list->size();
    return std::nullopt;
}

QVariant line_value(const QVariant& given, qsizetype k) {
    if (const auto* list = as<QVariantList>(given)) return list->at(k);
    if (const auto* list = as<QStringList>(given)) return list->at(k);
    if (const auto* list = as<Numbers>(given)) return list->at(k);
    if (const auto* list = as<Integers>(given)) return list->at(k);
    return given;
}

QStringList distinct_texts(const QVariant& given) {
    QStringList texts;
    // A single value counts as one line, for which line_value gives back `given` itself.
    const qsizetype count = line_values_count(given).value_or(1);
    for (qsizetype k = 0; k < count; ++k) {
        const QString text = valueText(line_value(given, k)).trimmed();
        if (!text.isEmpty() && !texts.contains(text)) texts << text;
    }
    return texts;
}

void LineValues::add(double value) { addTo<Numbers>(value); }
void LineValues::add(qint64 value) { addTo<Integers>(value); }
void LineValues::add(const QString& value) { addTo<QStringList>(value); }

// The first value gives the list its type; a value of another type turns it into a list
// of QVariants.
template <typename List, typename Value>
void LineValues::addTo(const Value& value) {
    // The reserved size is applied here, so reserve() has an effect on the list when called before
    // the first add.
    if (std::holds_alternative<std::monostate>(values_)) {
        values_ = List();
        std::get<List>(values_).reserve(lines_);
    }
    // After add(1.5) the list is Numbers; a qint64 2 then finds no Integers list, and mixed()
    // rebuilds it as QVariants 1.5 and 2.
    if (List* list = std::get_if<List>(&values_)) list->append(value);
    else mixed().append(QVariant::fromValue(value));
}

QVariantList& LineValues::mixed() {
    if (auto* list = std::get_if<QVariantList>(&values_)) return *list;
    QVariantList values;
    values.reserve(lines_);
    std::visit(
        [&values](const auto& typed) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(typed)>, std::monostate>)
                for (const auto& value : typed) values.append(QVariant::fromValue(value));
        },
        values_);
    // Assigned after the visit, which still reads the old list out of values_.
    values_ = std::move(values);
    return std::get<QVariantList>(values_);
}

QVariant LineValues::take() {
    QVariant taken = std::visit(
        [](auto& typed) -> QVariant {
            if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, std::monostate>) return QVariantList();
            else return QVariant::fromValue(std::move(typed));
        },
        values_);
    // Back to no type, so that the next value added chooses it afresh.
    values_ = std::monostate();
    return taken;
}

}  // namespace tl::db
