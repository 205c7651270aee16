#pragma once
#include <QString>

namespace tl::os {

// The program a Windows-style file name stands for: "Keelstone.exe" -> "Keelstone"
// (the extension dropped in any letter case); other names stay as they are.
QString program_name(const QString& fileName);

// Whether the program of that name lies beside the client and may be run.
bool program_installed(const QString& fileName);

// Starts the program of that name from the folder beside the client, detached and
// without arguments. False when it could not be started (missing, not executable);
// the caller goes on either way, as the client did.
bool start_program(const QString& fileName);

}  // namespace tl::os
