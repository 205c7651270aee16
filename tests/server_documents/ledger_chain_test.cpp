// The ledger under any order of work: orders, receipts, deliveries, the documents taken
// over from them, transfers and counts are saved, approved, reversed and deleted in random
// order (a fixed seed), each step allowed to be refused. Their goods are the tea, goods kept
// by S/N and goods kept by size and colour, whose S/N numbers and cells are entered as the
// dialogs enter them (now and then one too few or too many). After every step the ledger's
// rules hold, and a refused step changed nothing.
#include "server_documents/chain_fixture.h"

#include <QMap>
#include <QRandomGenerator>

#include <cmath>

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
    qint64 anyGoods() {
        const int pick = int(random.bounded(4));
        return pick == 0 ? serialGoods : pick == 1 ? cellGoods : tea;
    }
    // Goods leave by an issue, a transfer's out side or a count's loss.
    static bool leaves(const QString& kind, double quantity) {
        return kind == kPurchaseReturn || kind == kDelivery || kind == kTransfer || (kind == kCount && quantity < 0);
    }

    // The S/N numbers of the item in stock at the warehouse, in a random order.
    QStringList serialsInStock(qint64 ckid) {
        QStringList found;
        for (const QVariantList& row : conn->select("select xlh from jxc_kucun_xlh where hid = ? and ckid = ? group by "
                                                    "xlh having sum(sl) > 0 order by xlh",
                                                    {serialGoods, ckid})
                                           .rows)
            found.insert(int(random.bounded(qsizetype(found.size() + 1))), row[0].toString());
        return found;
    }

    // The line's S/N numbers: new ones where the goods come in, ones in stock where they
    // leave; one short now and then.
    void enterLineSerials(const QString& kind, const QString& dh, qint64 mxid, double quantity, qint64 ckid) {
        const int wanted = std::max(0, int(std::abs(quantity)) - (random.bounded(10) == 0 ? 1 : 0));
        QStringList serials = leaves(kind, quantity) ? serialsInStock(ckid).mid(0, wanted) : QStringList();
        while (!leaves(kind, quantity) && serials.size() < wanted) serials << QStringLiteral("S%1").arg(++serialNumber);
        enterSerials(*conn, kind, dh, mxid, quantity, serials);
    }

    // The line's cells: where the goods leave, taken from the cells in stock (what they
    // lack from any cell); a count sometimes moves one piece from one cell to another; one
    // too many now and then.
    void enterLineCells(const QString& kind, const QString& dh, qint64 mxid, double quantity, qint64 ckid) {
        QMap<QPair<qint64, qint64>, double> cells;
        const int sign = quantity < 0 ? -1 : 1;
        int left = int(std::abs(quantity));
        if (leaves(kind, quantity)) {
            for (const QVariantList& row :
                 conn->select("select colorid, chimaid, sum(sl) from jxc_kucun_cc where hid = "
                              "? and ckid = ? group by colorid, chimaid having sum(sl) > 0",
                              {cellGoods, ckid})
                     .rows) {
                const int taken = std::min(left, int(random.bounded(int(tl::db::valueDouble(row[2])) + 1)));
                cells[{tl::db::valueInt(row[0]), tl::db::valueInt(row[1])}] += sign * taken;
                left -= taken;
            }
        } else if (kind == kCount && quantity == 0 && random.bounded(2) == 0) {
            cells[{colours[0], sizes[0]}] -= 1;
            cells[{colours[1], sizes[1]}] += 1;
        }
        for (; left > 0; --left) cells[{colours[random.bounded(2)], sizes[random.bounded(2)]}] += sign;
        if (random.bounded(10) == 0) cells[{colours[0], sizes[1]}] += 1;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            enterCell(*conn, kind, dh, mxid, it.key().first, it.key().second, it.value());
    }

    // What the dialogs enter for a line of tracked goods: orders keep cells but no S/N.
    void enterDetails(const QString& kind, const QString& dh, qint64 orderid, const Line& line) {
        const qint64 mxid = lineKey(kind, dh, orderid);
        const qint64 ckid = line.ckid ? line.ckid : store;
        if (line.hid == serialGoods && kind != kPurchaseOrder && kind != kSalesOrder)
            enterLineSerials(kind, dh, mxid, line.quantity, ckid);
        if (line.hid == cellGoods) enterLineCells(kind, dh, mxid, line.quantity, ckid);
    }

    QString savedWithDetails(const QString& kind, const QVector<Line>& lines) {
        const QString dh = open(*conn, kind);
        done = "save " + dh;
        freshOne = random.bounded(2) == 0;  // the next step approves it
        for (const Line& l : lines) enterDetails(kind, dh, put(*conn, kind, dh, l), l);
        return dh;
    }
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
            lines.append({anyGoods(), double(quantity), double(quantity * between(1, 9))});
            lines.last().ckid = anyStore();
        }
        documents.append({kind, savedWithDetails(kind, lines)});
    }

    // A count of one or two goods at a warehouse: each a gain or a loss of up to two, or
    // none, against the stock as it stands.
    void newCount() {
        QVector<Line> lines;
        for (int i = between(1, 2); i > 0; --i) {
            const int difference = between(-2, 2);
            lines.append({anyGoods(), double(difference), double(difference * between(1, 9))});
            lines.last().ckid = anyStore();
        }
        documents.append({kCount, savedWithDetails(kCount, lines)});
    }

    // A document taking over part or all of a line of another, in that line's warehouse.
    void newTakenDocument() {
        const Document source = anyDocument();
        const QString kind = takerOf(source.kind);
        if (kind.isEmpty()) return;
        const tl::db::ResultSet lines = conn->select(
            "select orderid, ckid, h_sl, hid from " + source.kind + "_mx where dh = ? and h_sl > 0", {source.dh});
        if (lines.rows.isEmpty()) return;
        const QVariantList& line = lines.rows[int(random.bounded(qsizetype(lines.rows.size())))];
        const int quantity = between(1, int(tl::db::valueDouble(line[2])));
        Line taken{tl::db::valueInt(line[3]), double(quantity), double(quantity * between(1, 9)), {}, {}, source.dh};
        taken.ckid = tl::db::valueInt(line[1]);
        taken.sourceLine = tl::db::valueText(line[0]);
        documents.append({kind, savedWithDetails(kind, {taken})});
    }

    void removeAnyLine() {
        const Document d = anyDocument();
        const QVariant line = conn->scalar("select min(orderid) from " + d.kind + "_mx where dh = ?", {d.dh});
        done = "delete a line of " + d.dh;
        if (!line.isNull()) removeLine(*conn, d.kind, d.dh, line.toLongLong());
    }

    void removeAnyDocument() {
        const qsizetype at = random.bounded(qsizetype(documents.size()));
        done = "delete " + documents[at].dh;
        remove(*conn, documents[at].kind, documents[at].dh);
        documents.remove(at);
    }

    // Approves a document, the newest one as often as any other, so that counts are
    // approved while their book quantities still stand.
    void approveOne() {
        const Document d = freshOne || random.bounded(2) == 0 ? documents.last() : anyDocument();
        freshOne = false;
        done = "approve " + d.dh;
        approveAs(*conn, d.kind, d.dh);
        approved.insert(d.dh, d.kind);
        if (leaves(d.kind, 1)) ++issuesPosted;
        if (d.kind == kPurchaseOrder || d.kind == kSalesOrder) return;
        const auto moves = [&](qint64 goods) {
            return value("select count(*) from " + d.kind + "_mx where dh = ? and hid = ? and h_sl <> 0",
                         {d.dh, goods}) > 0;
        };
        for (const qint64 goods : {serialGoods, cellGoods})
            if (moves(goods)) ++posted[{d.kind == kCount, goods}];
    }

    // Reverses an approved document, where there is one.
    void reverseOne() {
        const QList<QString> numbers = approved.keys();
        const Document d = numbers.isEmpty()
                               ? anyDocument()
                               : Document{QString(), numbers[int(random.bounded(qsizetype(numbers.size())))]};
        const QString kind = d.kind.isEmpty() ? approved.value(d.dh) : d.kind;
        done = "reverse " + d.dh;
        reverseAs(*conn, kind, d.dh);
        approved.remove(d.dh);
    }

    // One step of work; raises DbError when the server refuses it.
    void step() {
        if (freshOne) return approveOne();
        const int what = documents.isEmpty() ? 0 : int(random.bounded(11));
        if (what <= 1) return newDocument();
        if (what == 10) return newCount();
        if (what <= 3) return newTakenDocument();
        if (what <= 5) return approveOne();
        if (what <= 7) return reverseOne();
        if (what == 8) return removeAnyLine();
        removeAnyDocument();
    }

    QRandomGenerator random{24};
    QVector<Document> documents;
    int serialNumber = 0;
    QString done;           // what the last step did, for a failure to name
    bool freshOne = false;  // the next step approves the newest document
    // approvals that moved goods kept by S/N or by size and colour: by (count or not, goods)
    QMap<QPair<bool, qint64>, int> posted;
    QMap<QString, QString> approved;  // the documents approved now: their kinds by number
    int issuesPosted = 0;             // approvals that issued from the batches
};

TEST_P(LedgerChain, AnyOrderOfWorkKeepsTheLedgerExact) {
    const int steps = GetParam() == Engine::Postgres ? 300 : 1000;
    int refused = 0;
    for (int i = 0; i < steps; ++i) {
        const QString before = everything();
        const QString refusedWith = refusal([&] { step(); });
        if (!refusedWith.isEmpty()) {
            ++refused;
            ASSERT_EQ(everything(), before)
                << "step " << i << " (" << done.toStdString() << ") refused with " << refusedWith.toStdString();
        }
        const QStringList broken = brokenRules();
        ASSERT_TRUE(broken.isEmpty()) << "after step " << i << " (" << done.toStdString() << "):\n"
                                      << broken.join('\n').toStdString();
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(issuesPosted, 0);
    for (const bool count : {false, true})
        for (const qint64 goods : {serialGoods, cellGoods})
            EXPECT_GT(posted.value({count, goods}), 0)
                << (count ? "counts" : "other documents") << " of goods " << goods;
}

TL_ENGINES(LedgerChain);

}  // namespace tl::test
