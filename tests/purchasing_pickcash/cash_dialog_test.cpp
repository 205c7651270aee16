// 现款结算 driven from a real receipt window: the proposal, the amounts as the operator
// types them, the settlement and approval, the recorded settlement shown again, and the
// refusals that settle nothing.
#include "doccash/cash_dialog.h"
#include "docengine/document_field_panel.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/value_text.h"
#include "purchasing_pickcash/pickcash_fixture.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tl::test {

using tl::doccash::CashDialog;

// Runs a purchase receipt's cash settlement through the real dialog and compares what the boxes
// show with what the database holds afterwards. Each test opens a receipt of 100, then passes its
// steps to withDialog, which runs them while Action_xk is still inside the modal dialog. The steps
// type amounts with QTest and mostly end by clicking 确定 under a ScriptedMessages guard, which
// supplies the answer and collects the messages. Once the dialog is gone, SQL reads the settlement
// row and the receipt header. The receipt must exist before withDialog is called, and the window
// and the database carry over from one dialog to the next within a test.
class CashDialogs : public PickCashTest {
protected:
    // Opens the receipt's cash dialog and runs `steps` on it while it is shown.
    void withDialog(const std::function<void(CashDialog&)>& steps) {
        with_modal<CashDialog>([this] { run("Action_xk"); }, steps);
    }
    // Returns the chosen entry's text, so an empty result means that nothing is selected. The
    // account refusal below relies on this.
    static QString combo(CashDialog& d, const char* name) { return d.findChild<QComboBox*>(name)->currentText(); }
    static QPushButton* ok(CashDialog& d) { return d.findChild<QPushButton*>("BitBtn1"); }
    // The settlements recorded and the approval of the receipt: what a refusal must not change.
    QString recorded(const QString& dh) {
        // The count takes in the whole settlement table, not just this receipt, so a settlement
        // recorded under another number would show as well. The two values are joined by a slash,
        // so a single comparison covers both.
        return scalar("select count(*) from jxc_cg_yy_mx").toString() + "/" +
               scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toString();
    }
};

