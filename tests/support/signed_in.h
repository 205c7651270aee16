#pragma once
// An account set with an operator signed in, as the client has it once its main
// window has shown.
#include "support/account_set.h"

namespace tl::test {

// An AccountSetTest signed in as `signedInAs` (admin unless a fixture's constructor
// names another operator) through sign_in below.
class SignedInTest : public AccountSetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString signedInAs = "admin";
};

// Loads the sign-in context of operator `usercode` as the sign-in dialog does, then the
// settings and defaults as the main window does when it first shows.
void sign_in(const QString& usercode);

// Signs in through the sign-in dialog (config.ini written and DM's catalog open, as
// ShellTest has them); true when the dialog accepted.
bool sign_in_as(const QString& usercode, const QString& password, const QString& account_set = "测试帐套");

}  // namespace tl::test
