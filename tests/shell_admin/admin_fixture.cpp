#include "admin_fixture.h"

#include "shell/contexts.h"
#include "shell/sign_in_context.h"

namespace tl::test {

void AdminWindowTest::SetUp() {
    AccountSetTest::SetUp();
    if (IsSkipped()) return;
    tl::shell::load_sign_in_context("admin");
    tl::shell::load_settings_context();
}

void AdminWindowTest::TearDown() {
    tl::shell::clear_sign_in_context();
    AccountSetTest::TearDown();
}

void AdminWindowTest::exec(const QString& sql, const QVariantList& params) { dm->adoc_main->exec(sql, params); }

QVariant AdminWindowTest::scalar(const QString& sql, const QVariantList& params) {
    return dm->adoc_main->scalar(sql, params);
}

void AdminWindowTest::trigger(QWidget* window, const char* action) {
    QAction* a = window->findChild<QAction*>(action);
    ASSERT_TRUE(a) << action;
    a->trigger();
}

}  // namespace tl::test