// Follows one settlement to its end: 100 due, 95 paid and 5 written off. The dialog is then opened
// again on the approved receipt to check that it shows the recorded amounts rather than a new
// proposal.
TEST_P(CashDialogs, SettlesAReceiptWithAWriteOffAndShowsTheSettlementAgain) {
    openReceipt();
    const QString dh = receiptOf100();
    withDialog([&](CashDialog& d) {
        EXPECT_EQ(d.windowTitle(), "现款结算");
        EXPECT_EQ(edit(&d, "Edit_dh")->text(), dh);
        EXPECT_EQ(edit(&d, "Edit_k_caption")->text(), "G01-华东五金");
        EXPECT_EQ(edit(&d, "Edit_ys_je")->text(), "100");
        EXPECT_EQ(combo(d, "combox_zhid"), "现金");
        EXPECT_EQ(combo(d, "combox_fsid"), "现金");
        EXPECT_EQ(edit(&d, "Edit_fk_je")->text(), "100");
        EXPECT_EQ(edit(&d, "Edit_zk_je")->text(), "0");
        EXPECT_EQ(edit(&d, "Edit_shifukuan")->text(), "0");
        EXPECT_EQ(edit(&d, "Edit_zhaoling")->text(), "0");

        // Selecting first makes the keys replace the proposed 100 instead of adding to it. Typing
        // the amount paid proposes the rest as the write-off, 100 - 95 = 5.
        edit(&d, "Edit_fk_je")->selectAll();
        QTest::keyClicks(edit(&d, "Edit_fk_je"), "95");
        EXPECT_EQ(edit(&d, "Edit_zk_je")->text(), "5");
        // The change is the cash handed over less the amount paid and the write-off: 100 - 95 - 5
        // = 0.
        edit(&d, "Edit_shifukuan")->selectAll();
        QTest::keyClicks(edit(&d, "Edit_shifukuan"), "100");
        EXPECT_EQ(edit(&d, "Edit_zhaoling")->text(), "0");
        ScriptedMessages script;
        // The answer has to be queued before the click, because the question is asked while
        // click() is still running.
        script.answer(true);
        ok(d)->click();
        EXPECT_EQ(script.texts(), QStringList{"真的要现款结算吗？请确认数据是否正确"});
        EXPECT_FALSE(d.isVisible());
    });
    // Checked on the window as well as in the table: the open receipt must turn approved, with
    // saving disabled, without being loaded again.
    EXPECT_EQ(w->doc_bit_en, 1);
    EXPECT_FALSE(w->actions()->action("Action_save")->isEnabled());
    EXPECT_EQ(scalar("select bit_en from jxc_cg_rk_zhu where dh=?", {dh}).toInt(), 1);
    // The 95 paid and the 5 written off together cover the 100 due, so nothing is left in ws_je.
    EXPECT_EQ(scalar("select ws_je from jxc_cg_rk_zhu where dh=?", {dh}).toDouble(), 0);
    EXPECT_EQ(scalar("select zk_je from jxc_cg_yy_mx where yw_dh=? and bit_xk=1", {dh}).toDouble(), 5);
    EXPECT_EQ(stock("A2"), 10);
    EXPECT_EQ(w->headerPanel()->dateTime("dtp_rq").toString(tl::db::kDateTimeFormat),
              tl::db::valueText(scalar("select shrq from jxc_cg_rk_zhu where dh=?", {dh})))
        << "the date picker shows the settlement time";
    EXPECT_EQ(w->bottomPanel()->text("Edit_shid"), tl::shell::cur_username) << "the approver as stored";

    // The second opening reads the settlement back, including the 100 handed over. 确定 is disabled
    // here, so the same receipt cannot be settled twice from the dialog.
    withDialog([](CashDialog& d) {
        EXPECT_EQ(combo(d, "combox_zhid"), "现金");
        EXPECT_EQ(edit(&d, "Edit_fk_je")->text(), "95");
        EXPECT_EQ(edit(&d, "Edit_zk_je")->text(), "5");
        EXPECT_EQ(edit(&d, "Edit_shifukuan")->text(), "100");
        EXPECT_EQ(edit(&d, "Edit_zhaoling")->text(), "0");
        EXPECT_FALSE(ok(d)->isEnabled());
    });
}

namespace {

// Keys typed into a cash dialog: into the box named, its text selected first as a click and
// a select would, or, without a name, wherever Enter took the keys; "\r" is Enter, "click" a
// mouse press.
struct Typed {
    const char* edit;
    QString keys;
};

// Plays the entries in order on one dialog. The ASSERT macros need a void function and leave only
// this one when they fail, so the caller's own checks still run afterwards.
void type_into(CashDialog& d, const QVector<Typed>& typed) {
    for (const Typed& t : typed) {
        auto* e = t.edit ? d.findChild<QLineEdit*>(t.edit) : qobject_cast<QLineEdit*>(d.focusWidget());
        ASSERT_TRUE(e) << "the keys are in no amount: " << (t.edit ? t.edit : "") << " " << t.keys.toStdString();
        // Compared as a whole entry, so "click" is a mouse press and never typed text. The press
        // leaves the box's text as it is.
        if (t.keys == "click") {
            QTest::mouseClick(e, Qt::LeftButton);
            continue;
        }
        // A box reached by Enter is left as the dialog left it. The keys replace its text only if
        // the dialog selected it itself: after "60\r" the write-off box holds the proposed 40, and
        // typing 2.5 must give 2.5, not 40 with more digits attached.
        if (t.edit) e->selectAll();
        for (const QChar ch : t.keys) {
            if (ch == u'\r') {
                QTest::keyClick(e, Qt::Key_Return);
                // Enter may move the focus, so the following keys go to whichever box has it now.
                // The result may be null when the focus leaves the amounts, which matters only if
                // more characters follow.
                e = qobject_cast<QLineEdit*>(d.focusWidget());
            } else {
                ASSERT_TRUE(e) << "Enter left the keys in no amount before " << t.keys.toStdString();
                QTest::keyClicks(e, QString(ch));
            }
        }
    }
}

}  // namespace

