#pragma once
// An account set with an operator signed in, as the client has it once its main
// window has shown.
#include "support/account_set.h"

namespace tl::test {

// An AccountSetTest signed in (sign_in) as `signedInAs`: admin, unless a fixture's constructor names another.
class SignedInTest : public AccountSetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString signedInAs = "admin";
};

// Loads the operator's sign-in context as the sign-in dialog does, then the settings as the main window does.
void sign_in(const QString& usercode);

// Signs in through the dialog (needs config.ini and DM's catalog, as ShellTest has them); true when accepted.
bool sign_in_as(const QString& usercode, const QString& password, const QString& account_set = "测试帐套");

}  // namespace tl::test
