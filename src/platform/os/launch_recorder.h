#pragma once
#include <QStringList>

namespace tl::os {

// Test hook: while one exists, programs are not started and files and pages are not
// opened; each request is recorded instead. Recorders nest; the newest one records.
class LaunchRecorder {
public:
    LaunchRecorder();
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder&) = delete;
    LaunchRecorder& operator=(const LaunchRecorder&) = delete;

    QStringList started;  // full paths of programs asked to start
    QStringList opened;   // files and pages given to the desktop, as URL text
    bool desktopOpens = true;  // false: the desktop has no program for them (no browser)

    static LaunchRecorder* active();

private:
    LaunchRecorder* previous_;
};

}  // namespace tl::os