// Each case types into a fresh dialog over a receipt of 100. Amounts follow the text as it
// stands after each key; the change follows every amount it is worked out from, in whatever
// order they were typed.
TEST_P(CashDialogs, AmountsFollowWhatIsTyped) {
    // Two sums on the 100 due explain the expected values. Typing the amount paid sets the
    // write-off to 100 less that amount, and the change is the cash handed over less paid less
    // write-off. So 120 - 95 - 5 gives 20, and with nothing handed over 0 - 95 - 10 gives -105.
    const struct {
        const char* what;
        QVector<Typed> typed;
        QMap<QString, QString> shown;
        QStringList messages;
    } cases[] = {
        {"paid: the rest is written off", {{"Edit_fk_je", "95"}}, {{"Edit_zk_je", "5"}}, {}},
        {"paid with decimals", {{"Edit_fk_je", "95.5"}}, {{"Edit_zk_je", "4.5"}}, {}},
        {"letters never reach an amount", {{"Edit_fk_je", "9a5"}}, {{"Edit_fk_je", "95"}, {"Edit_zk_je", "5"}}, {}},
        {"a second point is refused", {{"Edit_fk_je", "9.5.1"}}, {{"Edit_fk_je", "9.51"}, {"Edit_zk_je", "90.49"}}, {}},
        {"handed over gives the change",
         {{"Edit_fk_je", "95"}, {"Edit_shifukuan", "120"}},
         {{"Edit_zhaoling", "20"}},
         {}},
        {"a write-off above what is due warns on Enter",
         {{"Edit_fk_je", "95"}, {"Edit_zk_je", "10\r"}},
         {{"Edit_zk_je", "10"}},
         {"整单折扣金额+付款金额>应付,请重新录入"}},
        {"and on a mouse press",
         {{"Edit_fk_je", "95"}, {"Edit_zk_je", "10"}, {"Edit_shifukuan", "click"}},
         {{"Edit_zhaoling", "-105"}},
         {"整单折扣金额+付款金额>应付,请重新录入"}},
        {"the change follows what is paid and written off after the cash handed over",
         {{"Edit_shifukuan", "100"}, {"Edit_fk_je", "60"}, {"Edit_zk_je", "2.5"}},
         {{"Edit_zhaoling", "37.5"}},
         {}},
        {"Enter takes the keys on, each box's text selected",
         {{"Edit_fk_je", "60\r"}, {nullptr, "2.5\r"}, {nullptr, "200"}},
         {{"Edit_zk_je", "2.5"}, {"Edit_shifukuan", "200"}, {"Edit_zhaoling", "137.5"}},
         {}},
        {"a write-off typed over the one proposed",
         {{"Edit_fk_je", "60"}, {"Edit_zk_je", "0"}, {"Edit_zk_je", "2.5\r"}, {nullptr, "100"}},
         {{"Edit_zhaoling", "37.5"}},
         {}},
        {"the change shows every digit worked out",
         {{"Edit_zk_je", "326.23399"}},
         {{"Edit_zhaoling", "-426.23399"}},
         {}},
        {"a mouse press recalculates the change",
         {{"Edit_fk_je", "90"}, {"Edit_zk_je", "10"}, {"Edit_shifukuan", "200"}, {"Edit_fk_je", "click"}},
         {{"Edit_zhaoling", "100"}},
         {}},
        {"eighteen digits paid leave an exact write-off",
         {{"Edit_fk_je", "12345678901234.5678"}},
         {{"Edit_zk_je", "-12345678901134.5678"}},
         {}},
        {"and an exact change",
         {{"Edit_fk_je", "95"}, {"Edit_shifukuan", "12345678901234.5678"}},
         {{"Edit_zhaoling", "12345678901134.5678"}},
         {}},
    };
    openReceipt();
    // One receipt serves all the cases because none of them presses 确定. Each dialog therefore
    // opens with the same proposal: 100 paid and zero in the other boxes.
    receiptOf100();
    for (const auto& c : cases) {
        withDialog([&](CashDialog& d) {
            // The guard is in place before the typing, since the warnings appear on Enter or on a
            // mouse press. A case with an empty message list thereby also proves that no warning
            // came up.
            ScriptedMessages script;
            type_into(d, c.typed);
            for (auto it = c.shown.begin(); it != c.shown.end(); ++it)
                EXPECT_EQ(edit(&d, it.key().toUtf8().constData())->text(), it.value())
                    << c.what << " " << it.key().toStdString();
            EXPECT_EQ(script.texts(), c.messages) << c.what;
        });
    }
}

