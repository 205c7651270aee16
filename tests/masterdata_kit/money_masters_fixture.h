#pragma once
// An account set with admin signed in, as MasterDataTest gives it, and the masters every
// money document names: a bank account beside the seeded cash account, the transfer
// method, a department and an employee of 总部; and what the tests of money windows share.
#include "masterdata_kit/masterdata_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

class MoneyMastersTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The account set's connection settings, for clients of their own.
    tl::db::ConnectionSettings settings() const;

    // The window's control of that objectName (a failure when it has none).
    template <class T = QLineEdit>
    static T* control(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // What the status line of a document window says.
    static QString status(QWidget* w) { return control<QLabel>(w, "Panel_err")->text(); }

    qint64 cash = 0;    // "现金"
    qint64 bank = 0;    // "银行"
    qint64 method = 0;  // "转账"
    qint64 department = 0;
    qint64 employee = 0;  // "王明", of 总部
};

}  // namespace tl::test
