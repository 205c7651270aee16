#pragma once
// Typing into and clicking the controls of a window, found by their names.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tl::test {

inline void type(QWidget& form, const QString& box, const QString& text) {
    if (auto* combo = form.findChild<QComboBox*>(box)) return combo->setCurrentText(text);
    auto* edit = form.findChild<QLineEdit*>(box);
    ASSERT_TRUE(edit) << box.toStdString();
    edit->setText(text);
}

inline void click(QWidget& form, const QString& button) {
    auto* b = form.findChild<QAbstractButton*>(button);
    ASSERT_TRUE(b) << button.toStdString();
    b->click();
}

}  // namespace tl::test