TEST_P(CashDialogs, ASecondPointSaysWhy) {
    openReceipt();
    receiptOf100();
    withDialog([](CashDialog& d) {
        edit(&d, "Edit_zk_je")->selectAll();
        // The second point does not enter the box, which stays at "1.", while the status line
        // quotes the text as it would have become, "1..".
        QTest::keyClicks(edit(&d, "Edit_zk_je"), "1..");
        EXPECT_EQ(edit(&d, "Edit_zk_je")->text(), "1.");
        EXPECT_EQ(d.statusLabel()->text(), "“整单抹零”不是金额：“1..”。");
        EXPECT_TRUE(d.statusLabel()->isVisibleTo(&d));
    });
}

// 确定 refuses, settles nothing and keeps the dialog open: a write-off above what is
// due, no account, a return whose last approval found a shortage, a document without
// lines.
TEST_P(CashDialogs, RefusalsSettleNothing) {
    openReceipt();
    const QString dh = receiptOf100();
    const QString before = recorded(dh);
    // Opens the dialog, lets `prepare` alter it, presses 确定 and expects `message` as the last one
    // shown. The comparison with `before` comes after the dialog has gone, so it would also catch
    // anything written while closing.
    const auto refused = [&](const QString& message, const std::function<void(CashDialog&)>& prepare = {}) {
        withDialog([&](CashDialog& d) {
            if (prepare) prepare(d);
            ScriptedMessages script;
            // The account is checked only after the operator has confirmed, so this refusal needs
            // a yes first. The other refusals get no scripted answer.
            if (message.startsWith(QStringLiteral("账户"))) script.answer(true);
            ok(d)->click();
            // value() returns an empty string for an index out of range, so a click that shows no
            // message fails the comparison instead of stopping the run.
            EXPECT_EQ(script.texts().value(script.texts().size() - 1), message);
            EXPECT_TRUE(d.isVisible()) << message.toStdString();
        });
        EXPECT_EQ(recorded(dh), before) << message.toStdString();
        EXPECT_EQ(w->doc_bit_en, 0);
    };
    // With the proposed 100 still in the paid box, a write-off of 1 makes 101 against 100 due.
    refused("整单折扣金额+付款金额>应付,请重新录入", [](CashDialog& d) {
        edit(&d, "Edit_zk_je")->selectAll();
        QTest::keyClicks(edit(&d, "Edit_zk_je"), "1");
    });
    // With no account marked bit_mrxk, the dialog opens with an empty account box. The mark is put
    // back afterwards so that the next refusal is not caused by the account.
    exec("update zl_zhanghu set bit_mrxk=0");
    refused("账户信息不正确！请重新选择", [](CashDialog& d) { EXPECT_TRUE(combo(d, "combox_zhid").isEmpty()); });
    exec("update zl_zhanghu set bit_mrxk=1");

    // Comes last because the deleted lines are not restored. They are removed directly in the
    // table, and the header that recorded() reads stays untouched.
    exec("delete from jxc_cg_rk_mx where dh=?", {dh});
    refused("单据没有货品，不能现款结算。");
}

