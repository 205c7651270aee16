/*
 * Calls the document checks directly, without a window, and compares the text they return letter
 * by letter; an empty text means nothing was found. The documents live in tables made for the
 * test: document() writes a header, line() adds a line and returns its key, and serials() attaches
 * numbers to that key. The goods must exist before a line is added, because line() looks up their
 * key by code. The checks get the table names as arguments, as one set of checks serves several
 * kinds of document.
 */
#include "shell/class_pub.h"
#include "support/account_set.h"
#include "support/seeding.h"

using namespace tl::shell;

namespace {

const QString kDay = QStringLiteral("yyyy-MM-dd");

// One document kind's header, lines, S/N and size-colour tables, the serial numbers in
// stock, and three goods: tracked by S/N (SN1), by size and colour (CC1), neither (P1).
class DocumentChecks : public tl::test::AccountSetTest {
protected:
    void SetUp() override {
        AccountSetTest::SetUp();
        if (IsSkipped()) return;
        tl::test::seed(
            "create table t_doc_zhu (dh varchar(20), rq @DATETIME@, wid integer);"
            "create table t_doc_mx (autoid integer, dh varchar(20), hid integer, ckid integer, hkid integer,"
            " h_sl numeric(18,4));"
            "create table t_doc_xlh (dh varchar(20), mxid integer, xlh varchar(50), sl numeric(18,4));"
            "create table t_doc_cc (dh varchar(20), mxid integer, sl numeric(18,4));"
            "create table t_xlh_kucun (xlh varchar(50), hid integer, ckid integer, hkid integer, sl numeric(18,4));");
        for (auto [code, serials, sizes] : {std::tuple{"SN1", 1, 0}, {"CC1", 0, 1}, {"P1", 0, 0}})
            exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_xlh, bit_cc)"
                 " values (?, ?, 1, 1, 1, 1, ?, ?)",
                 {code, code, serials, sizes});
    }
    void exec(const QString& sql, const QVariantList& p = {}) { dm->adoc_main->exec(sql, p); }
    QVariant goods(const QString& code) { return dm->adoc_main->scalar("select autoid from zl_hp where h_code=?", {code}); }

    // A document of outlet 1 dated now, unless a date is given.
    void document(const QString& dh, const QString& rq = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss"),
                  int wid = 1) {
        exec("insert into t_doc_zhu values (?, ?, ?)", {dh, rq, wid});
    }
    // Warehouse 1 and attribute 0 are fixed, so the stock test varies the stock rows instead. Keys
    // run from 1 through the whole test, across documents, which lets a later step name a line by
    // its number.
    int line(const QString& dh, const QString& code, double quantity) {
        const int mxid = ++lastLine;
        exec("insert into t_doc_mx values (?, ?, ?, 1, 0, ?)", {mxid, dh, goods(code), quantity});
        return mxid;
    }
    void serials(const QString& dh, int mxid, const QStringList& numbers) {
        for (const QString& xlh : numbers) exec("insert into t_doc_xlh values (?, ?, ?, 1)", {dh, mxid, xlh});
    }
    QString docSerials(const QString& dh) { return check_doc_serials(dh, "t_doc_zhu", "t_doc_mx", "t_doc_xlh"); }

    int lastLine = 0;
};

