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
        if (event->type() != QEvent::Show || watched != parent()) return false;
        // not again while it runs: its messages spin the event loop
        watched->removeEventFilter(this);
        failed_ = true;
        run_guarded([this] {
            action_();
            failed_ = false;
        });
        if (!failed_) {
            deleteLater();
            return false;
        }
        watched->installEventFilter(this);
        // Closed once the show is over (a dialog's exec() has then started its loop), unless
        // a show in between ran the action through.
        QMetaObject::invokeMethod(this, &FirstShow::closeIfFailed, Qt::QueuedConnection);
        return false;
    }

private:
    void closeIfFailed() {
        if (failed_) static_cast<QWidget*>(parent())->close();
    }

    std::function<void()> action_;
    bool failed_ = false;
};

}  // namespace

void on_first_show(QWidget* widget, std::function<void()> action) { new FirstShow(widget, std::move(action)); }

}  // namespace tl::ui
