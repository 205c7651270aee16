/*
 * Picks the control that takes the focus when a window starts, and selects its text. start_field
 * prefers the chosen control, else the first Tab stop in the focus chain, but gives way to a typed
 * box above a list when that pick is not typed into. start_dialog feeds it the dialog's own focus
 * widget, then focuses and selects the result. Positions come from the current geometry, so the
 * layout has to be in place first.
 */
#include "platform/ui/start_field.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

namespace tl::ui {

namespace {

// Whether Tab reaches `w` (the line edit of a combo box is reached through its box).
bool in_tab_order(const QWidget* window, const QWidget* w) {
    return takes_keys(window, w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// A tab bar only turns pages: the keys typed there go nowhere.
bool is_tab_bar(const QWidget* w) { return qobject_cast<const QTabBar*>(w) != nullptr; }

bool inside_a_list(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

QRect place_in(const QWidget* window, const QWidget* w) { return {w->mapTo(window, QPoint()), w->size()}; }

// Whether `box` stands over one of the window's grids or trees: above it, across some of its
// width, where a list's conditions stand (the boxes of its current row stand below it).
bool stands_over_a_list(const QWidget* window, const QWidget* box, const QList<QAbstractItemView*>& lists) {
    const QRect at = place_in(window, box);
    for (const QAbstractItemView* list : lists) {
        if (!list->isVisibleTo(window)) continue;
        const QRect under = place_in(window, list);
        // Touching edges do not count: a box over x 0 to 99 does not stand over a list that starts
        // at x 100.
        if (at.bottom() < under.top() && at.left() < under.right() && under.left() < at.right()) return true;
    }
    return false;
}

}  // namespace

bool takes_keys(const QWidget* window, const QWidget* w) {
    // isVisibleTo leaves the window's own state out, so this also works before the window is
    // shown.
    return w && w != window && window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled() &&
           w->focusPolicy() != Qt::NoFocus;
}

bool is_typed_box(const QWidget* w) {
    if (!w || inside_a_list(w)) return false;
    // The line inside a combo or spin box is not counted; the box around it is.
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly() && !qobject_cast<const QComboBox*>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    if (const auto* number = qobject_cast<const QAbstractSpinBox*>(w)) return !number->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

QWidget* start_field(QWidget* window, QWidget* chosen) {
    QWidget* first = nullptr;
    QWidget* firstOverAList = nullptr;
    const QList<QAbstractItemView*> lists = window->findChildren<QAbstractItemView*>();
    // The focus chain is a ring, so coming back to the window ends the walk.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!in_tab_order(window, w) || is_tab_bar(w)) continue;
        if (!first) first = w;
        if (is_typed_box(w) && stands_over_a_list(window, w, lists)) {
            firstOverAList = w;
            break;
        }
    }
    QWidget* start = takes_keys(window, chosen) && !is_tab_bar(chosen) ? chosen : first;
    // With a button chosen and a search box above a grid, the search box wins; a chosen typed box
    // stays.
    return is_typed_box(start) || !firstOverAList ? start : firstOverAList;
}

namespace {

QLineEdit* text_line_of(QWidget* field) {
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

}  // namespace

void select_text(QWidget* field) {
    if (QLineEdit* line = text_line_of(field)) return line->selectAll();
    auto* number = qobject_cast<QAbstractSpinBox*>(field);
    // Date boxes are spin boxes too, hence the explicit exception.
    if (number && !qobject_cast<QDateTimeEdit*>(field)) number->selectAll();
}

void select_start_text(QWidget* field) {
    const QLineEdit* line = text_line_of(field);
    // Text the operator has already edited stays unselected, or the next key would replace it.
    if (!line || !line->isModified()) select_text(field);
}

void start_dialog(QWidget* dialog) {
    QWidget* field = start_field(dialog, dialog->focusWidget());
    if (!field) return;
    field->setFocus(Qt::OtherFocusReason);
    select_start_text(field);
}

}  // namespace tl::ui
