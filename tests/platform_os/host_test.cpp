/*
 * Checks how the machine's own IPv4 address is picked from a list, and that its name and address
 * can be had.
 */
#include "platform/os/host.h"

#include <gtest/gtest.h>

using namespace tl::os;

namespace {

TEST(Host, FirstIpv4SkipsLoopbackAndIpv6) {
    const auto list = [](std::initializer_list<const char*> texts) {
        QList<QHostAddress> out;
        for (const char* t : texts) out << QHostAddress(QString(t));
        return out;
    };
    EXPECT_EQ(first_ipv4(list({"::1", "127.0.0.1", "fe80::1", "192.168.1.5", "10.0.0.1"})), "192.168.1.5");
    EXPECT_EQ(first_ipv4(list({"127.0.0.1", "::1"})), "127.0.0.1");
    // With nothing but loopback, or nothing at all, the answer falls back to 127.0.0.1.
    EXPECT_EQ(first_ipv4({}), "127.0.0.1");
}

TEST(Host, WorkstationNameAndAddress) {
    EXPECT_FALSE(local_host_name().isEmpty());
    // The address differs by machine, so only its form is checked.
    const QHostAddress ip(local_ip());
    EXPECT_EQ(ip.protocol(), QAbstractSocket::IPv4Protocol) << local_ip().toStdString();
}

}  // namespace
