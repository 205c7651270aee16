// A document whose lines an approved document took over stands while that document does:
// its reverse approval and deletion are refused, and a return is approved only while its
// source is. A negative quantity on a receiving or issuing line is refused at approval.
#include "server_documents/chain_fixture.h"
#include "support/concurrent_clients.h"

#include <QMutex>
#include <latch>

namespace tl::test {

using namespace kinds;

using SourceGuards = ChainTest;

namespace {

QString taken_by(const QString& dh) { return QStringLiteral("单据“%1”已引用本数据，请先反审核该单据后再操作。").arg(dh); }

}  // namespace

// Receive 10, deliver 5, return those 5: reversing the delivery would count the returned
// goods twice, so it is refused while the return stands; once the return is reversed, the
// return cannot come back before the delivery does.
TEST_P(SourceGuards, DeliveryCannotBeReversedWhileItsReturnStands) {
    approved(kReceipt, {{tea, 10, 50}});
    const QString delivery = approved(kDelivery, {{tea, 5, 60}});
    const QString line = QString::number(firstLine(kDelivery, delivery));
    const QString back = approved(kSalesReturn, {{tea, 5, 60, {}, {}, delivery, 0, line}});
    ASSERT_EQ(teaStock(), 10);

    const QString before = everything();
    EXPECT_EQ(refusal([&] { reverseAs(*conn, kDelivery, delivery); }), taken_by(back));
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(teaStock(), 10);

    reverseAs(*conn, kSalesReturn, back);
    reverseAs(*conn, kDelivery, delivery);
    EXPECT_EQ(teaStock(), 10);
    const QString reversed = everything();
    EXPECT_EQ(refusal([&] { approveAs(*conn, kSalesReturn, back); }),
              QStringLiteral("来源单据“%1”未审核，不能审核。").arg(delivery));
    EXPECT_EQ(everything(), reversed);
    EXPECT_EQ(teaStock(), 10);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

// Every kind that others take lines from: while an approved document holds a taken line,
// the source's reverse approval, its deletion and the deletion of that line are refused and
// change nothing; a return waits for its source to be approved, a receipt or delivery
// taken from an order does not. Once the taker is reversed, all of it is allowed again.
TEST_P(SourceGuards, SourceStandsWhileAnApprovedDocumentHoldsItsLines) {
    struct Case {
        QString source;
        QString taker;
        bool sourceMustStand;
    };
    const Case cases[] = {{kPurchaseOrder, kReceipt, false},
                          {kReceipt, kPurchaseReturn, true},
                          {kSalesOrder, kDelivery, false},
                          {kDelivery, kSalesReturn, true}};
    approved(kReceipt, {{tea, 40, 200}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taker.toStdString());
        const QString source = approved(c.source, {{tea, 4, 40}, {tea, 1, 10}});
        const qint64 line = firstLine(c.source, source);
        const qint64 other = conn->scalar("select max(orderid) from " + c.source + "_mx where dh = ?", {source}).toLongLong();
        const QString taker = approved(c.taker, {{tea, 3, 30, {}, {}, source, 0, QString::number(line)}});

        QString before = everything();
        EXPECT_EQ(refusal([&] { reverseAs(*conn, c.source, source); }), taken_by(taker));
        EXPECT_EQ(everything(), before);

        reverseAs(*conn, c.taker, taker);
        reverseAs(*conn, c.source, source);
        before = everything();
        const QString approvedTaker = refusal([&] { approveAs(*conn, c.taker, taker); });
        if (c.sourceMustStand) {
            EXPECT_EQ(approvedTaker, QStringLiteral("来源单据“%1”未审核，不能审核。").arg(source));
            EXPECT_EQ(everything(), before);
            continue;
        }
        ASSERT_EQ(approvedTaker, "");
        before = everything();
        EXPECT_EQ(refusal([&] { remove(*conn, c.source, source); }), taken_by(taker));
        EXPECT_EQ(refusal([&] { removeLine(*conn, c.source, source, line); }), taken_by(taker));
        EXPECT_EQ(everything(), before);
        EXPECT_NO_THROW(removeLine(*conn, c.source, source, other)) << "a line nothing was taken from";

        reverseAs(*conn, c.taker, taker);
        EXPECT_NO_THROW(remove(*conn, c.source, source));
        EXPECT_EQ(refusal([&] { approveAs(*conn, c.taker, taker); }),
                  QStringLiteral("来源单据“%1”已经不存在，不能审核。").arg(source));
    }
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

// An order line that an approved document took 3 from may be saved again with the 3 or more,
// not with other goods or less: the taker's line would lose what it counts on. Once the
// taker is reversed, nothing holds the line.
TEST_P(SourceGuards, ATakenLineKeepsItsGoodsAndWhatWasTaken) {
    approved(kReceipt, {{tea, 40, 200}});
    for (const auto& [source, taker] : {std::pair{kPurchaseOrder, kReceipt}, {kSalesOrder, kDelivery}}) {
        SCOPED_TRACE(taker.toStdString());
        const QString order = saved(*conn, source, {{tea, 4, 40}});
        const QString line = QString::number(firstLine(source, order));
        const QString took = approved(taker, {{tea, 3, 30, {}, {}, order, 0, line}});
        const QString before = everything();
        for (const Line& changed : {Line{service, 4, 40, line}, Line{tea, 2, 20, line}})
            EXPECT_EQ(refusal([&] { put(*conn, source, order, changed); }), taken_by(took));
        EXPECT_EQ(everything(), before);
        for (const double kept : {3.0, 6.0})
            EXPECT_EQ(refusal([&] { put(*conn, source, order, {tea, kept, kept * 10, line}); }), "") << kept;
        reverseAs(*conn, taker, took);
        EXPECT_EQ(refusal([&] { put(*conn, source, order, {service, 1, 10, line}); }), "");
    }
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

// A line of -3 would move stock the other way with no batch or issue behind it: approval
// of every receiving and issuing kind refuses it, naming the line, and changes nothing, so
// approving again and again never moves the stock.
TEST_P(SourceGuards, NegativeQuantityIsRefusedAtApproval) {
    approved(kReceipt, {{tea, 10, 50}});
    for (const QString& kind : {kReceipt, kPurchaseReturn, kDelivery, kSalesReturn}) {
        SCOPED_TRACE(kind.toStdString());
        const QString dh = saved(*conn, kind, {{tea, 1, 10}, {tea, -3, -30}});
        const QString before = everything();
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(refusal([&] { approveAs(*conn, kind, dh); }),
                      QStringLiteral("第2行货品“T01红茶”的数量为负数，不能审核。"));
        EXPECT_EQ(everything(), before);
        EXPECT_EQ(teaStock(), 10);
    }
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join('\n').toStdString();
}

// Two clients at once, each round: one approves a document taken from a source while the
// other reverses the source (a return and its delivery) or deletes it (a receipt and its
// order, not approved). Exactly one of the two succeeds, whichever comes first, and the
// ledger's rules hold after every round.
TEST_P(SourceGuards, TakerAndItsSourceRacingNeverBothSucceed) {
    struct Race {
        QString source;
        QString taker;
        bool sourceApproved;
    };
    const Race races[] = {{kDelivery, kSalesReturn, true}, {kPurchaseOrder, kReceipt, false}};
    const int rounds = GetParam() == Engine::Postgres ? 10 : 3;
    approved(kReceipt, {{tea, 100, 500}});
    double stock = 100;
    for (const Race& race : races) {
        SCOPED_TRACE(race.taker.toStdString());
        for (int round = 0; round < rounds; ++round) {
            const QString source = saved(*conn, race.source, {{tea, 5, 50}});
            if (race.sourceApproved) approveAs(*conn, race.source, source);
            const QString line = QString::number(firstLine(race.source, source));
            const QString taker = saved(*conn, race.taker, {{tea, 5, 50, {}, {}, source, 0, line}});
            std::latch start(2);
            QMutex lock;
            QStringList refusals;
            const QStringList errors = run_concurrent_clients(settings(), 2, [&](tl::db::Connection& c, int client) {
                start.arrive_and_wait();
                const QString refused = refusal([&] {
                    if (client == 0) approveAs(c, race.taker, taker);
                    else if (race.sourceApproved) reverseAs(c, race.source, source);
                    else remove(c, race.source, source);
                });
                if (refused.isEmpty()) return;
                QMutexLocker hold(&lock);
                refusals << refused;
            });
            ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            ASSERT_EQ(refusals.size(), 1) << refusals.join('\n').toStdString();
            const bool takerWon = refusals[0] == taken_by(taker);
            if (!takerWon) {
                const QString why = race.sourceApproved ? QStringLiteral("来源单据“%1”未审核，不能审核。")
                                                        : QStringLiteral("来源单据“%1”已经不存在，不能审核。");
                EXPECT_EQ(refusals[0], why.arg(source));
            }
            EXPECT_EQ(value("select bit_en from " + race.taker + "_zhu where dh = ?", {taker}), takerWon ? 1 : 0);
            const QStringList broken = brokenRules();
            ASSERT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
            if (takerWon) reverseAs(*conn, race.taker, taker);
            if (takerWon && race.sourceApproved) stock -= 5;  // the delivery stands
            ASSERT_EQ(teaStock(), stock);
        }
    }
}

TL_ENGINES(SourceGuards);

}  // namespace tl::test
