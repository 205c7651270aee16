// <kind>_zhu_xk: the approval and the cash settlement in one transaction, the payable it
// leaves, and every refusal changing nothing.
#include "server_documents/document_fixture.h"

using tl::db::call;

namespace tl::test {

// Saves documents through DocumentTest and settles them with the account and method flagged
// bit_mrxk, looked up by flag so that no test depends on their ids.
class CashSettlement : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // A skip in the base SetUp does not end this one; without the return the lookups below
        // would still run.
        if (IsSkipped()) return;
        account = conn->scalar("select autoid from zl_zhanghu where bit_mrxk = 1").toLongLong();
        method = conn->scalar("select autoid from zl_fangshi where bit_mrxk = 1").toLongLong();
    }

    // The 14 arguments as the cash dialog sends them.
    QVariantList args(const QString& dh, double writeOff, double paid) const {
        // Positions matter: RefusalsChangeNothing replaces single values by index, 2 being the
        // month, 5 the partner, 8 the account, 9 the method, 10 the write-off and 11 the amount
        // paid.
        return {dh,       "2024-03-12 16:20:00", "202403", 1,         0,       supplier, department,
                employee, account,               method,   writeOff, paid, 100,     0};
    }
    void settle(const QVariantList& a, const QString& kind = "jxc_cg_rk") { call(*conn, kind + "_zhu_xk", a); }
    // A saved receipt owing `due` with tax (13%), one line of tea.
    QString owing(double due, const QString& kind = "jxc_cg_rk") {
        const QString dh = number(kind);
        // The last figure is the net amount of the whole line, not a unit price: for 100 due it is
        // about 88.50, and 13% tax brings it back to 100.
        save(dh, {tea, 10, due / 1.13}, kind);
        return dh;
    }
    // Settlement lines as "count/paid/written off", for comparing before and after. The sum over
    // no rows is null and would make the whole text null, hence coalesce.
    QString settlements() {
        return conn
            ->scalar("select count(*) || '/' || coalesce(sum(fk_je), 0) || '/' || coalesce(sum(zk_je), 0) "
                     "from jxc_cg_yy_mx")
            .toString();
    }

    qint64 account = 0, method = 0;
};

// 100 due is met by 95 paid and 5 written off; both the receipt and the settlement line must show
// that split.
TEST_P(CashSettlement, ApprovesAndRecordsTheSettlementSoThePayableIsSettled) {
    const QString dh = owing(100);
    settle(args(dh, 5, 95));

    EXPECT_EQ(value("select bit_en from jxc_cg_rk_zhu where dh = ?", {dh}), 1);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 10) << "stock booked";
    EXPECT_DOUBLE_EQ(value("select ys_je from jxc_cg_rk_zhu where dh = ?", {dh}), 100);
    EXPECT_DOUBLE_EQ(value("select ss_je from jxc_cg_rk_zhu where dh = ?", {dh}), 95);
    EXPECT_DOUBLE_EQ(value("select dhzk_je from jxc_cg_rk_zhu where dh = ?", {dh}), 5);
    EXPECT_DOUBLE_EQ(value("select ws_je from jxc_cg_rk_zhu where dh = ?", {dh}), 0);
    // Takes the settlement's own line against the receipt: 100 - 95 - 5 = 0.
    EXPECT_DOUBLE_EQ(value("select Z.ys_je - M.fk_je - M.zk_je from jxc_cg_rk_zhu Z join jxc_cg_yy_mx M on M.yw_dh = Z.dh "
                           "where Z.dh = ?",
                           {dh}),
                     0);
    EXPECT_DOUBLE_EQ(value("select shifukuan from jxc_cg_rk_zhu where dh = ?", {dh}), 100);

    // The settlement is found through its line, whose yw_dh holds the receipt's number. One row
    // means one settlement with one line.
    const tl::db::ResultSet s = conn->select(
        "select S.dh, S.bit_en, S.zhid, S.fsid, S.kid, S.rq_ym, M.bit_xk, M.bmid, M.sellid from jxc_cg_yy_zhu S "
        "join jxc_cg_yy_mx M on M.dh = S.dh where M.yw_dh = ?",
        {dh});
    ASSERT_EQ(s.rows.size(), 1);
    const QVariantList& row = s.rows[0];
    // The number carries the settlement date passed in, 2024-03-12.
    EXPECT_TRUE(row[0].toString().startsWith("YY20240312")) << row[0].toString().toStdString();
    EXPECT_EQ(row[1].toInt(), 1);
    EXPECT_EQ(row[2].toLongLong(), account);
    EXPECT_EQ(row[3].toLongLong(), method);
    EXPECT_EQ(row[4].toLongLong(), supplier);
    EXPECT_EQ(row[5].toString(), "202403");
    EXPECT_EQ(row[6].toInt(), 1);
    EXPECT_EQ(row[7].toLongLong(), department);
    EXPECT_EQ(row[8].toLongLong(), employee);

    // Once a settlement refers to the receipt, its approval can no longer be reversed, and the
    // refused attempt leaves it approved.
    EXPECT_EQ(refusal([&] { reverse(dh); }), "本数据存在应付冲款中使用，请删除应付后才能操作。");
    EXPECT_EQ(value("select bit_en from jxc_cg_rk_zhu where dh = ?", {dh}), 1);
}

