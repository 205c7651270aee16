#include "platform/ui/typed_cell.h"

#include "platform/db/value_text.h"

#include <QLocale>
#include <QRegularExpression>

namespace tl::ui {

QString cell_number_text(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return {};
    if (!db::isNumeric(value)) return value.toString();
    // The number on its 15 digits, so that a sum's noise (0.1 + 0.2) is not typed back in.
    const double shown = QString::number(value.toDouble(), 'g', 15).toDouble();
    return QLocale::c().toString(shown == 0 ? 0.0 : shown, 'f', QLocale::FloatingPointShortest);
}

std::optional<double> typed_cell_number(const QString& text) {
    static const QRegularExpression plain(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    const QString typed = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (typed.isEmpty()) return 0.0;
    if (!plain.match(typed).hasMatch()) return std::nullopt;
    return QLocale::c().toDouble(typed);
}

QString not_a_number_text(const QString& text) {
    return QStringLiteral("“%1”不是数字，请录入数字。").arg(text.trimmed());
}

}  // namespace tl::ui
