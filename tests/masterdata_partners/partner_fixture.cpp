/*
 * Writes supplier and customer rows straight into the test database and opens the program's own
 * windows on them. A class goes in before its partners, because addPartner stores the autoid that
 * addClass returns. The list helpers read and move the dataset behind the window's grid, so a test
 * checks and picks from the rows the list currently holds.
 */
#include "partner_fixture.h"

#include "masterdata/register_masterdata.h"
#include "platform/db/dataset.h"
#include "shell/window_openers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tl::test {

void PartnerTest::SetUp() {
    MasterDataTest::SetUp();
    // A skip in the base SetUp ends that call alone, so this one must stop by itself before
    // registering windows.
    if (IsSkipped()) return;
    tl::masterdata::register_partner_windows();
    QDir(programDir.path()).mkpath("set");
}

qint64 PartnerTest::addClass(const QString& code, const QString& name, int bitGys, const QString& parentCode) {
    // A parent code that matches no class yields null, and coalesce then stores pid 0. The pid
    // refers to the parent's id, not to its autoid.
    exec("insert into zl_qy (pid, code, name, bit_gys) values (coalesce((select id from zl_qy where code=?), 0), ?, ?, ?)",
         {parentCode, code, name, bitGys});
    return scalar("select autoid from zl_qy where code=?", {code}).toLongLong();
}

qint64 PartnerTest::addPartner(const PartnerKind& kind, const QString& code, const QString& name, qint64 classId) {
    exec("insert into " + kind.table + " (K_code, K_name, qyid, wid) values (?, ?, ?, 1)", {code, name, classId});
    return scalar("select autoid from " + kind.table + " where K_code=?", {code}).toLongLong();
}

PartnerTest::PartnerListWindow* PartnerTest::openList(const PartnerKind& kind) {
    const QString windowClass = "T" + kind.listName();
    return static_cast<PartnerListWindow*>(tl::shell::open_registered_window(windowClass, nullptr));
}

PartnerTest::PartnerEditorWindow* PartnerTest::openEditor(const PartnerKind& kind, qint64 autoid) {
    PartnerEditorWindow* editor = kind.showEditor(nullptr);
    editor->showRecord(autoid);
    return editor;
}

QStringList PartnerTest::listedCodes(const PartnerListWindow* list) {
    QStringList codes;
    const tl::db::Dataset& rows = *list->grid()->dataset();
    for (int row = 0; row < rows.recordCount(); ++row) codes << rows.value(row, "K_code").toString();
    // Sorted, so expectations do not depend on the list's row order.
    codes.sort();
    return codes;
}

void PartnerTest::pick(PartnerListWindow* list, qint64 autoid) {
    // A failed ASSERT leaves this helper alone; the calling test runs on.
    ASSERT_TRUE(list->grid()->dataset()->locate("autoid", autoid));
}

void PartnerTest::setText(QWidget* window, const char* name, const QString& text) {
    if (auto* box = control(window, name)) box->setText(text);
}

void PartnerTest::setChoice(QWidget* window, const char* name, const QString& text) {
    if (auto* box = control<QComboBox>(window, name)) box->setEditText(text);
}

}  // namespace tl::test
