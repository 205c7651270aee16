// What the report windows' own boxes take and say: a pick list takes a pick only, a stored
// sum under no column of the rows is said in the error box, and the reset of the windows
// whose reset is 重置 says so.
#include "platform/ui/data_grid.h"
#include "reports_windows/report_fixture.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace tl::test {

class ReportBoxes : public ReportTest {};

namespace {

// Types `text` into `box` key by key, as a keyboard (or input method) sends it.
void type_into(QWidget* box, const QString& text) {
    QWidget* target = box->focusProxy() ? box->focusProxy() : box;
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

}  // namespace

// The size-colour purchase and sales reports' 报表类型 and the payables' and receivables'
// 业务 take a pick of their lists only: typed text leaves one of the items chosen. The
// size-colour stock report's 报表类型 takes text as before.
TEST_P(ReportBoxes, APickListTakesAPickOnly) {
    const struct {
        const char* window;
        const char* control;
        bool listOnly;
    } cases[] = {
        {"Tfrm_jxc_cc_cg_rep", "combox_rep", true},    {"Tfrm_jxc_cc_xs_rep", "combox_rep", true},
        {"Tfrm_jxc_cg_yyrep", "combox_yw_kind", true}, {"Tfrm_jxc_xs_ssrep", "combox_yw_kind", true},
        {"Tfrm_jxc_cc_kcsl_rep", "combox_rep", false},
    };
    const QString typed = QStringLiteral("明细表abc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        {
            ScriptedMessages opening;
            ASSERT_NE(open(c.window), nullptr);
        }
        auto* box = window->findChild<QComboBox*>(c.control);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isEditable(), !c.listOnly);
        const QString before = box->currentText();
        box->setFocus();
        type_into(box, typed);
        if (c.listOnly) {
            EXPECT_GE(box->findText(box->currentText()), 0) << box->currentText().toStdString();
            EXPECT_NE(box->currentText(), typed);
            if (QString(c.control) == "combox_rep") EXPECT_EQ(before, "明细表") << "it opens on the default type";
            else EXPECT_EQ(box->itemText(0), "") << "the empty pick comes first";
        } else {
            EXPECT_TRUE(box->currentText().endsWith(typed)) << box->currentText().toStdString();
        }
        window->close();
        window = nullptr;
    }
}

// A definition whose sum names a position past the rows' columns stops the sums with the
// error box naming it; the rows stay shown, and no sum stands under any column.
TEST_P(ReportBoxes, ASumUnderNoColumnOfTheRowsIsSaidAndTheRowsStay) {
    {
        ScriptedMessages opening;
        ASSERT_NE(open("Tfrm_jxc_xs_ckrep"), nullptr);
    }
    const int columns = window->grid()->columnCount();
    ASSERT_GT(columns, 0);
    exec("update jxc_xs_ckrep_set set sum8=? where rep='明细表'", {columns});
    ScriptedMessages script;
    trigger(window, "Action_select");
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts().first().contains(QString::number(columns))) << script.texts().first().toStdString();
    EXPECT_FALSE(shownLines().isEmpty());
    for (int i = 1; i < window->grid()->columnCount(); ++i)
        EXPECT_EQ(window->grid()->column(i).footer.kind, tl::ui::FooterKind::None) << i;
}

// The reports of one statement of their own (bank transfers, the journal, the profit
// summary, the purchase and sales registers) call their reset 重置, on Z.
TEST_P(ReportBoxes, TheOneStatementReportsResetWithReset) {
    for (const char* cls :
         {"Tfrm_a_bankrep", "Tfrm_a_rijirep", "Tfrm_a_lirunrep", "Tfrm_jxc_cg_zhu_rep", "Tfrm_jxc_xs_zhu_rep"}) {
        SCOPED_TRACE(cls);
        {
            ScriptedMessages opening;
            ASSERT_NE(open(cls), nullptr);
        }
        EXPECT_EQ(window->findChild<QAction*>("Action_chong")->text(), "重置[&Z]");
        window->close();
        window = nullptr;
    }
}

TL_ENGINES(ReportBoxes);

}  // namespace tl::test
