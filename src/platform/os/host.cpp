/*
 * Finds this machine's host name and IPv4 address, each with a fixed fallback so that neither
 * comes back empty.
 */
#include "platform/os/host.h"

#include <QHostInfo>
#include <QNetworkInterface>

namespace tl::os {

namespace {
const QString kLoopback = QStringLiteral("127.0.0.1");
}

QString local_host_name() {
    const QString name = QHostInfo::localHostName();
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}

// The first match wins, so the order of the list decides between several addresses; IPv6 addresses
// are passed over.
QString first_ipv4(const QList<QHostAddress>& addresses) {
    for (const QHostAddress& a : addresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return kLoopback;
}

QString local_ip() {
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        // An interface that is down can still have an address configured.
        if (!nic.flags().testFlag(QNetworkInterface::IsUp)) continue;
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) addresses << entry.ip();
    }
    return first_ipv4(addresses);
}

}  // namespace tl::os
