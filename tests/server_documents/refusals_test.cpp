/*
 * Provokes the refusals of the document procedures and compares both the exact words and the
 * stored state. The first test builds its documents up front, then runs a table of cases over
 * them; since a refused call changes nothing, the cases can share documents and one state()
 * snapshot. The other two look at how a value is judged: a double by its shown digits, and a
 * negative amount when a batch is received, the latter for several kinds found in the registry.
 */
#include "document_fixture.h"
#include "platform/db/named_call.h"
#include "server/documents/register_document_kind.h"

using tl::db::call;
using tl::server::documents::DocumentKind;

namespace tl::test {

using Refusals = DocumentTest;

// Every refusal of the procedures, each on a document made for it; a refused call changes
// nothing. Where a document meets several guards, the first in the windows' order wins.
TEST_P(Refusals, EachRefusalNamesItsReasonAndChangesNothing) {
    // These three put a guard on a document by writing its row directly, so one document can carry
    // exactly the guards a case needs, without running a period close or making a real voucher or
    // settlement.
    const auto close = [this](const QString& dh) { conn->exec("update jxc_cg_rk_zhu set bit_jz = 1 where dh = ?", {dh}); };
    const auto voucher = [this](const QString& dh) { conn->exec("insert into cpz_zhu (dh, yw_dh) values ('PZ1', ?)", {dh}); };
    const auto settle = [this](const QString& dh) { conn->exec("insert into jxc_cg_yy_mx (dh, yw_dh) values ('YY1', ?)", {dh}); };

    // Serves the cases that send a bad argument: unapproved, unclosed and with a line, it gives no
    // other reason to refuse.
    const QString open = number();
    save(open, {tea, 1, 5});
    const QString empty = number();
    const QString approved = posted({{tea, 2, 10}});
    const qint64 approvedLine = conn->scalar("select orderid from jxc_cg_rk_mx where dh = ?", {approved}).toLongLong();
    // The line has to be saved before the document is closed, as a closed document refuses it
    // afterwards.
    const QString closedOpen = number();
    save(closedOpen, {tea, 1, 5});
    close(closedOpen);
    // From here on, documents carry two guards each, to fix which one is reported: closed comes
    // before voucher, voucher before settlement, and settlement before a consumed batch.
    const QString closedVoucher = posted({{tea, 1, 5}});
    close(closedVoucher);
    voucher(closedVoucher);
    const QString voucherSettled = posted({{tea, 1, 5}});
    voucher(voucherSettled);
    settle(voucherSettled);
    const QString settledConsumed = posted({{service, 1, 5}});
    settle(settledConsumed);
    // Approving this return issues the same service the settled receipt brought in, which gives
    // that receipt its second guard.
    posted({{service, 1, 0}}, kReturnKind);
    const QString shortIssue = number(kReturnKind);
    // Only approved receipts bring stock, here 2 + 1 + 1 = 4 pieces of tea, so 100 is too many.
    // The save itself goes through; the shortage is refused at approval.
    save(shortIssue, {tea, 100, 0}, kReturnKind);
    // kept by S/N, its stock not accounted: the S/N number is all its issue is refused for
    conn->exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_xlh, bit_sell) values "
               "('X01', '秤', 1, 1, 1, 1, 1, 1)");
    const qint64 scale = conn->scalar("select autoid from zl_hp where h_code = 'X01'").toLongLong();
    const QString serialNotInStock = number(kReturnKind);
    save(serialNotInStock, {scale, 1, 0}, kReturnKind);
    // Attaches to the return line a serial number that no receipt here has brought in.
    conn->exec("insert into jxc_cg_th_xlh (dh, mxid, xlh, sl) select dh, autoid, 'SNX', 1 from jxc_cg_th_mx where dh = ?",
               {serialNotInStock});

    // Builds a valid save of the open document with one argument replaced, so only that value can
    // be refused. The returned function holds its own copy of the arguments, because it runs
    // later, when the local ones are gone. Sending "0.00005" as h_sl, for example, gives five
    // decimals where four are kept.
    const auto saveWith = [&](const QString& name, const QVariant& v) {
        const NamedValues args = save_args(open, {tea, 1, 5}).set(name, v);
        return [this, args] { args.call(*conn, "jxc_cg_rk_save"); };
    };
    const QString approvedText = "已审核单据,无法删除,请反审核后再删除！";
    const QString closedText = "本数据已经结帐，如要操作请进行反结帐。";

    const struct {
        const char* what;
        std::function<void()> work;
        QString refusal;
    } cases[] = {
        {"approve an unknown number", [&] { approve("CR0"); }, "单据不存在。"},
        {"approve twice", [&] { approve(approved); }, "单据已审核。"},
        {"approve in a closed period", [&] { approve(closedOpen); }, closedText},
        {"approve as an unknown operator",
         [&] {
             call(*conn, "jxc_cg_rk_zhu_en", {open, 999, "2024-03-10 10:00:00", 0});
         },
         "找不到操作员（编号“999”）"},
        {"approve as an unknown operator in a closed period",
         [&] {
             // Both the operator and the period are wrong here, and the operator is reported
             // first.
             call(*conn, "jxc_cg_rk_zhu_en", {closedOpen, 999, "2024-03-10 10:00:00", 0});
         },
         "找不到操作员（编号“999”）"},
        {"approve without lines", [&] { approve(empty); }, "单据没有货品，不能审核。"},
        {"issue more than the stock", [&] { approve(shortIssue, kReturnKind); }, "T01红茶库存不够。"},
        {"return an S/N number not in stock", [&] { approve(serialNotInStock, kReturnKind); },
         "S/N库存数量不足或s/n不对:【" + serialNotInStock + "->X01】"},
        {"reverse what is not approved", [&] { reverse(open); }, "单据未审核，不能反审核。"},
        {"reverse: closed before voucher", [&] { reverse(closedVoucher); }, closedText},
        {"reverse: voucher before settlement", [&] { reverse(voucherSettled); },
         "本数据已生成凭证，请删除凭证后才能操作。"},
        {"reverse: settlement before consumed batch", [&] { reverse(settledConsumed); },
         "本数据存在应付冲款中使用，请删除应付后才能操作。"},
        {"save on an approved document",
         [&] {
             // A save on an approved document is refused in the same words as a deletion.
             save(approved, {tea, 1, 5});
         },
         approvedText},
        {"save in a closed period",
         [&] {
             save(closedOpen, {tea, 1, 5});
         },
         closedText},
        {"save on an unknown number",
         [&] {
             save("CR0", {tea, 1, 5});
         },
         "单据不存在。"},
        {"save unknown goods",
         [&] {
             save(open, {999, 1, 5});
         },
         "找不到货品（编号“999”）"},
        {"save a quantity that is no number", saveWith("h_sl", "x"), "“h_sl”的值“x”不是数字。"},
        {"save a date that is none", saveWith("rq", "2024-13-45"), "“rq”的值“2024-13-45”不是日期时间。"},
        {"save a quantity nan", saveWith("h_sl", "nan"), "“h_sl”的值“nan”不是数字。"},
        {"save an amount inf", saveWith("h_je", "inf"), "“h_je”的值“inf”不是数字。"},
        {"save a price 1e308", saveWith("h_dj", 1e308),
         "“h_dj”的值“1e+308”超出了可保存的范围（绝对值须小于1000000000000）。"},
        {"save a memo of 4000 characters", saveWith("h_memo", QString(4000, u'备')),
         "“h_memo”的内容有4000个字符，最多只能有200个字符。"},
        {"save a memo holding U+0000", saveWith("h_memo", QString("备") + QChar(0) + "注"),
         "文本中含有空字符（U+0000），不能保存，请删除该字符后再试。"},
        {"save a quantity finer than it is kept", saveWith("h_sl", "0.00005"),
         "“h_sl”的值“0.00005”有5位小数，最多只能有4位。"},
        {"save a date before 1900", saveWith("rq", "1899-12-31"),
         "“rq”的值“1899-12-31 00:00:00”不在1900-01-01至2099-12-31之间。"},
        {"number a document dated after 2099",
         [&] {
             // One day past the last date allowed; drawing a number checks the date as saving a
             // line does.
             call(*conn, "jxc_cg_rk_zhu_dh", {supplier, "2100-01-01 00:00:00", 1, 0, "CR"});
         },
         "“rq”的值“2100-01-01 00:00:00”不在1900-01-01至2099-12-31之间。"},
        {"delete a line of an approved document",
         [&] {
             // Uses the key of a line that exists, so the approval is the reason for the refusal.
             call(*conn, "jxc_cg_rk_mx_del", {approved, QString::number(approvedLine)});
         },
         approvedText},
        {"delete an approved document", [&] { call(*conn, "jxc_cg_rk_zhu_del", {approved}); }, approvedText},
        {"delete in a closed period", [&] { call(*conn, "jxc_cg_rk_zhu_del", {closedOpen}); }, closedText},
        {"number for an unknown supplier",
         [&] {
             call(*conn, "jxc_cg_rk_zhu_dh", {999, "2024-03-10 09:30:00", 1, 0, "CR"});
         },
         "找不到供应商（编号“999”）"},
        {"number with another kind's prefix",
         [&] {
             call(*conn, "jxc_cg_rk_zhu_dh", {supplier, "2024-03-10 09:30:00", 1, 0, "XS"});
         },
         "单号前缀“XS”不是采购入库的前缀“CR”。"},
        {"number for an unknown supplier with another kind's prefix",
         [&] {
             // With both arguments wrong, the supplier is reported before the prefix.
             call(*conn, "jxc_cg_rk_zhu_dh", {999, "2024-03-10 09:30:00", 1, 0, "XS"});
         },
         "找不到供应商（编号“999”）"},
    };
    // Taken once, after every document is made. If a case did change something, the later cases
    // would fail as well, so the first one reported is the one to look at.
    const QString before = state();
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(c.work), c.refusal) << c.what;
        EXPECT_EQ(state(), before) << c.what;
    }
}

