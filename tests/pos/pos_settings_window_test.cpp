// The POS settings window driven offscreen over set/pos_set.ini: first use, the refusal
// of a choice that names no row, the eighteen keys in order with the keys the window
// does not show kept, and a file whose id key is empty.
#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"
#include "pos/pos_fixture.h"
#include "shell/window_openers.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QFile>

namespace tl::test {
namespace {

class PosSettingsWindowTest : public PosTest {
protected:
    void SetUp() override {
        PosTest::SetUp();
        if (IsSkipped()) return;
        QFile::remove(path());
        exec("insert into zl_qy_kehu (K_code, K_name, qyid, wid) values ('K01', '华南商行', 2, 1)");
        exec("insert into zl_ck (name, wid) values ('门店仓', 1)");
    }
    static QString path() { return tl::os::beside_program("set/pos_set.ini"); }
    QWidget* open() { return tl::shell::open_registered_window("Tfrm_pos_set", nullptr); }
    // The five defaults chosen as the lists offer them.
    static void choose(QWidget* w) {
        for (const char* box :
             {"combox_pos_kid", "combox_pos_ckid", "combox_pos_hkid", "combox_pos_bmid", "combox_pos_sellid"})
            control<QComboBox>(w, box)->setCurrentIndex(0);
    }
};

TEST_P(PosSettingsWindowTest, FirstUseShowsThePortsAndRefusesAMissingCustomer) {
    ScriptedMessages script;
    QWidget* w = open();
    EXPECT_EQ(control<QComboBox>(w, "combox_pos_print")->currentText(), "com1");
    EXPECT_EQ(control<QComboBox>(w, "combox_pos_money")->currentText(), "com2");
    EXPECT_EQ(control<QComboBox>(w, "combox_pos_kexian")->currentText(), "com3");
    choose(w);
    control<QComboBox>(w, "combox_pos_kid")->setCurrentText("");
    trigger(w, "Action_ok");
    EXPECT_EQ(script.texts(), QStringList{"客户选择不对,请重新选择。"});
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_P(PosSettingsWindowTest, SavingWritesTheEighteenKeysInOrderAndKeepsTheHiddenOnes) {
    {
        tl::ui::IniFile other(path());
        other.writeString("pos", "pos_money_canshu", "27,112,48,55,250");
        other.writeString("pos", "pos_kexian_canshu", "ESC Q A");
        other.writeString("pos", "pos_zk", "95");
    }
    ScriptedMessages script;
    QWidget* w = open();
    choose(w);
    control<QComboBox>(w, "combox_pos_print")->setCurrentText("LPT1");
    control(w, "Edit_jihao")->setText("01");
    control<QComboBox>(w, "combox_auto_h_pihao")->setCurrentText("是");
    trigger(w, "Action_ok");
    EXPECT_EQ(script.texts(), QStringList{"设置成功。"});

    const tl::ui::IniFile file(path());
    EXPECT_EQ(file.keys("pos"), (QStringList{"pos_zk", "pos_print", "pos_money", "pos_kexian", "pos_jihao", "pos_guizu",
                                             "pos_kid", "pos_ckid", "pos_hkid", "pos_bmid", "pos_sellid",
                                             "pos_money_canshu", "pos_kexian_canshu", "pos_k_name", "pos_ck_name",
                                             "pos_hk_name", "pos_bm_name", "pos_sell_name", "auto_h_pihao"}));
    EXPECT_EQ(file.readString("pos", "pos_money_canshu"), "27,112,48,55,250");
    EXPECT_EQ(file.readString("pos", "pos_kexian_canshu"), "ESC Q A");
    EXPECT_EQ(file.readString("pos", "pos_print"), "LPT1");
    EXPECT_EQ(file.readString("pos", "pos_sellid").toLongLong(), employee);
    EXPECT_EQ(file.readString("pos", "pos_sell_name"), "王明");
    EXPECT_EQ(file.readString("pos", "pos_k_name"), "K01-华南商行");

    // Shown again, the window reads back what it wrote; saved again, the file stays as it is.
    QFile before(path());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray written = before.readAll();
    w->close();
    w = open();
    EXPECT_EQ(control<QComboBox>(w, "combox_pos_sellid")->currentText(), "王明");
    EXPECT_EQ(control(w, "edit_pos_money_canshu")->text(), "27,112,48,55,250");
    trigger(w, "Action_ok");
    QFile after(path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), written);
}

// An id key left empty is named in a message; the other boxes still show their rows.
TEST_P(PosSettingsWindowTest, AnEmptyIdKeyIsNamedNotRun) {
    {
        tl::ui::IniFile file(path());
        for (const char* key : {"pos_kid", "pos_ckid", "pos_hkid", "pos_bmid"}) file.writeString("pos", key, "");
        file.writeString("pos", "pos_sellid", QString::number(employee));
    }
    ScriptedMessages script;
    QWidget* w = open();
    EXPECT_EQ(
        script.texts(),
        QStringList{
            "设置文件中本机默认客户、本机默认出库仓库、本机默认货品属性、本机默认部门未设置，请重新选择后保存。"});
    EXPECT_EQ(control<QComboBox>(w, "combox_pos_sellid")->currentText(), "王明");
    EXPECT_EQ(control<QComboBox>(w, "combox_pos_kid")->currentText(), "");
}

TL_ENGINES(PosSettingsWindowTest);

}  // namespace
}  // namespace tl::test
