/*
 * Runs SQL on the account set's main connection and fires a window's actions by object name, for
 * the administration window tests.
 */
#include "admin_fixture.h"

#include <QAction>
#include <QWidget>

namespace tl::test {

void AdminWindowTest::exec(const QString& sql, const QVariantList& params) { dm->adoc_main->exec(sql, params); }

QVariant AdminWindowTest::scalar(const QString& sql, const QVariantList& params) {
    return dm->adoc_main->scalar(sql, params);
}

void AdminWindowTest::trigger(QWidget* window, const char* action) {
    QAction* a = window->findChild<QAction*>(action);
    // A missing action ends this helper only, not the calling test.
    ASSERT_TRUE(a) << action;
    a->trigger();
}

}  // namespace tl::test
