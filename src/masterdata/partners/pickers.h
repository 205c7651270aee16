#pragma once
// What the partner windows do with their picker combo boxes.
#include "shell/class_pub.h"

#include <QComboBox>

namespace tl::masterdata {

// Shows `text` in an editable picker and selects its item when the list holds it, so
// that typing searches on from there; a text the list lacks is shown all the same.
inline void show_choice(QComboBox& box, const QString& text) {
    box.setCurrentIndex(box.findText(text));
    box.setEditText(text);
}

}  // namespace tl::masterdata