// What a settlement leaves unpaid is the amount's difference at its four places: the
// binary numbers SQLite keeps leave no trace of their subtraction (1000.7 - 999.9 - 0.8 is
// not 0 in doubles).
TEST_P(CashSettlement, AFullySettledDocumentLeavesExactlyNothingUnpaid) {
    // In each case write-off and payment add up to the amount due, as 0.06 + 1269.5 = 1269.56.
    const struct {
        double due, writeOff, paid;
    } cases[] = {{100.3, 0.3, 100}, {1000.7, 0.8, 999.9}, {1269.56, 0.06, 1269.5}};
    for (const auto& c : cases) {
        const QString dh = owing(c.due);
        // Shows first that the amount due came through the division by 1.13 and the tax; otherwise
        // a remainder below could stem from the saved document.
        ASSERT_DOUBLE_EQ(value("select ys_je from jxc_cg_rk_zhu where dh = ?", {dh}), c.due);
        settle(args(dh, c.writeOff, c.paid));
        EXPECT_EQ(value("select ws_je from jxc_cg_rk_zhu where dh = ?", {dh}), 0) << c.due;
        EXPECT_EQ(value("select ss_je from jxc_cg_rk_zhu where dh = ?", {dh}), c.paid) << c.due;
    }
}

// Four are in stock: returning five is refused, and the same document cut to four then settles and
// empties the stock.
TEST_P(CashSettlement, AnIssuingKindSettlesOnlyWhatTheStockHolds) {
    posted({{tea, 4, 40}});
    const QString tooMuch = owing(50, kReturnKind);
    // Changes only the quantity, from the 10 that owing() saved to one more than the stock holds;
    // the amount of 50 stays.
    conn->exec("update jxc_cg_th_mx set h_sl = 5 where dh = ?", {tooMuch});
    const QString before = state() + " " + settlements();
    EXPECT_EQ(refusal([&] { settle(args(tooMuch, 0, 50), kReturnKind); }), "T01红茶库存不够。");
    EXPECT_EQ(state() + " " + settlements(), before);

    conn->exec("update jxc_cg_th_mx set h_sl = 4 where dh = ?", {tooMuch});
    settle(args(tooMuch, 0, 50), kReturnKind);
    EXPECT_EQ(value("select kc_sl from zl_hp where autoid = ?", {tea}), 0);
    EXPECT_DOUBLE_EQ(value("select ws_je from jxc_cg_th_zhu where dh = ?", {tooMuch}), 0);
    EXPECT_DOUBLE_EQ(value("select fk_je from jxc_cg_yy_mx where yw_dh = ? and bit_xk = 1", {tooMuch}), 50);
}

