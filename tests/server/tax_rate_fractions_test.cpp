// A set made by an earlier build gets its tax rates as fractions when it opens: 0.13 for
// the 13 % rates that an integer division had made 0, and a percentage still written as
// one divided without losing its decimals.
#include "server/account_sets.h"

#include "support/engines.h"

using namespace tl::server;

namespace {

class TaxRateFractions : public tl::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        apply_account_set_schema(*conn);
    }
    // Takes the set back to before the scripts named (as file names without folder).
    void forget(const QStringList& scripts) {
        for (const QString& script : scripts)
            conn->exec("delete from sys_schema_script where script in (?, ?)", {"schema/" + script, "seed/" + script});
    }
    std::string rates() {
        QStringList out;
        for (const QVariantList& row : conn->select("select t_name, t_lv from zl_tv order by t_name").rows)
            out << row[0].toString() + '=' + QString::number(row[1].toDouble());
        return out.join(", ").toStdString();
    }
};

TEST_P(TaxRateFractions, AnEarlierSetGetsItsRatesAsFractions) {
    const QString fixed = QStringLiteral("242_masterdata_tax_rate_fraction_decimal.sql");
    const QString divided = QStringLiteral("72_masterdata_tax_rate_fraction.sql");
    const struct {
        const char* state;
        QStringList lacking;
        double seededRate;
    } cases[] = {
        {"the 13 % rates made 0 on SQLite", {fixed}, 0},
        {"rates still percentages", {divided, fixed}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        conn->exec("delete from zl_tv where t_name = '增值税17%'");
        conn->exec("update zl_tv set t_lv = ? where t_name in ('增值税13%', '销项增值税13%')", {c.seededRate});
        conn->exec("insert into zl_tv (t_name, t_lv, bit_ru, wid) values ('增值税17%', ?, 1, 1)",
                   {c.seededRate == 0 ? 0.17 : 17});
        forget(c.lacking);
        apply_account_set_schema(*conn);
        EXPECT_EQ(rates(), "增值税13%=0.13, 增值税17%=0.17, 无税=0, 销项增值税13%=0.13, 销项无税=0");
    }
}

TL_ENGINES(TaxRateFractions);

}  // namespace
