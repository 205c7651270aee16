#pragma once
// A fresh account set (schema and seed rows, copied from the template that
// account_set_template.h makes) on the test's engine, listed in the test's own catalog,
// with DM created and connected to it, and a program folder of its own.
#include "support/engines.h"

#include "shell/dm.h"

namespace tl::test {

class AccountSetTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The server's settings as config.ini would give them ("sqlite:<folder>" or host:port).
    QString server_text() const;
    // Writes config.ini in the program folder for this engine.
    void write_config(const QString& server, const QString& password) const;

    QTemporaryDir programDir;
    tl::db::ConnectionSettings server;
    QString dbName;
    QString catalogName;
    tl::shell::TDM* dm = nullptr;
};

// Gives an empty database what builds before the script record gave an account set:
// the first three schema and seed scripts as they landed (an account set of that time).
void apply_baseline_account_set_schema(tl::db::Connection& c);

// Runs the client's start-up on config.ini in the program folder and checks that it
// connects, without a message, to `db_name` as the catalog's only account set, signed-in
// operator admin included.
void expect_client_opens(const QString& db_name);

}  // namespace tl::test
