/*
 * Points TZ at the system's zone file unless TZ is set or the file is absent, then applies it with
 * tzset.
 */
#include "platform/os/time_zone.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

namespace tl::os {

void read_time_zone_once() {
    static const char* const kSystemZone = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(kSystemZone))) return;
    qputenv("TZ", QByteArray(":") + kSystemZone);
    tzset();
}

}  // namespace tl::os
