#pragma once
// An account set with admin signed in, the member module and windows registered, the
// installation's settings files beside the program, and one member: card "VIP001" of
// customer "张三" (mobile 13800001111), born on `birthday`.
#include "masterdata_kit/masterdata_fixture.h"

#include <QDate>
#include <QLineEdit>

namespace tl::db {
class Connection;
}

namespace tl::test {

class MembersTest : public MasterDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static tl::db::Connection& conn();
    // Opens the registered window as its menu item does.
    static QWidget* open(const char* windowClass);
    template <class T = QLineEdit>
    static T* control(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Writes the settings file's base query (section sql) beside the program.
    static void writeBaseQuery(const QString& fileName, const QString& sql);

    // A saved top-up of the member through the procedures, not approved; its number.
    QString topUp(double fen, double je, qint64 zhid);
    void call(const char* procedure, const QString& dh);
    // The member's points and stored value, and an account's journal balance.
    double points();
    double storedValue();
    double balance(qint64 zhid);

    QDate birthday = QDate::currentDate().addYears(-30).addDays(3);
    qint64 member = 0;
    qint64 cash = 0;
};

}  // namespace tl::test
