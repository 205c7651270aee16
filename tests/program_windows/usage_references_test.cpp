// A master row is in use while any table of the account set names it, so a delete never
// leaves a document pointing at nothing (lists that join it would lose the document).
// The schema is walked: every column that looks like it names a row of another table
// must be one the usage check counts, or one this test knows to name no master row.
#include "client/register_client.h"
#include "server/references.h"
#include "server/table_names.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/signed_in.h"

#include <QRegularExpression>
#include <QSet>

using tl::server::Reference;

class UsageReferences : public tl::test::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        if (IsSkipped()) return;
        tl::client::register_client();
    }
    void TearDown() override {
        tl::shell::clear_window_registry();
        SignedInTest::TearDown();
    }
    tl::db::Connection& c() { return *tl::shell::DM->adoc_main; }
};

TEST_P(UsageReferences, EveryColumnThatNamesAnotherTablesRowCountsAsItsUse) {
    // Column names ending in "id" (or "id_" and a suffix) that name no row a window deletes:
    // a row's own key, its document's lines and sources, a tree's parent, a bit list's
    // value, a group's members (which go with the group) and the chart of accounts (czl_km,
    // which no window deletes from).
    static const QSet<QString> kNoDeletableMaster = {
        "autoid", "mxid",    "orderid", "orderid1", "id",       "pid",       "segid",     "bitid",   "zuid",
        "kmid",   "kmid_yf", "kmid_ru", "kmid_chu", "kmid_cun", "kmid_tiao", "kmid_zeng", "kmid_zk",
    };
    // Columns that go with their own master row, repeat what a counted column says or stay
    // 0: a goods item's units, attributes and search grams go with it; a stock batch's
    // partner is the one the document that made it names; other income and other funds
    // name no customer.
    static const QSet<QString> kNotAUse = {"zl_hp.hid",     "zl_hp_hj.hid",   "zl_hp_hk.hid",  "zl_hp_gram.hid",
                                           "jxc_kucun.kid", "a_qtsr_zhu.kid", "a_qtkx_zhu.kid"};
    static const QRegularExpression looksLikeKey(QStringLiteral("id(_[a-z]+)?$"));
    QSet<QString> counted;
    for (const Reference& r : tl::server::references_in(c())) counted << (r.table + '.' + r.column).toLower();
    QStringList unknown;
    for (const tl::server::TableColumn& tc : tl::server::table_columns(c())) {
        const QString column = tc.column.toLower();
        if (!looksLikeKey.match(column).hasMatch() || kNoDeletableMaster.contains(column)) continue;
        const QString name = (tc.table + '.' + tc.column).toLower();
        if (!counted.contains(name) && !kNotAUse.contains(name)) unknown << name;
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(' ').toStdString();
}

TEST_P(UsageReferences, MoneyAndMemberDocumentsKeepTheirOutletAndOperator) {
    const struct {
        const char* document;
        const char* insert;  // binds the outlet and the operator
    } cases[] = {
        {"prepayment",
         "insert into jxc_cg_yf_zhu (dh, rq, wid, uid, kid, zhid, fsid) values ('YF1', '2026-01-05', ?, ?, 1, 1, 1)"},
        {"exchange plan", "insert into h_huan_set_zhu (dh, rq, wid, uid) values ('HS1', '2026-01-05', ?, ?)"},
        {"top-up", "insert into h_chong (dh, rq, kid, wid, uid) values ('HC1', '2026-01-05', 1, ?, ?)"},
    };
    int n = 0;
    for (const auto& k : cases) {
        const QString code = QStringLiteral("9%1").arg(++n);
        c().exec("insert into csys_wd (code, name, pid) values (?, ?, 1)", {code, "测试网点" + code});
        const qint64 outlet = c().scalar("select autoid from csys_wd where code=?", {code}).toLongLong();
        c().exec("insert into csys_user (usercode, username, password, wid, roleid) values (?, ?, '', 1, 1)",
                 {"u" + code, code});
        const qint64 maker = c().scalar("select autoid from csys_user where usercode=?", {"u" + code}).toLongLong();
        EXPECT_FALSE(tl::server::row_in_use(c(), "csys_wd", outlet)) << k.document;
        EXPECT_FALSE(tl::server::row_in_use(c(), "csys_user", maker)) << k.document;
        c().exec(k.insert, {outlet, maker});
        EXPECT_TRUE(tl::server::row_in_use(c(), "csys_wd", outlet)) << k.document;
        EXPECT_TRUE(tl::server::row_in_use(c(), "csys_user", maker)) << k.document;
    }
}

TL_ENGINES(UsageReferences);
