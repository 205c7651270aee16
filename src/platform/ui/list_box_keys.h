#pragma once
// A list box on the keys: Up, Down, Page Up and Page Down move from the entry it shows. From
// nothing shown (a box filled and left empty, whatever entry it holds as current) or a text
// typed that names no entry, they give its first entry, as a clerk expects of an empty box.
class QComboBox;
class QKeyEvent;

namespace tl::ui {

// Makes `box` answer those keys so; every list box of the program gets it as it is first shown
// (Application).
void move_from_shown_entry(QComboBox& box);

// The rule on one key pressed in `box`: true when it took the key (the first entry given, or
// the list opened at no entry by F4 or Alt+Down); otherwise the box's current entry is the one
// it shows, for the key to move on from or to open the list at.
bool moves_from_shown_entry(QComboBox& box, const QKeyEvent& key);

}  // namespace tl::ui
