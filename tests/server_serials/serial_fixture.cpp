/*
 * Marks the tea as kept by S/N and builds documents whose single tea line has one S/N row per
 * serial, working on whichever connection the caller passes so that concurrent clients can use it
 * too.
 */
#include "server_serials/serial_fixture.h"

using tl::db::call;
using tl::db::Connection;

namespace tl::test {

void SerialTest::SetUp() {
    ChainTest::SetUp();
    // A skip raised in the base SetUp only returns from that function, so this one has to stop by
    // itself.
    if (IsSkipped()) return;
    conn->exec("update zl_hp set bit_xlh = 1 where autoid = ?", {tea});
}

void SerialTest::prepare(Connection& c, const QString& kind, const QString& dh, qint64 mxid, double quantity) {
    call(c, kind + "_xlh_save", {dh, QString::number(mxid), "", QString::number(quantity)});
}

QString SerialTest::withSerials(Connection& c, const QString& kind, const QStringList& serials) {
    const QString dh = open(c, kind);
    const qint64 orderid = put(c, kind, dh, {tea, double(serials.size()), 10.0 * serials.size()});
    // put returns the line's orderid, but the S/N rows refer to its autoid.
    const qint64 mxid =
        c.scalar("select autoid from " + kind + "_mx where dh = ? and orderid = ?", {dh, orderid}).toLongLong();
    enterSerials(c, kind, dh, mxid, serials.size(), serials);
    return dh;
}

QStringList SerialTest::serialsOf(const QString& kind, qint64 mxid) {
    QStringList out;
    for (const QVariantList& row :
         conn->select("select xlh from " + kind + "_xlh where mxid = ? order by autoid", {mxid}).rows)
        out << row[0].toString();
    return out;
}

}  // namespace tl::test