// An amount typed is stored as its digits or refused, settling nothing, naming its box and
// quoting what was typed: never rounded to the column's four places, never changed by a
// double where the column keeps every digit (PostgreSQL).
TEST_P(CashDialogs, TypedAmountsAreStoredAsTypedOrRefusedNamingTheirBox) {
    // The other engine is expected to pass amounts through a double. Near 10^14 neighbouring
    // doubles are 1/64 apart, so 99999999999999.9999 becomes 100000000000000, and the refusal
    // quotes that changed value.
    const bool keepsAllDigits = GetParam() == tl::db::Engine::Postgres;
    const struct {
        QString paid, writeOff, handedOver;  // a null write-off is left as proposed
        QString refusal;                     // empty: settled, each amount stored as typed
    } cases[] = {
        {"0.0001", "0", "0", {}},
        {"1000.12345", {}, "0", "“付款金额”的值“1000.12345”有5位小数，最多只能有4位。"},
        {"99.12345", "0", "0", "“付款金额”的值“99.12345”有5位小数，最多只能有4位。"},
        {"99", "0.00001", "0", "“整单抹零”的值“0.00001”有5位小数，最多只能有4位。"},
        {"100", "0", "266.99999", "“实付”的值“266.99999”有5位小数，最多只能有4位。"},
        {"100", "0", "12345678901234.5678",
         keepsAllDigits ? QString()
                        : "“实付”的值“12345678901234.5678”位数太多，无法精确保存（会变成“12345678901234.568”）。"},
        {"100", "0", "99999999999999.9999",
         keepsAllDigits ? QString()
                        : "“实付”的值“99999999999999.9999”位数太多，无法精确保存（会变成“100000000000000”）。"},
    };
    openReceipt();
    for (const auto& c : cases) {
        const std::string what = (c.paid + " " + c.writeOff + " " + c.handedOver).toStdString();
        // Each case needs a new receipt, because a settled one is approved and its dialog no
        // longer offers 确定.
        run("Action_add");
        const QString dh = receiptOf100();
        withDialog([&](CashDialog& d) {
            // The amount paid is typed first because it rewrites the write-off. In the opposite
            // order the case's own write-off would be lost.
            for (const auto& [name, text] : {std::pair{"Edit_fk_je", c.paid}, std::pair{"Edit_zk_je", c.writeOff},
                                             std::pair{"Edit_shifukuan", c.handedOver}}) {
                // Tests for null, not for empty: a null write-off keeps the proposal, while "0" is
                // typed over it.
                if (text.isNull()) continue;
                edit(&d, name)->selectAll();
                QTest::keyClicks(edit(&d, name), text);
            }
            ScriptedMessages script;
            if (c.refusal.isEmpty()) script.answer(true);
            ok(d)->click();
            if (!c.refusal.isEmpty()) {
                EXPECT_EQ(script.texts(), QStringList{c.refusal}) << what << ": refused before anything is asked";
                EXPECT_TRUE(d.isVisible()) << what;
            }
        });
        // The amounts paid and written off are in the settlement row, the cash handed over in the
        // receipt's header. An empty first entry therefore shows that no settlement row was
        // written.
        const QStringList stored{
            tl::db::valueText(scalar("select fk_je from jxc_cg_yy_mx where yw_dh=? and bit_xk=1", {dh})),
            tl::db::valueText(scalar("select zk_je from jxc_cg_yy_mx where yw_dh=? and bit_xk=1", {dh})),
            tl::db::valueText(scalar("select shifukuan from jxc_cg_rk_zhu where dh=?", {dh}))};
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(stored.first(), "") << what << ": nothing settled";
            continue;
        }
        const QStringList typed{c.paid, c.writeOff, c.handedOver};
        // Compared as decimal text, not as numbers: a double cannot tell 12345678901234.5678 from
        // its neighbours in the fourth decimal place.
        for (int k = 0; k < typed.size(); ++k)
            EXPECT_EQ(tl::db::DecimalDigits::read(stored[k])->text(), typed[k]) << what << " " << k;
    }
}

