#include "masterdata_kit/masterdata_fixture.h"

#include "masterdata/dm_zl.h"
#include "platform/db/connection.h"
#include "shell/dm.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace tl::test {

void MasterDataTest::SetUp() {
    SignedInTest::SetUp();
    if (IsSkipped()) return;
    new tl::masterdata::TDM_ZL(tl::shell::DM);
}

void MasterDataTest::TearDown() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::processEvents();
    delete tl::masterdata::DM_ZL;
    SignedInTest::TearDown();
}

void MasterDataTest::exec(const QString& sql, const QVariantList& params) {
    tl::shell::DM->adoc_main->exec(sql, params);
}

QVariant MasterDataTest::scalar(const QString& sql, const QVariantList& params) {
    return tl::shell::DM->adoc_main->scalar(sql, params);
}

void MasterDataTest::addStock(const QString& table, const QVariantMap& values) {
    static int row = 0;
    ++row;
    QVariantMap all{{"hid", 1}, {"ckid", 1}, {"hkid", 1}, {"doc_kind", "test"}, {"dh", "T" + QString::number(row)}};
    if (table == "jxc_kucun") {
        all.insert({{"picino", "T" + QString::number(row)}, {"h_sl", 1}, {"orderid", row}});
    } else {
        all.insert({{"sl", 1}, {"mxid", row}});
        if (table == "jxc_kucun_xlh") all.insert("xlh", "SN" + QString::number(row));
        else all.insert({{"colorid", 1}, {"chimaid", 1}});
    }
    all.insert(values);
    insertRow(table, all);
}

void MasterDataTest::insertRow(const QString& table, const QVariantMap& values) {
    const QStringList marks(values.size(), QStringLiteral("?"));
    exec("insert into " + table + " (" + values.keys().join(',') + ") values (" + marks.join(',') + ")", values.values());
}

void MasterDataTest::trigger(QWidget* window, const char* action) {
    auto* a = window->findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
}

void MasterDataTest::click(QWidget* window, const char* button) {
    auto* b = window->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

}  // namespace tl::test
