// The opening stock's worked-out figures, exact at their columns: the amount quantity ×
// price and the base quantity from the digits typed, on PostgreSQL whatever a double would
// make of them; on SQLite that result or a refusal naming the box typed.
#include "opening_stock_fixture.h"

#include "masterdata/openings/opening_stock_entry.h"
#include "masterdata/openings/opening_stock_list.h"
#include "platform/db/decimal_digits.h"
#include "shell/dm.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QLineEdit>

using tl::masterdata::Tfrm_csh_kucun_mx;

namespace tl::test {

TEST_P(OpeningStockWindows, AmountsAreExactAtTheirColumns) {
    const bool everyDigit = GetParam() == tl::db::Engine::Postgres;
    const struct {
        const char* quantity;
        const char* price;
        const char* amount;  // shown and stored
        bool digitsOnly;     // refused where a column keeps a double's digits only
    } cases[] = {
        {"12345678901234.5678", "1", "12345678901234.5678", true},
        {"12345678901234.5678", "6", "74074073407407.4068", true},
        {"99999999999999.9999", "1", "99999999999999.9999", true},
        {"12345678901234.5678", "0.0001", "1234567890.1235", true},
        {"0.0001", "12.3456", "0.0012", false},
        {"0.0001", "0.000001", "0", false},
    };
    ScriptedMessages script;
    auto* list = openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " × " + c.price);
        exec("delete from jxc_kucun_csh");
        exec("delete from jxc_kucun");
        exec("update zl_hp set kc_sl = 0, kc_je = 0, kc_dj = 0");  // the goods' totals, which the rows left
        inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
            edit(entry, "Edit_lr")->setText("T01");
            entry->Action_zl_hp_tishiExecute();
            entry->Action_zl_hp_fillExecute();
            combo(entry, "combox_ckid")->setCurrentText("主仓");
            combo(entry, "combox_hkid")->setCurrentText("无");
            combo(entry, "combox_jy_hjid")->setCurrentText("个");
            edit(entry, "Edit_jy_h_sl")->setText(c.quantity);
            edit(entry, "Edit_jy_h_dj")->setText(c.price);
            click(entry, "BitBtn1");
            if (c.digitsOnly && !everyDigit) {
                EXPECT_FALSE(entry->line_saved);
                EXPECT_TRUE(errorText(entry).startsWith(QStringLiteral("“交易数量"))) << errorText(entry).toStdString();
                return;
            }
            EXPECT_TRUE(entry->line_saved) << errorText(entry).toStdString();
            EXPECT_EQ(edit(entry, "Edit_h_je")->text(), c.amount);
            EXPECT_EQ(edit(entry, "Edit_h_sl")->text(), c.quantity);
        });
        if (c.digitsOnly && !everyDigit) {
            EXPECT_EQ(scalar("select count(*) from jxc_kucun_csh").toInt(), 0);
            continue;
        }
        const tl::db::ResultSet row = tl::shell::DM->adoc_main->select(
            "select cast(h_sl as varchar(40)), cast(h_je as varchar(40)) from jxc_kucun_csh");
        ASSERT_EQ(row.rows.size(), 1);
        EXPECT_EQ(tl::db::DecimalDigits::read(row.rows[0][0].toString())->text(), c.quantity);
        EXPECT_EQ(tl::db::DecimalDigits::read(row.rows[0][1].toString())->text(), c.amount);
    }
}

}  // namespace tl::test
