#include "platform/ui/typed_work.h"

#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tl::ui {

namespace {

// A number as its value, whichever way it is written.
QString comparable(const QString& text) {
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number ? tl::db::numberText(value) : text;
}

QStringList typed_in(const QWidget* window) {
    QStringList texts;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (const auto* grid = qobject_cast<const DataGrid*>(w)) {
            const tl::db::Dataset* rows = grid->dataset();
            if (!grid->takesKeys() || !rows || !rows->isOpen()) continue;
            texts << QString::number(rows->recordCount());
            for (int row = 0; row < rows->recordCount(); ++row)
                for (int field = 0; field < rows->fieldCount(); ++field)
                    texts << comparable(tl::db::valueText(rows->value(row, field)));
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            texts << box->currentText();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
            if (!line->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
                !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
                texts << comparable(line->text());
        } else if (const auto* date = qobject_cast<const QDateTimeEdit*>(w)) {
            texts << date->text();
        } else if (const auto* check = qobject_cast<const QAbstractButton*>(w); check && check->isCheckable()) {
            texts << QString::number(check->isChecked());
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            texts << plain->toPlainText();
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
            texts << rich->toPlainText();
        }
    }
    return texts;
}

}  // namespace

void TypedWork::keep(const QWidget* window) { kept_ = typed_in(window); }

bool TypedWork::changed(const QWidget* window) const { return typed_in(window) != kept_; }

}  // namespace tl::ui
