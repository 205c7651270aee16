#pragma once
// A modifier pressed alone types nothing: Shift goes down before the capital it types.
#include <Qt>

namespace tl::ui {

inline bool is_modifier_key(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

}  // namespace tl::ui
