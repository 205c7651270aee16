#pragma once
#include <QHostAddress>
#include <QList>
#include <QString>

namespace tl::os {

// The workstation's computer name as the operation log records it.
QString local_host_name();

// The workstation's IPv4 address in dotted-decimal form: the first address of an
// interface that is up and is not the loopback; "127.0.0.1" when there is none.
QString local_ip();

// The choice local_ip() makes among the given addresses.
QString first_ipv4(const QList<QHostAddress>& addresses);

}  // namespace tl::os
