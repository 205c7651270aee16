#pragma once
#include <QObject>

class QHBoxLayout;
class QMenuBar;
class QWidget;

namespace tl::shell {

// The right end of the menu bar holds `button` for good. A maximised child of the host puts
// its own buttons (minimise, restore, close) there, which would take the place of whatever
// stood there: they join the corner beside `button` instead, and leave it again with the
// child's maximised state.
class MenuBarCorner : public QObject {
public:
    MenuBarCorner(QMenuBar* bar, QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void takeBackTheCorner();

    QMenuBar* bar_;
    QWidget* corner_;
    QHBoxLayout* row_;
};

}  // namespace tl::shell
