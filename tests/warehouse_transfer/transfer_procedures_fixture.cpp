/*
 * Puts two batches of one item in stock and wraps the transfer procedures, so tests can save,
 * approve and reverse a transfer and then compare stock as text.
 */
#include "warehouse_transfer/transfer_procedures_fixture.h"

using tl::db::call;

namespace tl::test {

void TransferProcedures::SetUp() {
    DocumentTest::SetUp();
    // A skip in the base only ends the base's own SetUp, so without this check the postings below
    // would still run.
    if (IsSkipped()) return;
    // Each entry is item, quantity, amount: 6/3 costs 2 and 20/5 costs 4. Order matters, since the
    // older batch leaves first: moving 5 takes 6 + 8 = 14.
    posted({{tea, 3, 6}});
    posted({{tea, 5, 20}});
}

// Arguments are positional, and the quantity must go in twice.
QVariantList TransferProcedures::transferArgs(const QString& dh, double quantity, qint64 from, qint64 to) const {
    return {dh,
            from,
            tea,
            attribute,
            unit,
            department,
            employee,
            0,
            0,
            quantity,
            0,
            100,
            0,
            0,
            0,
            0,
            0,
            0,
            "",
            "",
            "2000-01-01",
            "2000-01-01",
            "0",
            "2024-03-12 09:00:00",
            supplier,
            "李四",
            to,
            attribute,
            "",
            "调拨",
            "0",
            "1",
            "0",
            quantity,
            "0",
            "0",
            "0",
            "0",
            "0",
            "0",
            "",
            ""};
}

QString TransferProcedures::transferOn(tl::db::Connection& c, double quantity, qint64 from, qint64 to) {
    QString dh;
    // One transaction covers both calls, because the save needs the number the first returns.
    tl::db::in_transaction(c, [&] {
        dh = call(c, kTransfer + "_zhu_dh", {supplier, "2024-03-12 09:00:00", 1, 0, "DB"}).output("dh").toString();
        call(c, kTransfer + "_save", transferArgs(dh, quantity, from, to));
    });
    return dh;
}

void TransferProcedures::approveTransfer(const QString& dh, tl::db::Connection* c) {
    // Concurrent clients pass their own connection; null means the fixture's.
    call(c ? *c : *conn, kTransfer + "_zhu_en", {dh, 0, "2024-03-12 10:00:00"});
}

void TransferProcedures::reverseTransfer(const QString& dh) {
    call(*conn, kTransfer + "_zhu_en_f", {dh, 0, "2024-03-12 11:00:00"});
}

QString TransferProcedures::stockAt(qint64 ckid) {
    // Coalesce makes a warehouse without rows read "0/0".
    return QString::number(
               value("select coalesce(sum(kc_sl), 0) from vjxc_kucun_zhu where hid = ? and ckid = ?", {tea, ckid})) +
           '/' +
           QString::number(
               value("select coalesce(sum(kc_je), 0) from vjxc_kucun_zhu where hid = ? and ckid = ?", {tea, ckid}));
}

}  // namespace tl::test
