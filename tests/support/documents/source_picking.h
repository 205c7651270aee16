#pragma once
// The operator's way to a source document: a document window's pop-up menu item opens its
// source picker, a click and a double click on each document offered show its lines, and
// 确定 takes the one chosen over.
#include <QMap>
#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace tl::docpick {
class SourcePicker;
}

namespace tl::test {

// Hands the picker that `open` shows inside the main window (a window of its own here,
// where no main window is) to `steps`, and closes it after unless the steps did; fails
// when none showed, or when it showed as a dialog holding the other windows.
void with_hosted_picker(const std::function<void()>& open,
                        const std::function<void(tl::docpick::SourcePicker&)>& steps);

// Runs the item `caption` of the window's pop-up menus, as the operator picks it; fails
// the test when no menu has it.
void run_menu_item(QWidget& window, const QString& caption);

// Each document a picker offers, by number: the base quantity and the quantity in the
// lines' own units still open on its lines.
using OpenQuantities = QMap<QString, std::pair<double, double>>;

// What the picker that the menu item `caption` of `window` opens offers; then `take`, when
// given, is chosen and taken over with 确定 (the test fails when it is not offered).
OpenQuantities pick_source(QWidget& window, const QString& caption, const QString& take = {});

}  // namespace tl::test
