/*
 * Signs an operator in for a test, either by loading the shell's global context directly or by
 * driving the sign-in dialog. The fixture does the former after the account set is ready and
 * clears the context before the set is torn down. Its SQL helpers all run on DM's main connection,
 * so they work only between those two points.
 */
#include "support/signed_in.h"

#include "platform/ui/mdi_host.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/sign_in.h"
#include "shell/sign_in_context.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace tl::test {

void SignedInTest::SetUp() {
    AccountSetTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the sign-in
    // would run without an account set.
    if (IsSkipped()) return;
    sign_in(signedInAs);
}

void close_left_windows() {
    // Grid windows of type MdiChildWindow go through closeUnasked, so no question about unsaved
    // input comes up; other top-level widgets get a plain close.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<tl::ui::MdiChildWindow*>(w)) window->closeUnasked();
        else w->close();
    }
}

void SignedInTest::TearDown() {
    tl::shell::clear_sign_in_context();
    AccountSetTest::TearDown();
}

void SignedInTest::exec(const QString& sql, const QVariantList& params) { tl::shell::DM->adoc_main->exec(sql, params); }

QVariant SignedInTest::scalar(const QString& sql, const QVariantList& params) {
    return tl::shell::DM->adoc_main->scalar(sql, params);
}

// QVariantMap returns keys and values in the same sorted order, so each mark meets its column: {b:
// 2, a: 1} becomes "(a,b) values (?,?)" with 1, 2.
void SignedInTest::insertRow(const QString& table, const QVariantMap& values) {
    const QStringList marks(values.size(), QStringLiteral("?"));
    exec("insert into " + table + " (" + values.keys().join(',') + ") values (" + marks.join(',') + ")",
         values.values());
}

QVariantMap SignedInTest::goodsLineKeys(const QString& goods, const QString& store, const QString& employee) {
    return {{"hid", scalar("select autoid from zl_hp where h_code=?", {goods})},
            {"jy_hjid", scalar("select autoid from zl_h_jldw where name='个'")},
            {"hkid", scalar("select autoid from zl_hk where name='无'")},
            {"ckid", scalar("select autoid from zl_ck where name=?", {store})},
            {"bmid", scalar("select autoid from zl_bumen where name='综合部'")},
            {"sellid", scalar("select autoid from zl_yg where Y_name=?", {employee})}};
}

// The operator's context is loaded before the settings and warehouses. An unknown code is recorded
// as a test failure but does not stop the loading, and an empty cur_uid becomes "0".
void sign_in(const QString& usercode) {
    tl::shell::load_sign_in_context(usercode);
    if (tl::shell::cur_usercode != usercode) ADD_FAILURE() << "no operator " << usercode.toStdString();
    if (tl::shell::cur_uid.isEmpty()) tl::shell::cur_uid = "0";
    tl::shell::load_settings_context();
    tl::shell::load_default_attributes_and_warehouses();
}

// The dialog is shown without exec(), so nothing blocks and the OK action is called directly. A
// QDialog's result starts as Rejected, so a sign-in that never accepts the dialog returns false.
bool sign_in_as(const QString& usercode, const QString& password, const QString& account_set) {
    tl::shell::Tfrm_denglu dialog;
    dialog.show();
    dialog.findChild<QComboBox*>("combox_dbname")->setEditText(account_set);
    dialog.findChild<QLineEdit*>("Edit_usercode")->setText(usercode);
    dialog.findChild<QLineEdit*>("Edit_password")->setText(password);
    dialog.Action_okExecute();
    return dialog.result() == QDialog::Accepted;
}

}  // namespace tl::test