// An amount its column cannot keep is refused at its own Enter, once, naming its box, which
// keeps the keys and the text to correct; one it keeps moves on.
TEST_P(CashDialogs, AnAmountItsColumnCannotKeepIsRefusedAtItsEnter) {
    const bool keepsAllDigits = GetParam() == tl::db::Engine::Postgres;
    // Covers the three ways an amount can fail: more than four decimals, 15 digits before the
    // point where the limit is below 10^14, and, except on PostgreSQL, more digits than a double
    // keeps.
    const struct {
        const char* edit;
        QString typed;
        QString refusal;  // empty: taken, the keys move on
    } cases[] = {
        {"Edit_fk_je", "1000.12345", "“付款金额”的值“1000.12345”有5位小数，最多只能有4位。"},
        {"Edit_zk_je", "0.00001", "“整单抹零”的值“0.00001”有5位小数，最多只能有4位。"},
        {"Edit_shifukuan", "266.99999", "“实付”的值“266.99999”有5位小数，最多只能有4位。"},
        {"Edit_shifukuan", "123456789012345",
         "“实付”的值“123456789012345”超出了可保存的范围（绝对值须小于100000000000000）。"},
        {"Edit_shifukuan", "12345678901234.5678",
         keepsAllDigits ? QString()
                        : "“实付”的值“12345678901234.5678”位数太多，无法精确保存（会变成“12345678901234.568”）。"},
        {"Edit_fk_je", "99.9999", {}},
    };
    openReceipt();
    receiptOf100();
    for (const auto& c : cases) {
        const std::string what = std::string(c.edit) + " " + c.typed.toStdString();
        withDialog([&](CashDialog& d) {
            ScriptedMessages script;
            type_into(d, {{c.edit, c.typed + "\r"}});
            QLineEdit* box = edit(&d, c.edit);
            EXPECT_EQ(script.texts(), c.refusal.isEmpty() ? QStringList{} : QStringList{c.refusal}) << what;
            // Both directions are checked in one comparison: the focus stays in the box exactly
            // when a refusal is expected, and otherwise it must have moved on.
            EXPECT_EQ(d.focusWidget() == box, !c.refusal.isEmpty()) << what;
            EXPECT_EQ(box->text(), c.typed) << what;
        });
    }
}

// The change stored is the one worked out from the amounts settled, whatever order they were
// typed in and however the keys moved between them.
TEST_P(CashDialogs, TheChangeStoredFollowsTheAmountsSettled) {
    // In the last case, correcting the paid amount to 99.5612 proposes a write-off of 0.4388
    // again, so the 0 is typed a second time. The change is then 1000 - 99.5612 - 0 = 900.4388;
    // with the proposal left in place it would be 900.
    const struct {
        const char* what;
        QVector<Typed> typed;
        QString handedOver, change;
    } cases[] = {
        {"Enter from box to box", {{"Edit_fk_je", "60\r"}, {nullptr, "2.5\r"}, {nullptr, "100"}}, "100", "37.5"},
        {"a write-off changed, then Enter twice and the cash handed over",
         {{"Edit_fk_je", "60"}, {"Edit_zk_je", "0"}, {"Edit_zk_je", "2.5\r\r"}, {"Edit_shifukuan", "100"}},
         "100",
         "37.5"},
        {"paid corrected after the cash handed over",
         {{"Edit_fk_je", "99.56115"},
          {"Edit_zk_je", "0"},
          {"Edit_shifukuan", "1000"},
          {"Edit_fk_je", "99.5612"},
          {"Edit_zk_je", "0"}},
         "1000",
         "900.4388"},
    };
    openReceipt();
    for (const auto& c : cases) {
        run("Action_add");
        const QString dh = receiptOf100();
        withDialog([&](CashDialog& d) {
            type_into(d, c.typed);
            EXPECT_EQ(edit(&d, "Edit_zhaoling")->text(), c.change) << c.what;
            ScriptedMessages script;
            script.answer(true);
            ok(d)->click();
            EXPECT_EQ(script.texts(), QStringList{"真的要现款结算吗？请确认数据是否正确"}) << c.what;
        });
        // The column name is inserted into the statement because SQL parameters can stand only for
        // values. The receipt number is still bound.
        const auto stored = [&](const char* column) {
            return tl::db::DecimalDigits::read(
                       tl::db::valueText(
                           scalar(QStringLiteral("select %1 from jxc_cg_rk_zhu where dh=?").arg(column), {dh})))
                ->text();
        };
        EXPECT_EQ(stored("shifukuan"), c.handedOver) << c.what;
        // The same value was expected in the box before 确定, so what is stored must match what the
        // operator saw.
        EXPECT_EQ(stored("zhaoling"), c.change) << c.what;
    }
}

// Supplies the engine that GetParam() returns, so the tests above run against each engine and the
// digit cases can differ between them.
TL_ENGINES(CashDialogs);

}  // namespace tl::test
