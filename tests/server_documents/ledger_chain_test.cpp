// The ledger under any order of work: orders, receipts, deliveries, the documents taken
// over from them and transfers are saved, approved, reversed and deleted in random order
// (a fixed seed), each step allowed to be refused. After every step the ledger's rules hold, and a refused
// step changed nothing.
#include "server_documents/chain_fixture.h"

#include <QRandomGenerator>

namespace tl::test {

using namespace kinds;

class LedgerChain : public ChainTest {
protected:
    struct Document {
        QString kind;
        QString dh;
    };

    // What a document of `kind` can take lines from: the taking kind, "" for none.
    static QString takerOf(const QString& kind) {
        if (kind == kPurchaseOrder) return kReceipt;
        if (kind == kReceipt) return kPurchaseReturn;
        if (kind == kSalesOrder) return kDelivery;
        if (kind == kDelivery) return kSalesReturn;
        return {};
    }

    qint64 anyStore() { return random.bounded(2) == 0 ? store : otherStore; }
    int between(int low, int high) { return low + int(random.bounded(high - low + 1)); }
    const Document& anyDocument() { return documents[int(random.bounded(qsizetype(documents.size())))]; }

    // A new document of its own lines: a quantity of 1 to 8 at a unit cost of 1 to 9, now
    // and then a negative one.
    void newDocument() {
        static const QString kinds[] = {kPurchaseOrder, kReceipt,        kReceipt, kSalesOrder,
                                        kDelivery,      kPurchaseReturn, kTransfer};
        const QString kind = kinds[random.bounded(int(std::size(kinds)))];
        QVector<Line> lines;
        for (int i = between(1, 2); i > 0; --i) {
            const int quantity = random.bounded(12) == 0 ? -between(1, 3) : between(1, 8);
            lines.append({tea, double(quantity), double(quantity * between(1, 9))});
            lines.last().ckid = anyStore();
        }
        documents.append({kind, saved(*conn, kind, lines)});
    }

    // A document taking over part or all of a line of another, in that line's warehouse.
    void newTakenDocument() {
        const Document source = anyDocument();
        const QString kind = takerOf(source.kind);
        if (kind.isEmpty()) return;
        const tl::db::ResultSet lines =
            conn->select("select orderid, ckid, h_sl from " + source.kind + "_mx where dh = ? and h_sl > 0", {source.dh});
        if (lines.rows.isEmpty()) return;
        const QVariantList& line = lines.rows[int(random.bounded(qsizetype(lines.rows.size())))];
        const int quantity = between(1, int(tl::db::valueDouble(line[2])));
        Line taken{tea, double(quantity), double(quantity * between(1, 9)), tl::db::valueText(line[0]), {}, source.dh};
        taken.ckid = tl::db::valueInt(line[1]);
        documents.append({kind, saved(*conn, kind, {taken})});
    }

    void removeAnyLine() {
        const Document d = anyDocument();
        const QVariant line = conn->scalar("select min(orderid) from " + d.kind + "_mx where dh = ?", {d.dh});
        if (!line.isNull()) removeLine(*conn, d.kind, d.dh, line.toLongLong());
    }

    void removeAnyDocument() {
        const qsizetype at = random.bounded(qsizetype(documents.size()));
        remove(*conn, documents[at].kind, documents[at].dh);
        documents.remove(at);
    }

    // One step of work; raises DbError when the server refuses it.
    void step() {
        const int what = documents.isEmpty() ? 0 : int(random.bounded(10));
        if (what <= 1) return newDocument();
        if (what <= 3) return newTakenDocument();
        if (what <= 7) {
            const Document d = anyDocument();
            return what <= 5 ? approveAs(*conn, d.kind, d.dh) : reverseAs(*conn, d.kind, d.dh);
        }
        if (what == 8) return removeAnyLine();
        removeAnyDocument();
    }

    QRandomGenerator random{24};
    QVector<Document> documents;
};

TEST_P(LedgerChain, AnyOrderOfWorkKeepsTheLedgerExact) {
    const int steps = GetParam() == Engine::Postgres ? 300 : 1000;
    int refused = 0;
    for (int i = 0; i < steps; ++i) {
        const QString before = everything();
        const QString refusedWith = refusal([&] { step(); });
        if (!refusedWith.isEmpty()) {
            ++refused;
            ASSERT_EQ(everything(), before) << "step " << i << " refused with " << refusedWith.toStdString();
        }
        const QStringList broken = brokenRules();
        ASSERT_TRUE(broken.isEmpty()) << "after step " << i << ":\n" << broken.join('\n').toStdString();
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(value("select count(*) from jxc_kucun_xh"), 0) << "some issues stand at the end";
}

TL_ENGINES(LedgerChain);

}  // namespace tl::test
