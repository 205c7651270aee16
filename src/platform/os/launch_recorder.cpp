/*
 * Keeps live recorders as a stack linked through previous_, so they must be destroyed in the
 * reverse order of their construction.
 */
#include "platform/os/launch_recorder.h"

namespace tl::os {

namespace {
LaunchRecorder* current = nullptr;
}

LaunchRecorder::LaunchRecorder() : previous_(current) { current = this; }

LaunchRecorder::~LaunchRecorder() { current = previous_; }

LaunchRecorder* LaunchRecorder::active() { return current; }

}  // namespace tl::os
