#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace tl::ui {

namespace detail {
// An open window whose class is exactly `type` (top-level or in the MDI host); windows
// that were closed and only wait to be freed do not count.
QWidget* find_open_window(const std::type_info& type);
// Restores a minimised window, shows a hidden one, brings it to the front and puts the
// focus on a field of its own (a child of the host: the field it had).
void bring_forward(QWidget* window);
// Shows a window just created: in the MDI host when it lives there, with the focus on a
// field of its own, else as a window of its own (never embedded in its owner).
void show_new_window(QWidget* window);
// Whether the installed gate lets the window class open (a class name without namespace,
// "Tfrm_zl_bom_zhu"); true while no gate is installed.
bool may_open(const char* qualifiedClassName, QWidget* owner);
}  // namespace detail

// Asked before show_form_once opens or brings forward a window: whether the operator may
// have the window class; a gate that refuses has said why. One gate for the program, set
// by the layer that knows the rights.
using WindowGate = std::function<bool(const QString& windowClass, QWidget* owner)>;
void set_window_gate(WindowGate gate);

// Restores a minimised window, shows a hidden one, brings it to the front and makes it
// the active one: after its opener made way (a list minimises itself, and the host
// makes a window it minimises the active one).
inline void bring_to_front(QWidget* window) { detail::bring_forward(window); }

// Where show_form_once puts a window of the given size on a screen of the given size:
// centred across, a little above the middle. Never above or left of the origin.
QPoint form_position(QSize screen, QSize window);

// Moves a window of its own to form_position on the primary screen; a child window of
// the MDI host to form_position in the host's visible area, made no larger than that
// area (a maximised or minimised child stays as the host has it).
void place_form(QWidget* window);

// One window per class: brings the open window of exactly class T forward, or creates
// one owned by `owner` and shows it; either way stores it in `instance` (the class's
// program-wide variable) and centres it. The window frees itself when closed, which
// clears `instance`. Windows derived from MdiChildWindow open in the MDI host. Whoever
// opens it, the window gate is asked first: a refused window is not opened, nullptr.
template <class T>
T* show_form_once(QPointer<T>& instance, QWidget* owner) {
    static_assert(std::is_base_of_v<QWidget, T>, "show_form_once opens windows");
    if (!detail::may_open(T::staticMetaObject.className(), owner)) return nullptr;
    if (QWidget* found = detail::find_open_window(typeid(T))) {
        instance = static_cast<T*>(found);
        detail::bring_forward(found);
    } else {
        instance = new T(owner);
        instance->setAttribute(Qt::WA_DeleteOnClose);
        detail::show_new_window(instance);
    }
    place_form(instance);
    return instance;
}

// One window per instance variable, for a window class that serves several kinds (each
// kind's document list): brings the window held in `instance` forward, or makes one with
// `create` and shows it, as show_form_once does.
template <class T>
T* show_instance_once(QPointer<T>& instance, const std::function<T*()>& create) {
    if (instance && !instance->isClosing()) {
        detail::bring_forward(instance);
    } else {
        instance = create();
        instance->setAttribute(Qt::WA_DeleteOnClose);
        detail::show_new_window(instance);
    }
    place_form(instance);
    return instance;
}

}  // namespace tl::ui
