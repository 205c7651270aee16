/*
 * Fills account tables with synthetic money documents by building insert-select statements over a
 * numbered series, so the engine makes the rows and none pass through the client. Two helpers
 * write headers and their lines, which meet only through the document number both derive from `i`.
 * Column lists and value expressions are pasted in as SQL text, so they must agree in order and
 * number. Each fill runs in one transaction.
 */
#include "money_journal_fill.h"

#include "bench_account_sets.h"

namespace db = tl::db;

namespace bench {

namespace {

// Both the modulus that spreads documents over accounts and, less one, the number of accounts
// inserted.
constexpr int kAccounts = 10;

// Approved headers of `table`, `count` of them numbered <prefix>i, with the columns and
// the values (over i) given after the common ones.
void headers(db::Connection& c, const char* table, const char* prefix, int count, const QString& moment,
             const QString& columns, const QString& values) {
    c.exec(QStringLiteral("insert into %1 (dh, rq, wid, uid, bit_en, %2) select '%3' || cast(i as varchar(10)), %4, 1, "
                          "1, 1, %5 from %6")
               .arg(QLatin1String(table), columns, QLatin1String(prefix), moment, values, series(c.engine(), count)));
}

// Two lines of each header <prefix>i.
void lines(db::Connection& c, const char* table, const char* prefix, int count, const QString& columns,
           const QString& values) {
    // Integer division pairs the lines: i = 3 and i = 4 both give 2, so both join header
    // <prefix>2.
    c.exec(QStringLiteral("insert into %1 (dh, %2) select '%3' || cast((i + 1) / 2 as varchar(10)), %4 from %5")
               .arg(QLatin1String(table), columns, QLatin1String(prefix), values, series(c.engine(), count * 2)));
}

// One of the journal's accounts, over the series' `i`.
QString account_of_i() { return QStringLiteral("(select min(autoid) from zl_zhanghu) + i % %1").arg(kAccounts); }

}  // namespace

// With 1000 days, i = 1001 falls on day 1 at second 1001, 00:16:41. `of` is pasted in without
// parentheses, so a sum must bring its own.
QString moment_of_i(db::Engine engine, const QString& firstDay, int days, const QString& of) {
    if (engine == db::Engine::Postgres)
        return QStringLiteral("timestamp '%1' + (%3 % %2) * interval '1 day' + (%3 % 86400) * interval '1 second'")
            .arg(firstDay)
            .arg(days)
            .arg(of);
    // SQLite binds || tighter than %, so each remainder needs its parentheses.
    return QStringLiteral("datetime('%1', '+' || (%3 % %2) || ' days', '+' || (%3 % 86400) || ' seconds')")
        .arg(firstDay)
        .arg(days)
        .arg(of);
}

void fill_money_journal(db::Connection& c, int movements, const QString& firstDay, int days) {
    db::Transaction t(c);
    // Goes first: the account expressions below add 0 to 9 to the smallest autoid, so those ten
    // ids must exist without gaps.
    c.exec("insert into zl_zhanghu (name, wid, kind) select '账户' || cast(i as varchar(10)), 1, '银行存款类' from " +
           series(c.engine(), kAccounts - 1));
    c.exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', '华南商行', 2)");
    const QString moment = moment_of_i(c.engine(), firstDay, days);
    const QString account = account_of_i();
    // The next account round the ring, never the paying one: i = 9 pays from offset 9 into offset
    // 0.
    const QString other = QStringLiteral("(select min(autoid) from zl_zhanghu) + (i + 1) % %1").arg(kAccounts);
    const QString kid = QStringLiteral("(select min(autoid) from zl_qy_kehu where K_code = 'K01')");
    // Rounds down: 100,000 movements give a share of 5,000, while 39 give 1 and so only 20
    // movements.
    const int share = movements / 20;
    headers(c, "a_bank_zhu", "BK", share * 4, moment, "je, zhid_c, zhid_r", "1 + i % 97, " + account + ", " + other);
    headers(c, "a_qtsr_zhu", "QT", share * 2, moment, "zhid, fsid", account + ", 1");
    // Takes the header count, not the line count: share * 2 headers get share * 4 lines.
    lines(c, "a_qtsr_mx", "QT", share * 2, "kindid, je", "1, 1 + i % 89");
    headers(c, "a_fykz_zhu", "FY", share * 2, moment, "zhid, fsid", account + ", 1");
    lines(c, "a_fykz_mx", "FY", share * 2, "kindid, je", "2, 1 + i % 83");
    headers(c, "jxc_xs_ss_zhu", "SS", share, moment, "kid, zhid, fsid", kid + ", " + account + ", 1");
    lines(c, "jxc_xs_ss_mx", "SS", share, "yw_dh, fk_je", "'XC' || cast(i as varchar(10)), 1 + i % 79");
    headers(c, "jxc_cg_yf_zhu", "CY", share, moment, "kid, je, zhid, fsid", "1, 1 + i % 71, " + account + ", 1");
    headers(c, "jxc_xs_ys_zhu", "XS", share, moment, "kid, je, zhid, fsid",
            kid + ", 1 + i % 67, " + account + ", 1");
    t.commit();
}

void fill_other_funds(db::Connection& c, int movements, const QString& firstDay, int days) {
    db::Transaction t(c);
    // Two lines each, so an odd count loses one: 7 movements make 3 documents and 6 lines.
    const int documents = movements / 2;
    headers(c, "a_qtkx_zhu", "QK", documents, moment_of_i(c.engine(), firstDay, days), "zhid, fsid",
            account_of_i() + ", 1");
    lines(c, "a_qtkx_mx", "QK", documents, "kindid, je", "(select min(autoid) from zl_qtkx), 1 + i % 73");
    t.commit();
}

}  // namespace bench
