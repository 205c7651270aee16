#pragma once
#include <QString>

namespace tl::shell {

// The maker's web page: 公司网站 in the help menu and the navigation panel's header.
inline const QString kMakerWebsite = QStringLiteral("https://www.tradeloom.example");

}  // namespace tl::shell