TEST_P(DocumentChecks, SerialNumbersOfOneDocument) {
    struct Case {
        const char* dh;
        double quantity;
        QStringList serials;  // "" is a prepared row
        QString expected;
    };
    // D1 has no number rows at all and gets the general request. D2 has three rows for a quantity
    // of 3, so only the repeated A is reported. D3 has two rows without a number, which count as
    // none against 2. D4 has three numbers for 4 and a repeat, so both parts appear, repeats
    // first. In D5 the spare empty row does no harm, since A and B make up the 2.
    const Case cases[] = {
        {"D1", 2, {}, "S/N重复:请录入S/N后再进行此操作!"},
        {"D2", 3, {"A", "A", "B"}, "S/N重复:【D2->SN1】\n"},
        {"D3", 2, {"", ""}, "S/N数量:【D3->SN1】"},
        {"D4", 4, {"A", "A", "B"}, "S/N重复:【D4->SN1】\nS/N数量:【D4->SN1】"},
        {"D5", 2, {"A", "B", ""}, ""},
    };
    for (const Case& c : cases) {
        document(c.dh);
        serials(c.dh, line(c.dh, "SN1", c.quantity), c.serials);
        line(c.dh, "P1", 7);  // goods without S/N are not looked at
    }
    // Checked only after all five are in place, so the numbers A and B on other documents must not
    // count as repeats.
    for (const Case& c : cases) EXPECT_EQ(docSerials(c.dh), c.expected) << c.dh;

    // each line is held to its own numbers: one number on two lines is no repeat
    document("D7");
    serials("D7", line("D7", "SN1", 2), {"A", "B"});
    serials("D7", line("D7", "SN1", 1), {"A"});
    EXPECT_EQ(docSerials("D7"), "");
    document("D8");
    serials("D8", line("D8", "SN1", 1), {"A", "B"});
    // The first line has two numbers for a quantity of 1, so its count is wrong; this one has
    // three rows for 3 but repeats A. Each fault comes from a different line, and both are
    // reported under the same goods.
    serials("D8", line("D8", "SN1", 3), {"A", "A", "B"});
    EXPECT_EQ(docSerials("D8"), "S/N重复:【D8->SN1】\nS/N数量:【D8->SN1】");

    // a count's line without a difference needs no number; one with a difference does
    document("C1");
    line("C1", "SN1", 0);
    document("C2");
    line("C2", "SN1", 0);
    line("C2", "SN1", -1);
    for (auto [dh, expected] : {std::pair{"C1", ""}, {"C2", "S/N重复:请录入S/N后再进行此操作!"}})
        EXPECT_EQ(check_doc_serials(dh, "t_doc_zhu", "t_doc_mx", "t_doc_xlh", true), expected) << dh;

    document("D6");
    line("D6", "P1", 1);
    EXPECT_EQ(docSerials("D6"), "") << "no S/N goods on the document";
    EXPECT_EQ(docSerials(""), "");
    // D1's line, which lacks its numbers, now stands under the empty document number. The empty
    // result below therefore comes from the number being empty, not from finding no lines.
    exec("update t_doc_mx set dh='' where dh='D1'");
    EXPECT_EQ(docSerials(""), "") << "an empty number is never checked";
}

TEST_P(DocumentChecks, RecentSerialsAreTheOutletsLastThreeLinesUpToOneMinuteBeforeMidnight) {
    const QDate today = QDate::currentDate();
    // Dates are counted back from today, because the check itself works from the current day.
    auto at = [&](int daysAgo, const char* time) { return today.addDays(-daysAgo).toString(kDay) + " " + time; };
    // Every line lacks its serial numbers: only its prepared row is there.
    for (auto [dh, rq, wid] : {std::tuple{"R1", at(0, "08:00:00"), 1}, {"R2", at(1, "12:00:00"), 1},
                               {"R3", at(2, "12:00:00"), 1}, {"R4", at(3, "00:00:00"), 1},
                               {"LATE", at(0, "23:59:30"), 1}, {"OLD", at(4, "23:00:00"), 1},
                               {"ELSE", at(0, "09:00:00"), 2}}) {
        document(dh, rq, wid);
        serials(dh, line(dh, "SN1", 1), {""});
    }
    auto recent = [] { return check_recent_serials("1", "t_doc_zhu", "t_doc_mx", "t_doc_xlh"); };
    EXPECT_EQ(recent(), "S/N数量:【R1->SN1】【R2->SN1】【R3->SN1】");
    // With R1 and R2 gone, R4 moves up, but OLD does not fill the third place: the date limit
    // holds even when fewer than three lines are left.
    exec("delete from t_doc_zhu where dh in ('R1', 'R2')");
    EXPECT_EQ(recent(), "S/N数量:【R3->SN1】【R4->SN1】") << "from midnight three days ago, nothing older";
    // 3 and 4 are the line keys of R3 and R4, the third and fourth lines added above. R3 now has X
    // twice for a quantity of 1, so it fails on both counts; R4 has its one number and drops out.
    serials("R3", 3, {"X", "X"});
    serials("R4", 4, {"Y"});
    EXPECT_EQ(recent(), "S/N重复:【R3->SN1】\nS/N数量:【R3->SN1】");
}

TEST_P(DocumentChecks, SerialNumbersMustBeInStockForTheLinesGoodsWarehouseAndAttribute) {
    document("S1");
    const int mxid = line("S1", "SN1", 4);
    serials("S1", mxid, {"A", "B", "C", "D"});
    const QVariant sn = goods("SN1");
    // Only A fits the line's goods, warehouse 1 and attribute 0 with stock left. The goods are
    // named once for each number that fails, hence three times.
    exec("insert into t_xlh_kucun values ('A', ?, 1, 0, 1), ('B', ?, 1, 0, 0), ('C', ?, 2, 0, 1),"
         " ('D', ?, 1, 5, 1)",
         {sn, sn, sn, sn});
    auto inStock = [](const QString& dh) {
        return check_serials_in_stock(dh, "t_doc_zhu", "t_doc_mx", "t_doc_xlh", "t_xlh_kucun");
    };
    EXPECT_EQ(inStock("S1"), "S/N库存数量不足或s/n不对:【S1->SN1】【S1->SN1】【S1->SN1】")
        << "B is sold out, C lies in another warehouse, D has another attribute";
    exec("update t_xlh_kucun set sl=1, ckid=1, hkid=0");
    EXPECT_EQ(inStock("S1"), "");
    // a number's rows add up: A issued leaves it out of stock, taken back in brings it back
    exec("insert into t_xlh_kucun values ('A', ?, 1, 0, -1)", {sn});
    EXPECT_EQ(inStock("S1"), "S/N库存数量不足或s/n不对:【S1->SN1】");
    exec("insert into t_xlh_kucun values ('A', ?, 1, 0, 1)", {sn});
    EXPECT_EQ(inStock("S1"), "");
    EXPECT_EQ(inStock(""), "");
}

