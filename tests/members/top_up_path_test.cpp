// A top-up along the operator's path: the member found and the amounts typed from the
// keyboard, saved and approved, then listed, printed and exported with the figures typed;
// and 保存新增, which starts the next top-up only once this one is stored.
#include "members/members_fixture.h"
#include "members/top_up_dialog.h"
#include "platform/ui/data_grid.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"
#include "support/shipped_files.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace tl::test {
namespace {

using tl::members::Tfrm_h_chong_mx;

class TopUpPath : public MembersTest {
protected:
    // The entry opened by the list's 增加, active, the member found by its card and taken
    // with Enter; `steps` run while it is shown.
    void withNewTopUp(QWidget* list, const std::function<void(Tfrm_h_chong_mx&)>& steps) {
        with_modal<Tfrm_h_chong_mx>([&] { trigger(list, "Action_add"); }, [&](Tfrm_h_chong_mx& entry) {
            entry.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
            takeMember(entry);
            steps(entry);
        });
    }
    static void takeMember(Tfrm_h_chong_mx& entry) {
        control(&entry, "Edit_lr")->setFocus();
        control(&entry, "Edit_lr")->clear();
        QTest::keyClicks(control(&entry, "Edit_lr"), "VIP");
        QTest::keyClick(control(&entry, "Edit_lr"), Qt::Key_Return);
        QTest::keyClick(entry.findChild<tl::ui::DataGrid*>("dbgrid_tishi"), Qt::Key_Return);
    }
    // Types `text` over what the focused box holds and presses Enter.
    static void typeAndEnter(const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    static QString shown(Tfrm_h_chong_mx& entry, const char* box) { return control(&entry, box)->text(); }
};

TEST_P(TopUpPath, TypedApprovedListedPrintedAndExported) {
    tl::shell::register_report_functions();
    copy_beside_program("rep/h会员充值.frf");
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    ScriptedMessages script;
    withNewTopUp(list, [&](Tfrm_h_chong_mx& entry) {
        control<QComboBox>(&entry, "combox_zhid")->setCurrentText("现金");
        typeAndEnter("12.5");   // 充积分
        typeAndEnter("100");    // 充金额, on to the date
        enter();                // in the date: saves
        entry.findChild<QPushButton*>("btn_en")->click();
    });
    EXPECT_EQ(script.texts(), (QStringList{"保存成功！", "审核成功！"}));
    EXPECT_EQ(points(), 12.5);
    EXPECT_EQ(storedValue(), 100);
    EXPECT_EQ(balance(cash), 100);

    const QString printed = tl::report::test::printed_text(list->windowTitle(), [&] { trigger(list, "Action_print"); });
    for (const QString& error : tl::report::test::kErrorTexts)
        EXPECT_FALSE(printed.contains(error)) << printed.toStdString();
    for (const QString& figure : {QStringLiteral("VIP001"), QStringLiteral("12.50"), QStringLiteral("100.00"),
                                  QStringLiteral("现金"), tl::shell::cur_username})
        EXPECT_TRUE(printed.contains(figure)) << figure.toStdString() << "\n" << printed.toStdString();
    const tl::xlsx::test::Sheet sheet = tl::xlsx::test::exported_first_sheet([&] { trigger(list, "Action_excel"); });
    EXPECT_EQ(sheet.cells.value("C2"), "VIP001");
    EXPECT_EQ(sheet.cells.value("F1"), "积分");
    EXPECT_EQ(sheet.cells.value("F2").toDouble(), 12.5);
    EXPECT_EQ(sheet.cells.value("G2").toDouble(), 100);
}

// 保存新增 clears the member and the number for the next top-up once this one is stored;
// on an approved top-up it stores nothing, says why and leaves the top-up shown.
TEST_P(TopUpPath, SaveAndNewClearsTheMemberOnlyOnceTheTopUpIsStored) {
    QWidget* list = open("Tfrm_h_chong");
    ASSERT_NE(list, nullptr);
    ScriptedMessages script;
    withNewTopUp(list, [&](Tfrm_h_chong_mx& entry) {
        control(&entry, "Edit_fen")->setText("5");
        entry.findChild<QPushButton*>("Button1")->click();
        EXPECT_EQ(shown(entry, "Edit_dh"), "");
        EXPECT_EQ(shown(entry, "Edit_h_code"), "");
        EXPECT_EQ(shown(entry, "Edit_fen"), "5") << "the amounts stay for the next one";

        takeMember(entry);
        entry.findChild<QPushButton*>("btn_save")->click();
        entry.findChild<QPushButton*>("btn_en")->click();
        const QString approved = shown(entry, "Edit_dh");
        entry.findChild<QPushButton*>("Button1")->click();
        EXPECT_EQ(shown(entry, "Edit_dh"), approved);
        EXPECT_EQ(shown(entry, "Edit_h_code"), "VIP001");
    });
    EXPECT_EQ(script.texts(), (QStringList{"保存成功！", "保存成功！", "审核成功！", "本数据已经审核，如要操作请进行反审核。"}));
    EXPECT_EQ(scalar("select count(*) from h_chong").toInt(), 2);
}

TL_ENGINES(TopUpPath);

}  // namespace
}  // namespace tl::test
