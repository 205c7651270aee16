#pragma once
#include <QObject>

class QMdiArea;

namespace tl::ui {

// The main menu and the windows of the host share the Alt letters (保存[&B] in a document,
// 采购报表(&B) on the menu bar): the engine would call such a press ambiguous and do
// nothing. This makes the window in use answer first — an action of its bar or a button
// with that letter — and the menu bar only when the window has no such letter.
class ChildLettersFirst : public QObject {
public:
    explicit ChildLettersFirst(QMdiArea* host);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QMdiArea* host_;
};

}  // namespace tl::ui
