#pragma once
// The money documents' masters (MoneyMastersTest) with the modules the money windows read
// (the prepayment lists keep their rows in the purchasing and sales modules), a supplier
// and a customer.
#include "masterdata_kit/money_masters_fixture.h"
#include "shell/sign_in_context.h"

#include <QDate>

namespace tl::test {

// When the procedure tests date their documents.
inline const QString kTime = QStringLiteral("2026-03-10 09:30:00");

class MoneyTest : public MoneyMastersTest {
protected:
    void SetUp() override;

    // Calls a procedure on the account set by parameter name; its refusal raises.
    QVariant callNamed(const QString& procedure, std::initializer_list<std::pair<QString, QVariant>> args);

    // The account's balance at the end of `day` as the account balances read it from the
    // journal (every day when none is given); 0 for an account without movements.
    double balance(const QString& account, const QDate& day = QDate(2999, 12, 31));

    qint64 supplier = 0;  // "G01-东方纸业"
    qint64 customer = 0;  // "K01-华南商行"
};

}  // namespace tl::test
