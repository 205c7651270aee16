#pragma once
// The four tree lists over an account set with admin signed in: rows are put in by code
// (the parent found by the code's first part), windows opened as the main menu opens them.
#include "masterdata_kit/masterdata_fixture.h"
#include "shell_tree/tree_window_driver.h"

namespace tl::test {

class MasterTreeTest : public MasterDataTest {
protected:
    void SetUp() override;

    // Inserts the node `code` below the row of its parent code.
    void add(const QString& table, const QString& code, const QString& name, int enabled = 1);
    // Opens the registered window class ("Tfrm_zl_h_kind") as the main menu does.
    tl::shell::TreeListWindow& open(const QString& windowClass);
    QString stored(const QString& sql, const QVariantList& params = {}) { return scalar(sql, params).toString(); }
};

}  // namespace tl::test