// A quantity sent as the window's double is judged on the digits it shows: 12.3 and
// 0.1 + 0.2 are no finer than their column, and are stored as shown.
TEST_P(Refusals, ATypedDoubleIsJudgedOnTheDigitsItShows) {
    const QString dh = number();
    // In binary 0.1 + 0.2 is 0.30000000000000004, which would be refused as too fine if all its
    // digits counted; it is judged and stored as 0.3.
    save_args(dh, {tea, 1, 5}).set({{"h_sl", 0.1 + 0.2}, {"jy_h_sl", 12.3}}).call(*conn, "jxc_cg_rk_save");
    // SQLite gives the number back as short text, the other engine with the four places of its
    // column.
    EXPECT_EQ(conn->scalar("select h_sl || '/' || jy_h_sl from jxc_cg_rk_mx where dh = ?", {dh}).toString(),
              GetParam() == Engine::Sqlite ? "0.3/12.3" : "0.3000/12.3000");
}

// A line received as a batch at its own cost (h_je / h_sl) brings no negative amount, in
// any kind that receives so: the batch would put goods into stock worth less than nothing.
TEST_P(Refusals, ANegativeAmountIsNotReceivedAsABatchAtItsOwnCost) {
    for (const char* key : {"jxc_qtru", "jxc_scrk", "jxc_cg_rk"}) {
        const DocumentKind* kind = nullptr;
        for (const DocumentKind* k : tl::server::documents::registered_document_kinds())
            if (k->key == QLatin1String(key)) kind = k;
        // Has to stop the test, since the pointer is dereferenced next.
        ASSERT_NE(kind, nullptr) << key;
        const QString dh = numberOf(*kind);
        // Saving accepts the negative line: 2 pieces for -50, a cost of -25 each. Only approval,
        // which would make the batch, refuses it.
        kindLine(*kind, dh,
                 {{"h_sl", 2}, {"jy_h_sl", 2}, {"h_dj", -25}, {"jy_h_dj", -25}, {"h_je", -50}, {"ht_je", -50}})
            .call(*conn, kind->procedure("_save"));
        // Taken anew for each kind, because the documents of the kinds before it stay in the
        // database.
        const QString before = state();
        tl::db::NamedArgs approval{{"dh", dh}, {"uid", 0}, {"time", "2024-03-10 10:00:00"}};
        // Not every kind's approval has this argument, so it is added only where the descriptor
        // declares it.
        if (kind->approvalTakesFlag) approval.pairs.append({"flag", 0});
        EXPECT_EQ(refusal([&] { call(*conn, kind->procedure("_zhu_en"), approval); }),
                  "第1行货品“T01红茶”的金额为负数，不能审核。")
            << key;
        EXPECT_EQ(state(), before) << key;
    }
}

TL_ENGINES(Refusals);

}  // namespace tl::test
