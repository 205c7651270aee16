#pragma once
// An account set with admin signed in and the modules the money windows read (the
// prepayment lists keep their rows in the purchasing and sales modules), a supplier, a
// customer, a bank account beside the seeded cash account and an employee.
#include "masterdata_kit/masterdata_fixture.h"
#include "shell/sign_in_context.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

// When the procedure tests date their documents.
inline const QString kTime = QStringLiteral("2026-03-10 09:30:00");

class MoneyTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The account set's connection settings, for clients of their own.
    tl::db::ConnectionSettings settings() const;
    // Calls a procedure on the account set by parameter name; its refusal raises.
    QVariant callNamed(const QString& procedure, std::initializer_list<std::pair<QString, QVariant>> args);

    // The window's control of that objectName (a failure when it has none).
    template <class T = QLineEdit>
    static T* control(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // What the status line of a document window says.
    static QString status(QWidget* w) { return control<QLabel>(w, "Panel_err")->text(); }

    // The account's balance at the end of `day` as the account balances read it from the
    // journal (every day when none is given); 0 for an account without movements.
    double balance(const QString& account, const QDate& day = QDate(2999, 12, 31));

    qint64 supplier = 0;  // "G01-东方纸业"
    qint64 customer = 0;  // "K01-华南商行"
    qint64 cash = 0;      // "现金"
    qint64 bank = 0;      // "银行"
    qint64 method = 0;    // "转账"
    qint64 department = 0;
    qint64 employee = 0;  // "王明", of the signed-in outlet
};

}  // namespace tl::test
