// The commission report's profit is each delivery line's amount less what the ledger
// issued it at, a line drawing on batches of two costs included, in every type: the
// day's lines, the day's sums per employee and the sums over every delivery ever.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "reports_windows/report_fixture.h"
#include "support/message_script_guard.h"

#include <gtest/gtest.h>

namespace tl::test {

class CommissionCost : public ReportTest {
protected:
    // An issue row of the ledger for the line of `dh` selling `goods`.
    void issue(const char* dh, const char* goods, double quantity, double unitCost) {
        exec(
            "insert into jxc_kucun_xh (picino, hid, ckid, hkid, sl, h_dj, doc_kind, dh, orderid, doc_rq, yw_kind, "
            "zhaiyao, wid, uid, bmid, sellid, h_memo, h_pihao, h_yxrq) "
            "select 'P1', M.hid, M.ckid, M.hkid, ?, ?, 'jxc_xs_ck', M.dh, M.orderid, ZH.rq, '销售出库', '', ZH.wid, "
            "ZH.uid, M.bmid, M.sellid, '', '', ZH.rq from jxc_xs_ck_mx M join jxc_xs_ck_zhu ZH on ZH.dh = M.dh "
            "where M.dh = ? and M.hid = (select autoid from zl_hp where h_code = ?)",
            {quantity, unitCost, dh, goods});
    }
    // "employee profit" of each row shown, sorted.
    QStringList profits() const {
        const tl::db::Dataset* rows = window->grid()->dataset();
        QStringList lines;
        for (int r = 0; r < rows->recordCount(); ++r)
            lines << rows->value(r, "y_name").toString() + ' ' + QString::number(rows->value(r, "lr_je").toDouble());
        lines.sort();
        return lines;
    }
};

TEST_P(CommissionCost, TheProfitIsTheAmountLessWhatTheLedgerIssuedTheLineAt) {
    issue("XC0001", "A1", 1, 3);  // 2 pieces for 20, from two batches: 3 + 4
    issue("XC0001", "A1", 1, 4);
    issue("XC0001", "B1", 1, 12);  // 30
    issue("XC0004", "A1", 1, 5);   // yesterday's 10
    // 南区店's XC0003 (70) has no issue row: the whole amount
    const struct {
        const char* type;
        QStringList profits;
    } types[] = {
        {"工资明细表", {"李四 13", "李四 70", "赵六 18", "赵六 50"}},
        {"工资汇总表", {"李四 83", "赵六 68"}},
        {"工资累计表", {"李四 88", "赵六 68"}},
    };
    ScriptedMessages script;
    ASSERT_NE(open("Tfrm_gz_rep"), nullptr);
    for (const auto& t : types) {
        set("combox_rep", t.type);
        trigger(window, "Action_select");
        EXPECT_EQ(profits(), t.profits) << t.type;
    }
}

TL_ENGINES(CommissionCost);

}  // namespace tl::test
