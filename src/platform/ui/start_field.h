#pragma once
// Where a window starts, and where a new document in it starts again: in the first box the
// operator types into, its text selected. A window with conditions over its list starts in
// the first of them, not in the list; one whose controls are all a grid or a tree starts
// there; a tab bar, which takes no typing, is never a start.
class QWidget;

namespace tl::ui {

// Whether the operator can type into `w`, a control of `window`, as it now shows.
bool takes_keys(const QWidget* window, const QWidget* w);

// A box the operator types into: a line edit that is not read-only (not the one a combo or
// spin box types through), a combo box, a date or number box, outside any grid's cells.
bool is_typed_box(const QWidget* w);

// The control of `window` its keys go to first: `chosen` (the field the window gave the
// focus as it opened), else the first control of its tab order past its tab bars; where that
// is no typed box (a grid, a tree, a check box) while typed boxes stand over the window's
// grid or tree, the first of those in tab order. Nullptr when nothing in it takes the focus.
QWidget* start_field(QWidget* window, QWidget* chosen = nullptr);

// Selects the whole text of `field`: a line edit's, an editable combo box's, a number box's
// (not a date box's, which selects its own first part as it takes the keys).
void select_text(QWidget* field);

// Selects the text of `field`, a window's start, as Tab into it does, so that the first key
// typed replaces what the box proposes; a box the operator has typed into keeps its text as
// it is. A date box selects its first part itself whenever it first takes the keys.
void select_start_text(QWidget* field);

// A dialog of the program's own as it first shows: its keys go to its start_field (from the
// field it chose), the text there selected.
void start_dialog(QWidget* dialog);

}  // namespace tl::ui
