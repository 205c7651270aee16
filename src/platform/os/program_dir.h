#pragma once
#include <QString>

namespace tl::os {

// The folder of the running program, without a trailing "/". Every file that lies
// beside the program (config.ini, set/, rep/, pic/, readme.txt) is found through it.
// The environment variable TL_PROGRAM_DIR takes its place, so tests can give each
// case a folder of its own.
QString program_dir();

// program_dir() + "/" + relative, e.g. beside_program("pic/load.jpg").
QString beside_program(const QString& relative);

}  // namespace tl::os
