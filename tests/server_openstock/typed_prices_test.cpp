/*
 * Runs a table of saves through one loop, giving each a number with one decimal place too many and
 * then the same number cut to the column's places. Each TypedSave holds a closure that builds a
 * complete argument set around the single value under test, so a refusal can only concern that
 * value. Saves that need a document fetch its number inside the closure. The entries run in order
 * against the same database, so what one leaves behind is visible to the next.
 */
#include "opening_stock_fixture.h"

#include "support/named_values.h"

namespace tl::test {
namespace {

// A price or amount the operator typed: one place finer than its column keeps is refused
// naming the parameter, and nothing is stored; the same number at the column's places saves.
class TypedPrices : public OpeningStockTest {
protected:
    // The table name is spliced into the text because it cannot be a bound parameter. An empty
    // table gives a null minimum, which becomes 0.
    qint64 first(const char* table) { return conn->scalar(QString("select min(autoid) from %1").arg(table)).toLongLong(); }
    // Adds the rq, wid and uid values shared by the numbering calls and returns the output dh,
    // which the caller hands to the save that follows.
    QString numbered(const char* procedure, NamedValues args) {
        return args.set({{"rq", "2024-03-10 09:00:00"}, {"wid", 1}, {"uid", 0}})
            .call(*conn, procedure)
            .output("dh")
            .toString();
    }
};

// One save: its procedure and parameter, the column's places, the query of what it stored
// and the save of a value (a new document numbered first where the save takes one).
struct TypedSave {
    const char* procedure;
    const char* parameter;
    int places;
    // Must select no row until a value has been accepted; the conditions on dh and je in some
    // queries keep other rows out of that check.
    const char* stored;
    std::function<void(const QVariant&)> save;
};

TEST_P(TypedPrices, FinerThanTheColumnIsRefusedAndAtItsPlacesSaved) {
    const auto opening = [this](const char* parameter) {
        // Copies the parameter pointer, because the returned closure is called long after the call
        // to opening has ended.
        return [this, parameter](const QVariant& value) {
            QVariantList args = save_args({}, {tea, 4, 2.5});
            // Finds the argument's position by name in the registered parameter list, which relies
            // on save_args using the same order.
            const auto& params = tl::db::ProcRegistry::instance().find("jxc_kucun_csh_save")->params;
            for (int i = 0; i < params.size(); ++i)
                if (params[i].name == QLatin1String(parameter)) args[i] = value;
            tl::db::call(*conn, "jxc_kucun_csh_save", args);
        };
    };
    conn->exec("insert into zl_qy_kehu (K_code, K_name, qyid, wid) values ('K01', '会员甲', 2, 1)");
    // The account is the lowest key and the bank the highest key after the insert, so a_bank_save
    // gets two different accounts.
    const qint64 member = first("zl_qy_kehu"), account = first("zl_zhanghu");
    conn->exec("insert into zl_zhanghu (name, wid, kind, bit_en, bit_mrxk) values ('银行', 1, '银行类', 1, 0)");
    const qint64 bank = conn->scalar("select max(autoid) from zl_zhanghu").toLongLong();
    const TypedSave saves[] = {
        {"jxc_kucun_csh_save", "h_dj", 6, "select h_dj from jxc_kucun_csh", opening("h_dj")},
        {"jxc_kucun_csh_save", "jy_h_dj", 6, "select jy_h_dj from jxc_kucun_csh", opening("jy_h_dj")},
        {"jxc_kucun_csh_save", "h_je", 4, "select h_je from jxc_kucun_csh", opening("h_je")},
        {"h_huan_set_save", "h_dj", 6, "select h_dj from h_huan_set_mx where dh <> 'HS-TEST'",
         [&](const QVariant& price) {
             // The number is fetched on every call, so the refused and the accepted save each work
             // on a document of their own.
             NamedValues{{"dh", numbered("h_huan_set_zhu_dh", {{"my_head", "HS"}})},
                         {"name", "会员节"}, {"rq", "2024-03-10 09:00:00"}, {"begrq", "2024-03-10 00:00:00"},
                         {"endrq", "2024-03-31 23:59:59"}, {"zhaiyao", ""}, {"bmid", department},
                         {"sellid", employee}, {"hid", tea}, {"hkid", attribute}, {"h_dj", price},
                         {"h_sl", 1}, {"fen", 0}, {"bit_yx", 1}, {"h_memo", ""}}
                 .call(*conn, "h_huan_set_save");
         }},
        {"pos_jk_save", "je", 4, "select je from pos_jk_mx",
         [&](const QVariant& je) {
             NamedValues{{"dh", numbered("pos_jk_zhu_dh", {{"jwid", 1}, {"my_head", "PJ"}})},
                         {"zhid", account}, {"fsid", first("zl_fangshi")}, {"je", je}, {"bmid", department},
                         {"sellid", employee}, {"memo", ""}, {"jwid", 1}, {"zhaiyao", ""}, {"yw_kind", "POS交款"}}
                 .call(*conn, "pos_jk_save");
         }},
        {"h_chong_save", "je", 4, "select je from h_chong where je <> 0",
         [&](const QVariant& je) {
             NamedValues{{"dh", numbered("h_chong_dh", {{"kid", member}, {"my_head", "HC"}})},
                         {"rq", "2024-03-10 09:00:00"}, {"kid", member}, {"fen", 0}, {"je", je}, {"wid", 1},
                         {"uid", 0}, {"memo", ""}, {"zhid", account}}
                 .call(*conn, "h_chong_save");
         }},
        {"a_bank_save", "je", 4, "select je from a_bank_zhu where je <> 0",
         [&](const QVariant& je) {
             NamedValues{{"dh", numbered("a_bank_zhu_dh", {{"my_head", "BK"}})},
                         {"rq", "2024-03-10 09:00:00"}, {"fp_no", ""}, {"zhaiyao", ""}, {"je", je},
                         {"zhid_r", account}, {"zhid_c", bank}, {"bmid", department}, {"sellid", employee}}
                 .call(*conn, "a_bank_save");
         }},
    };
    for (const TypedSave& s : saves) {
        SCOPED_TRACE(std::string(s.procedure) + " " + s.parameter);
        // For 6 places this gives 1.000003 and the finer 1.0000035; for 4 places, 1.0003 and
        // 1.00035. They stay strings, so no binary rounding alters the digits before the procedure
        // counts them.
        const QString atPlaces = "1." + QString(s.places - 1, u'0') + "3";
        const QString finer = atPlaces + "5";
        // For h_dj the expected text names 1.0000035 with 7 places against a limit of 6.
        EXPECT_EQ(refusal([&] { s.save(finer); }),
                  QString("“%1”的值“%2”有%3位小数，最多只能有%4位。").arg(s.parameter, finer).arg(s.places + 1).arg(s.places));
        // Has to run before the accepted save, which makes the same query return a row.
        EXPECT_TRUE(conn->select(s.stored).rows.isEmpty()) << "the refused save stored nothing";
        EXPECT_EQ(refusal([&] { s.save(atPlaces); }), "");
        // The last kept digit is 3, not 0, so a column that dropped it would fail this comparison.
        EXPECT_EQ(value(s.stored), atPlaces.toDouble());
        // the opening rows are one per goods item and warehouse: the next one needs this one gone
        if (QLatin1String(s.procedure) == QLatin1String("jxc_kucun_csh_save"))
            delete_opening(conn->scalar("select autoid from jxc_kucun_csh").toLongLong());
    }
}

TL_ENGINES(TypedPrices);

}  // namespace
}  // namespace tl::test