TEST_P(DocumentChecks, SizeColourCellsMustAddUpToTheLineAndNeitherBeZero) {
    struct Case {
        const char* dh;
        double quantity;
        QVector<double> cells;
        // How often the line is named: once each if the sum differs from the quantity, if the sum
        // is 0 and if the quantity is 0. C2 has 2 against 5 and gives 1; C4 has 0 against 5, which
        // differs and is a zero sum, and gives 2.
        int entries;
    };
    const Case cases[] = {
        {"C1", 5, {2, 3}, 0},
        {"C2", 5, {2}, 1},
        {"C3", 0, {}, 2},  // the sum is 0 and so is the quantity
        {"C4", 5, {}, 2},  // the sum differs and is 0
        {"C5", 0, {1}, 2}, // the sum differs and the quantity is 0
    };
    for (const Case& c : cases) {
        document(c.dh);
        const int mxid = line(c.dh, "CC1", c.quantity);
        for (double sl : c.cells) exec("insert into t_doc_cc values (?, ?, ?)", {c.dh, mxid, sl});
        line(c.dh, "P1", 0);  // goods without sizes are not looked at
    }
    for (const Case& c : cases) {
        // The closing words come once after the names, however many there are, and a clean
        // document gives no text at all.
        const QString expected =
            c.entries ? QString("【%1->CC1】").arg(c.dh).repeated(c.entries) + "数量不一致或为0" : QString();
        EXPECT_EQ(check_size_colour_qty(c.dh, "t_doc_zhu", "t_doc_mx", "t_doc_cc"), expected) << c.dh;
    }
    // each line's own cells: 5 = 2 + 3 and 4 = 4, though 4 + 5 on either would not be
    document("C6");
    for (const auto& [quantity, cells] : {std::pair{5.0, QVector<double>{2, 3}}, {4.0, QVector<double>{4}}}) {
        const int mxid = line("C6", "CC1", quantity);
        for (double sl : cells) exec("insert into t_doc_cc values (?, ?, ?)", {"C6", mxid, sl});
    }
    EXPECT_EQ(check_size_colour_qty("C6", "t_doc_zhu", "t_doc_mx", "t_doc_cc"), "");
    EXPECT_EQ(check_size_colour_qty("", "t_doc_zhu", "t_doc_mx", "t_doc_cc"), "");
}

TEST_P(DocumentChecks, TextsAreBoundAndTableNamesMustBePlainIdentifiers) {
    const QString quoted = "D'1";
    document(quoted);
    // Quote marks in both the document number and the S/N: one number for a quantity of 1 is
    // correct, so any text or error here would come from the quotes.
    serials(quoted, line(quoted, "SN1", 1), {"O'Brien"});
    EXPECT_EQ(docSerials(quoted), "");

    const QString bad = "t_doc_mx M where 1=1; drop table t_doc_zhu; --";
    // The bad name is put in a different table's place from call to call. Two calls pass an empty
    // document number, which with good names returns an empty text, so the names have to be
    // checked before that early way out.
    const std::function<QString()> calls[] = {
        [&] { return check_recent_serials("1", bad, "t_doc_mx", "t_doc_xlh"); },
        [&] { return check_doc_serials("", "t_doc_zhu", bad, "t_doc_xlh"); },
        [&] { return check_serials_in_stock("D'1", "t_doc_zhu", "t_doc_mx", bad); },
        [&] { return check_serials_in_stock("D'1", "t_doc_zhu", "t_doc_mx", "t_doc_xlh", bad); },
        [&] { return check_size_colour_qty("", bad, "t_doc_mx", "t_doc_cc"); },
    };
    for (const auto& call : calls) EXPECT_THROW(call(), tl::db::DbError);
    // The header table still exists with its one document, so no part of the bad name was run as a
    // statement.
    EXPECT_EQ(dm->adoc_main->scalar("select count(*) from t_doc_zhu").toInt(), 1);
}

}  // namespace

TL_ENGINES(DocumentChecks);
