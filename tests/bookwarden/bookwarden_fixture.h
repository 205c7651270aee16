#pragma once
// A server with a catalog of the test's own and a program folder of its own, on the
// test's engine; every database a test makes with `new_set` is dropped at the end.
#include "bookwarden/account_set_catalog.h"
#include "support/engines.h"

namespace tl::test {

// What a restore must bring back: the schema record, then per table its row count and
// the sum of each numeric column (six decimals, so that the engines' number forms
// compare).
QMap<QString, QStringList> set_figures(tl::db::Connection& c);

class BookwardenTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh account set listed as `zt_name` (a copy of the test template), made current.
    QString new_set(const QString& zt_name, bool current = true);
    // A database name no other test uses, at most 20 characters.
    QString fresh_db_name();
    // Whether the catalog lists the database.
    bool listed(const QString& db);
    // Drops the database at the end of the test, if it exists then.
    void drop_later(const QString& db) { made_ << db; }
    tl::db::ConnectionSettings on(const QString& db) const { return catalog->onDatabase(db); }

    QTemporaryDir programDir;
    tl::db::ConnectionSettings server;
    QString catalogName;
    std::unique_ptr<tl::bookwarden::AccountSetCatalog> catalog;

private:
    QStringList made_;
};

// A fresh current account set `db`, and `path` for its backup in the program folder.
class CurrentSetTest : public BookwardenTest {
protected:
    void SetUp() override;

    QString db;
    QString path;
};

}  // namespace tl::test
