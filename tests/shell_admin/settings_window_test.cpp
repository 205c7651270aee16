/*
 * Opens the settings window on the single row of sys_set, changes boxes and the decimals field,
 * confirms with Action_ok and reads the table back. Three states are covered: a row that is there,
 * no row at all, and a decimals text that is no number. Each test sets up the row before it builds
 * the window, because the window shows what it finds there.
 */
#include "admin_fixture.h"
#include "platform/ui/messages.h"
#include "shell/admin/settings_window.h"
#include "shell/contexts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace tl::shell;

namespace tl::test {

class SettingsWindow : public AdminWindowTest {
protected:
    QCheckBox* box(QWidget* w, const char* field) {
        return w->findChild<QCheckBox*>(QStringLiteral("DBCheckBox_") + field);
    }
};

TEST_P(SettingsWindow, ShowsTheRowAndWritesItBackForTheNextStart) {
    // The two boxes start with opposite values and both are flipped below, so a box tied to the
    // wrong column would show up.
    exec("update sys_set set bit_2=1, bit_ls_jia=0, xiaoshu=2");
    tl::ui::MessageScript script;
    auto* w = new Tfrm_sys_set(nullptr);
    w->show();
    EXPECT_TRUE(box(w, "bit_2")->isChecked());
    EXPECT_FALSE(box(w, "bit_ls_jia")->isChecked());
    EXPECT_FALSE(box(w, "bit_autopz")->isVisible());
    box(w, "bit_2")->setChecked(false);
    box(w, "bit_ls_jia")->setChecked(true);
    w->findChild<QLineEdit*>("DBEdit_xiaoshu")->setText("7");  // out of range is stored as typed
    trigger(w, "Action_ok");
    EXPECT_EQ(script.texts(), QStringList{"设置成功！设置后请重新登录后生效"});
    EXPECT_EQ(scalar("select bit_2 from sys_set").toInt(), 0);
    EXPECT_EQ(scalar("select bit_ls_jia from sys_set").toInt(), 1);
    EXPECT_EQ(scalar("select xiaoshu from sys_set").toInt(), 7);
    EXPECT_TRUE(sys_bit_2);  // the running program keeps what it read at start
    w->close();
}

TEST_P(SettingsWindow, WithoutARowConfirmInsertsOne) {
    exec("delete from sys_set");
    tl::ui::MessageScript script;
    auto* w = new Tfrm_sys_set(nullptr);
    w->show();
    box(w, "bit_4")->setChecked(true);
    w->findChild<QLineEdit*>("DBEdit_xiaoshu")->setText("3");
    trigger(w, "Action_ok");
    // Both conditions stand in one count, so the values must have landed in the same new row.
    EXPECT_EQ(scalar("select count(*) from sys_set where bit_4=1 and xiaoshu=3").toInt(), 1);
    w->close();
}

// The box lets a lone sign through as the start of a number: 确定 refuses it, naming the box.
TEST_P(SettingsWindow, ConfirmRefusesADecimalsBoxHoldingNoNumberAndWritesNothing) {
    exec("update sys_set set bit_2=0, xiaoshu=2");
    tl::ui::MessageScript script;
    auto* w = new Tfrm_sys_set(nullptr);
    w->show();
    // A valid change made beside the bad one: bit_2 must stay 0 in the table, which shows that the
    // refusal holds back the whole row.
    box(w, "bit_2")->setChecked(true);
    auto* decimals = w->findChild<QLineEdit*>("DBEdit_xiaoshu");
    decimals->clear();
    // Typed key by key so that the box's input check applies; setText() would pass by a validator.
    QTest::keyClicks(decimals, "-");
    trigger(w, "Action_ok");
    EXPECT_EQ(script.texts(), QStringList{"“四舍五入保留小数位”的值“-”不是数字，请录入数字。"});
    EXPECT_EQ(scalar("select bit_2 from sys_set").toInt(), 0);
    EXPECT_EQ(scalar("select xiaoshu from sys_set").toString(), "2");
    script.clear();
    // The refused window keeps its contents, so the 3 joins the sign to make -3, and the box
    // ticked earlier is now written as well.
    QTest::keyClicks(decimals, "3");
    trigger(w, "Action_ok");
    EXPECT_EQ(script.texts(), QStringList{"设置成功！设置后请重新登录后生效"});
    EXPECT_EQ(scalar("select xiaoshu from sys_set").toInt(), -3);
    EXPECT_EQ(scalar("select bit_2 from sys_set").toInt(), 1);
    w->close();
}

TL_ENGINES(SettingsWindow);

}  // namespace tl::test
