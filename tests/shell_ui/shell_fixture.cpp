/*
 * This fixture builds and removes the surroundings of a shell test: files beside the program, the
 * configuration, the open catalog and a main window that is not yet shown. Tests then call
 * show_main_window, which fills in the operator before showing, and read results through the
 * account set's database.
 */
#include "shell_fixture.h"

#include "shell/main_window.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QDir>
#include <QFile>

namespace tl::test {

namespace {

void copy_installed(const QString& relative, const QString& to) {
    const QString from = QStringLiteral(TL_INSTALLED_DATA) + "/" + relative;
    // QFile::copy does not create folders, so the pic folder must be made before the first picture
    // is copied.
    QDir().mkpath(QFileInfo(to + "/" + relative).path());
    ASSERT_TRUE(QFile::copy(from, to + "/" + relative)) << from.toStdString();
}

}  // namespace

void ShellTest::SetUp() {
    AccountSetTest::SetUp();
    if (IsSkipped()) return;
    for (const char* f : {"readme.txt", "pic/load.jpg", "pic/daohang.jpg", "pic/about.jpg"})
        copy_installed(f, programDir.path());
    // The configuration is written before the catalog is opened, so that the catalog is looked for
    // on this test's server.
    write_config(server_text(), server.password);
    dm->open_config_catalog();
    tl::shell::frm_main = new tl::shell::Tfrm_main();
}

void ShellTest::TearDown() {
    // The window goes first, while the registry and sign-in context still exist. After a skipped
    // SetUp the pointer may be null, and deleting null does nothing.
    delete tl::shell::frm_main.data();
    tl::shell::clear_window_registry();
    tl::shell::clear_sign_in_context();
    AccountSetTest::TearDown();
}

void ShellTest::show_main_window(const QString& role) {
    tl::shell::cur_usercode = "admin";
    tl::shell::cur_username = "系统管理员";
    tl::shell::cur_role_jxc = role;
    // The show sequence reads the operator and role, so they must be set before this call.
    tl::shell::frm_main->show();
}

void ShellTest::exec(const QString& sql, const QVariantList& params) { dm->adoc_main->exec(sql, params); }

QVariant ShellTest::scalar(const QString& sql, const QVariantList& params) {
    return dm->adoc_main->scalar(sql, params);
}

int ShellTest::log_rows(const QString& text) {
    return scalar("select count(*) from csys_log where neirong=?", {text}).toInt();
}

}  // namespace tl::test
