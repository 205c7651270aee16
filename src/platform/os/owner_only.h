#pragma once
// What the program writes for its operator holds the business's figures or its secrets
// (prints, saved reports, exports, backups, config.ini, the program's log): it is readable
// and writable by its owner only, never by the machine's other users.
#include <QFileDevice>

namespace tl::os {

inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace tl::os
