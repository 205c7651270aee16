/*
 * Shows a text and a bar at once, without waiting for the event loop, and redraws the bar whenever
 * the running work calls step().
 */
#include "bookwarden/progress_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tl::bookwarden {

TFrmprogress::TFrmprogress(QWidget* owner, const QString& text, int maximum)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("Frmprogress");
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(text, this);
    label_->setObjectName("Label_progress");
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar_temp");
    bar_->setRange(0, maximum);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(320);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    show();
    // The panel gets its first events before the work starts; clicks and keys stay queued
    // meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrmprogress::step(int count) {
    // With a maximum of 3 the bar goes 1, 2, 3 and then back to 1, not to 0.
    for (int i = 0; i < count; ++i) bar_->setValue(bar_->value() >= bar_->maximum() ? 1 : bar_->value() + 1);
    bar_->repaint();
}

int TFrmprogress::position() const { return bar_->value(); }

}  // namespace tl::bookwarden
