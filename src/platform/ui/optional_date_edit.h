#pragma once
// A date box that may hold no date (a birthday, a card's validity): it then shows
// nothing, and an operator who starts to set it starts from today, never from the
// earliest date the box can hold: the calendar opens on the current month, the arrow
// keys and the wheel put today in, and typing begins on today's year. Delete empties
// the box again.
#include <QDateEdit>

namespace tl::ui {

class OptionalDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit OptionalDateEdit(QWidget* parent = nullptr);

    bool hasDate() const;
    // The date held, a null QDate when none.
    QDate optionalDate() const;
    // A null date empties the box.
    void setOptionalDate(const QDate& date);

    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tl::ui
