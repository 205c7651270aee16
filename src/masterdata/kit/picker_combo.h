#pragma once
// The picker combo boxes of the master editors and filters (class, outlet, subject,
// category, brand): the clerk types part of an entry's text and the box shows the entry
// it names. What was typed, key by key or as an input method's whole word, stays the
// search text while the box shows the first entry containing it (a longer text keeps the
// entry shown while it still holds it); Enter shows the next entry containing it, round
// to the first. A text that names no entry stays in the box as typed, and
// the command that reads the box refuses it, naming the box (`picked_text`).
#include <QComboBox>

class QInputMethodEvent;
class QKeyEvent;

namespace tl::masterdata {

class PickerCombo : public QComboBox {
    Q_OBJECT
public:
    PickerCombo();

    // What the clerk has typed since the box last showed something else.
    const QString& searchText() const { return search_; }
    // Whether the box holds a text the clerk typed that names none of its entries.
    bool holdsUnnamedText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the box shows what the search put there, so that a key goes on with it.
    bool searching() const;
    // The entry the box shows; -1 for none.
    int shownEntry() const;
    // Adds `typed` to the search text, or starts it again where the box shows something
    // the search did not put there (a record's value, a text selected whole).
    void typeIn(const QString& typed);
    // Shows the first entry containing the search text, from the entry `from` round to the
    // start; without one, the search text itself.
    void showFirstFrom(int from);
    void display(const QString& text, int index);

    QString search_;
    QString shown_;  // what the search put in the box, while the clerk stays in it
    QString typed_;  // what the clerk's typing last put in the box
};

QComboBox* make_picker_combo();

// The text `box` holds for its command to look up, trimmed: the entry it shows, empty, or
// a value the program put there. A text the clerk typed into a picker box that names no
// entry is refused: "<caption>“<text>”不存在，请重新录入！" in a box titled "提示", the focus
// back in the box, and the command ends (AbortAction).
QString picked_text(QComboBox& box);

}  // namespace tl::masterdata
