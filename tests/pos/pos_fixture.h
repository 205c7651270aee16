#pragma once
// An account set with admin signed in, the POS module and windows registered, a second
// outlet "分店" below 总部 and one "外地" beside it, a bank account beside the seeded cash
// account and an employee of 总部.
#include "masterdata_kit/masterdata_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

class PosTest : public MasterDataTest {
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
    static QString status(QWidget* w) { return control<QLabel>(w, "Panel_err")->text(); }

    qint64 branch = 0;  // "分店", below 总部
    qint64 remote = 0;  // "外地", not below 总部
    qint64 cash = 0;    // "现金"
    qint64 bank = 0;    // "银行"
    qint64 method = 0;  // "转账"
    qint64 department = 0;
    qint64 employee = 0;  // "王明"
};

}  // namespace tl::test
