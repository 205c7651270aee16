#include "platform/ui/first_show.h"

#include "platform/ui/guarded.h"

#include <QEvent>

namespace tl::ui {

namespace {

class FirstShow : public QObject {
public:
    FirstShow(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            run_guarded(action_);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void on_first_show(QWidget* widget, std::function<void()> action) { new FirstShow(widget, std::move(action)); }

}  // namespace tl::ui
