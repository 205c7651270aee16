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

// fill_combo, and the picker stays empty: a combo box given items selects the first.
inline void fill_picker(QComboBox& box, const QString& sql) {
    tl::shell::fill_combo(box, sql);
    box.setCurrentIndex(-1);
}

}  // namespace tl::masterdata
