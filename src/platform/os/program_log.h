#pragma once
#include <QString>

namespace tl::os {

// The program's log: "log/<program>.log" beside the program (program_dir(), so a test's
// own folder in tests), the folder and file readable by their owner only.
QString program_log_path();

// From now on warnings and errors of this program (qWarning, qCritical, qFatal, any
// category) are added to the program's log, each on a line with its time, as well as
// written where they went before (standard error). Debug and info messages go where
// they went before only. Installing again changes nothing.
void install_program_log();

}  // namespace tl::os
