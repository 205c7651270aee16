#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;

namespace tl::bookwarden {

// The borderless progress panel that long work shows without being modal: a text and a
// bar, stepped by the work and gone with the object.
class TFrmprogress : public QDialog {
    Q_OBJECT
public:
    TFrmprogress(QWidget* owner, const QString& text, int maximum);
    // Moves the bar on `count` steps; past the maximum it starts over from empty.
    void step(int count = 1);
    int position() const;

private:
    QLabel* label_;
    QProgressBar* bar_;
};

}  // namespace tl::bookwarden
