// The cash dialogs worked by keys alone: each box Enter reaches has its text selected, so what
// is typed there replaces what it proposed, and the change follows at once.
#include "doccash/cash_dialog.h"
#include "platform/ui/action_bar.h"
#include "program_windows/operator_input.h"
#include "program_windows/window_walk.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace tl::test {
namespace {

class CashKeys : public HostedDocumentsTest {};

// Where the keys are: the box that has them, its text all selected.
void expect_keys_in(const QLineEdit* box) {
    EXPECT_EQ(QApplication::focusWidget(), box) << "the keys are in " << control_name(QApplication::focusWidget());
    EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString()) << box->objectName().toStdString();
}

// A saved document of 20 (two at 10) settled by keys: Enter from 付款金额 to 整单抹零 to 实付,
// where 200 typed reads 200 and leaves a change of 180.
TEST_P(CashKeys, TheBoxEnterReachesTakesWhatIsTypedInPlaceOfItsText) {
    for (const char* cls : {"Tfrm_jxc_cg_rk_zhu", "Tfrm_jxc_cg_th_zhu", "Tfrm_jxc_xs_ck_zhu", "Tfrm_jxc_xs_th_zhu"}) {
        SCOPED_TRACE(cls);
        openWindow(cls);
        choose("combox_kid", "P01-华东");
        choose("combox_ckid", "一号仓");
        addLine("A001", 2, 10);
        setLine("hk_name", scalar("select min(name) from zl_hk").toString());
        ASSERT_EQ(save().toStdString(), "保存成功");
        const QString cash = w->kind().toolbar.cash.action;
        with_modal<tl::doccash::CashDialog>(
            [&] { w->actions()->run(cash); },
            [](tl::doccash::CashDialog& d) {
                d.activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([&d] {
                    const QWidget* at = QApplication::focusWidget();
                    return at && at->window() == &d;
                })) << "the dialog never took the keys";
                settle();
                auto* paid = d.findChild<QLineEdit*>("Edit_fk_je");
                auto* writeOff = d.findChild<QLineEdit*>("Edit_zk_je");
                auto* handedOver = d.findChild<QLineEdit*>("Edit_shifukuan");
                expect_keys_in(paid);
                EXPECT_EQ(paid->text().toStdString(), "20");
                press_key(Qt::Key_Return);
                expect_keys_in(writeOff);
                press_key(Qt::Key_Return);
                expect_keys_in(handedOver);
                EXPECT_EQ(handedOver->text().toStdString(), "0");
                type_keys("200");
                EXPECT_EQ(handedOver->text().toStdString(), "200");
                EXPECT_EQ(d.findChild<QLineEdit*>("Edit_zhaoling")->text().toStdString(), "180");
            });
        closeWindow();
    }
}

}  // namespace

TL_ENGINES(CashKeys);

}  // namespace tl::test
