#pragma once
// Filling a window's filter controls by their objectNames, as an operator would.
#include <QString>

class QWidget;

namespace tl::test {

// An editable drop-down takes the text, a fixed one the item of that text (an empty text
// where there is no empty item: none), a text box the text.
void set_control(QWidget* window, const char* control, const QString& text);

// The custom condition: 关联 `link`, 条件 `label`, the operator and 数值.
void set_custom_condition(QWidget* window, const QString& link, const QString& label, const QString& op,
                          const QString& value);

}  // namespace tl::test
