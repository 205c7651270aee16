#pragma once
// An account set with an operator signed in, as the client has it once its main
// window has shown.
#include "support/account_set.h"

#include <QVariant>

namespace tl::test {

// An AccountSetTest signed in (sign_in) as `signedInAs`: admin, unless a fixture's constructor names another.
class SignedInTest : public AccountSetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Statements on the signed-in set, as the program's own connection runs them.
    void exec(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // One row of `table` with the named column values.
    void insertRow(const QString& table, const QVariantMap& values);
    // The keys a goods line names: its goods by code, its store and employee by name, in
    // the demo set's unit 个, attribute 无 and department 综合部.
    QVariantMap goodsLineKeys(const QString& goods, const QString& store, const QString& employee);

    QString signedInAs = "admin";
};

// Loads the operator's sign-in context as the sign-in dialog does, then the settings as the main window does.
void sign_in(const QString& usercode);

// Signs in through the dialog (needs config.ini and DM's catalog, as ShellTest has them); true when accepted.
bool sign_in_as(const QString& usercode, const QString& password, const QString& account_set = "测试帐套");

// Closes every window a test left open, dropping what was typed into them unasked.
void close_left_windows();

}  // namespace tl::test