// Every refusal of the approval and of the settlement itself leaves documents, stock and
// settlements as they were, and draws no settlement number.
TEST_P(CashSettlement, RefusalsChangeNothing) {
    // One document for each state the approval looks at: open, approved already, without lines,
    // and closed. The closed one is marked directly, without running a period close.
    const QString open = owing(100);
    const QString approved = posted({{tea, 1, 5}});
    const QString empty = number();
    const QString closed = owing(100);
    conn->exec("update jxc_cg_rk_zhu set bit_jz = 1 where dh = ?", {closed});

    // Starts from arguments that the last settle() of this test shows to be accepted, so a refusal
    // can come only from the one value replaced.
    const auto with = [&](int at, const QVariant& v) {
        QVariantList a = args(open, 5, 95);
        a[at] = v;
        return a;
    };
    // The amounts isolate their rule: 6 + 95 = 101 is above the 100 due, while -5 + 100 = 95 is
    // not, so only the sign can refuse it. The approved receipt owes 5 * 1.13 = 5.65.
    const struct {
        const char* what;
        QVariantList args;
        QString refusal;
    } cases[] = {
        {"unknown number", args("CR0", 0, 100), "单据不存在。"},
        {"approved already", args(approved, 0, 5.65), "单据已审核。"},
        {"closed period", args(closed, 0, 100), "本数据已经结帐，如要操作请进行反结帐。"},
        {"no lines", args(empty, 0, 0), "单据没有货品，不能审核。"},
        {"paid and written off above the amount due", args(open, 6, 95), "付款金额95加抹零金额6超过了单据金额100。"},
        {"negative write-off", args(open, -5, 100), "付款金额和抹零金额不能为负数。"},
        {"amount that is no number", with(11, "9x5"), "“fk_je”的值“9x5”不是数字。"},
        {"a second point", with(10, "5.0.1"), "“zk_je”的值“5.0.1”不是数字。"},
        {"unknown account", with(8, 999), "找不到账户（编号“999”）"},
        {"unknown method", with(9, 999), "找不到结算方式（编号“999”）"},
        {"another partner", with(5, supplier + 1), QString("结算的往来单位不是单据“%1”的往来单位。").arg(open)},
        {"month of another date", with(2, "202402"), "结算帐月“202402”与结算日期“2024-03-12 16:20:00”不符。"},
    };
    // Taken once and compared after each case, so a change left by one refusal shows at that case.
    const QString before = state() + " " + settlements();
    for (const auto& c : cases) {
        EXPECT_EQ(refusal([&] { settle(c.args); }), c.refusal) << c.what;
        EXPECT_EQ(state() + " " + settlements(), before) << c.what;
    }
    // This is the first settlement to succeed, so its number must end in 0001; a refusal that had
    // drawn a number would have pushed it higher.
    settle(args(open, 5, 95));
    EXPECT_TRUE(conn->scalar("select dh from jxc_cg_yy_zhu").toString().endsWith("0001")) << "no number was used up";
}

// A refusal names the amount as the kind's cash dialog shows it: what the partner pays, or
// what is paid to the partner.
TEST_P(CashSettlement, ANegativeAmountIsRefusedByTheNameOfItsBox) {
    // No document X0 is saved, yet the sign is what gets refused: the amounts are checked before
    // the document is looked up.
    const struct {
        const char* kind;
        const char* box;
    } kinds[] = {
        {"jxc_cg_rk", "付款金额"}, {"jxc_cg_th", "收款金额"}, {"jxc_xs_ck", "收款金额"}, {"jxc_xs_th", "付款金额"}};
    for (const auto& k : kinds)
        EXPECT_EQ(refusal([&] { settle(args("X0", 0, -1), k.kind); }).toStdString(),
                  QString(k.box).append("和抹零金额不能为负数。").toStdString())
            << k.kind;
}

TL_ENGINES(CashSettlement);

}  // namespace tl::test
