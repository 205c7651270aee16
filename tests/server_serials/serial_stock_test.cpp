#include "server_serials/serial_fixture.h"

namespace tl::test {

using namespace kinds;
using SerialStock = SerialTest;

// An S/N in stock for its goods item is not received again, whatever the warehouse; the
// refusal changes nothing.
TEST_P(SerialStock, AnSerialInStockIsNotReceivedAgain) {
    approveAs(*conn, kReceipt, withSerials(*conn, kReceipt, {"A1", "A2"}));
    const QString again = withSerials(*conn, kReceipt, {"A2"});
    conn->exec("update jxc_cg_rk_mx set ckid = ? where dh = ?", {otherStore, again});
    const QString before = everything();
    EXPECT_EQ(refusal([&] { approveAs(*conn, kReceipt, again); }),
              QStringLiteral("S/N已在库存中，不能重复入库:【%1->T01:A2】").arg(again));
    EXPECT_EQ(everything(), before);
}

// The way of one S/N through the documents: received, delivered, returned, delivered
// again; moved to the other warehouse and back. Each step is taken; an S/N that is not
// in stock where it leaves is refused.
TEST_P(SerialStock, AnSerialDeliveredAndReturnedCanBeDeliveredAgain) {
    const struct {
        QString kind;
        QString serial;
        bool taken;
    } steps[] = {
        {kReceipt, "B1", true},      {kDelivery, "B1", true}, {kDelivery, "B1", false}, {kSalesReturn, "B1", true},
        {kSalesReturn, "B1", false}, {kTransfer, "B1", true}, {kDelivery, "B1", false}, {kDelivery, "B9", false},
    };
    for (const auto& s : steps) {
        const QString dh = withSerials(*conn, s.kind, {s.serial});
        const QString refused = refusal([&] { approveAs(*conn, s.kind, dh); });
        EXPECT_EQ(refused.isEmpty(), s.taken) << s.kind.toStdString() << " " << refused.toStdString();
    }
    // back from the other warehouse, then it leaves once more
    const QString back = withSerials(*conn, kTransfer, {"B1"});
    conn->exec("update jxc_kc_db_mx set ckid = ?, ckid_m = ? where dh = ?", {otherStore, store, back});
    EXPECT_EQ(refusal([&] { approveAs(*conn, kTransfer, back); }), QString());
    EXPECT_EQ(refusal([&] { approveAs(*conn, kDelivery, withSerials(*conn, kDelivery, {"B1"})); }), QString());
    EXPECT_EQ(value("select sum(sl) from jxc_kucun_xlh where xlh = 'B1'"), 0);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

TL_ENGINES(SerialStock);

}  // namespace tl::test
