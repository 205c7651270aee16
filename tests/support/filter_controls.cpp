/*
 * Puts text into a window's controls, looked up by object name: a QComboBox of that name is tried
 * first, a QLineEdit only when there is none.
 */
#include "support/filter_controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

void set_control(QWidget* window, const char* control, const QString& text) {
    if (auto* box = window->findChild<QComboBox*>(control)) {
        if (box->isEditable()) return box->setEditText(text);
        // setCurrentIndex(-1) deselects, so an empty text clears a fixed list that has no empty
        // item instead of failing below.
        if (text.isEmpty() && box->findText(text) < 0) return box->setCurrentIndex(-1);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << control << " has no item " << text.toStdString();
        return box->setCurrentIndex(index);
    }
    auto* edit = window->findChild<QLineEdit*>(control);
    ASSERT_NE(edit, nullptr) << control;
    edit->setText(text);
}

// A failed ASSERT in set_control leaves only that call, so the remaining controls are still
// filled.
void set_custom_condition(QWidget* window, const QString& link, const QString& label, const QString& op,
                          const QString& value) {
    set_control(window, "combox_link", link);
    set_control(window, "combox_field", label);
    set_control(window, "combox_filter", op);
    set_control(window, "Edit_value", value);
}

}  // namespace tl::test
