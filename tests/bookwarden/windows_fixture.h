#pragma once
// The administration program's session over the test's server, for tests of its windows.
#include "bookwarden/backup_dialogs.h"
#include "bookwarden/bookwarden_dm.h"
#include "bookwarden_fixture.h"

namespace tl::test {

class BookwardenWindows : public BookwardenTest {
protected:
    void SetUp() override {
        BookwardenTest::SetUp();
        if (IsSkipped()) return;
        dm.catalog = std::make_unique<tl::bookwarden::AccountSetCatalog>(server);
        tl::bookwarden::DM = &dm;
        tl::bookwarden::show_backup_options = false;  // as the program starts
    }
    void TearDown() override {
        tl::bookwarden::DM = nullptr;
        BookwardenTest::TearDown();
    }
    QString server_text() const {
        return server.engine == Engine::Sqlite ? "sqlite:" + server.sqliteFolder
                                               : server.host + ":" + QString::number(server.port);
    }
    tl::bookwarden::TDM dm;
};

}  // namespace tl::test
