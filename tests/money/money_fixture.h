#pragma once
// An account set with admin signed in and the modules the money windows read (the
// prepayment lists keep their rows in the purchasing and sales modules), a supplier, a
// customer and a bank account beside the seeded cash account.
#include "masterdata_kit/masterdata_fixture.h"
#include "shell/sign_in_context.h"

namespace tl::test {

class MoneyTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The account set's connection settings, for clients of their own.
    tl::db::ConnectionSettings settings() const;
    // Calls a procedure on the account set by parameter name; its refusal raises.
    QVariant callNamed(const QString& procedure, std::initializer_list<std::pair<QString, QVariant>> args);

    qint64 supplier = 0;  // "G01-东方纸业"
    qint64 customer = 0;  // "K01-华南商行"
    qint64 cash = 0;      // "现金"
    qint64 bank = 0;      // "银行"
    qint64 method = 0;    // "转账"
};

}  // namespace tl::test
