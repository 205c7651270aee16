#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "serials/serial_documents_fixture.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tl::test {

using tl::serials::SerialDialog;

// The S/N dialogs over the delivery window's fixture.
class SerialDialogs : public SerialDocumentsTest {
protected:
    // 审核 refused before its question: the messages shown.
    QStringList refusedApproval() {
        ScriptedMessages script;
        run("Action_en");
        return script.texts();
    }
    // A saved delivery of one line: A1, quantity 3, over stock of 10.
    void savedDeliveryOfThree() {
        stockIn("A1", 10, 5);
        openDelivery();
        addLine("A1", 3, 20);
        save();
    }
    int storedRows(const QString& table) {
        return scalar("select count(*) from " + table + " where dh = ?", {text("edit_dh")}).toInt();
    }
};

// A delivery line of 3: three empty rows; two saved warn that the count differs, the empty
// third goes on closing and the approval is refused; the same S/N twice is named, marked
// and refused at approval too.
TEST_P(SerialDialogs, ADeliveryLineTakesOneSerialPerUnit) {
    savedDeliveryOfThree();
    inDialog([](SerialDialog& d) {
        EXPECT_EQ(d.windowTitle(), "销售出库S/N");
        EXPECT_EQ(d.findChild<QLabel*>("lb_k_name")->text(), kCustomer);
        chooseFirstLine(d);
        EXPECT_EQ(d.findChild<QLabel*>("lb_h_sl")->text(), "3");
        EXPECT_EQ(serials(d), QStringList({"", "", ""}));
        EXPECT_EQ(typeAndSave(d, {"SN1", "SN2"}), QStringList({"保存成功", "S/N号数量不一致"}));
    });
    EXPECT_EQ(storedRows("jxc_xs_ck_xlh"), 2) << "the empty row goes on closing";
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_FALSE(refusedApproval().isEmpty());
    EXPECT_EQ(w->doc_bit_en, 0) << "the S/N check refuses a line short of S/N numbers";

    inDialog([](SerialDialog& d) {
        chooseFirstLine(d);
        EXPECT_EQ(serials(d), QStringList({"SN1", "SN2", ""}));
        EXPECT_EQ(typeAndSave(d, {"SN1", "SN2", "SN1"}), QStringList({"保存成功"}));
        EXPECT_EQ(d.findChild<QLabel*>("lb_err")->text(), "SN1  重复");
    });
    EXPECT_FALSE(refusedApproval().isEmpty());
    EXPECT_EQ(w->doc_bit_en, 0) << "the S/N check refuses an S/N twice";
    EXPECT_EQ(stock("A1"), 10);
}

// The S/N rows are the document's lines: without 修改 the dialog shows them, makes no
// empty rows to type into, and its 保存 and 删除 are disabled and refused.
TEST_P(SerialDialogs, SerialsAreWrittenOnlyUnderTheEditRight) {
    savedDeliveryOfThree();
    tl::shell::cur_bit_edit = false;
    inDialog([this](SerialDialog& d) {
        chooseFirstLine(d);
        EXPECT_EQ(storedRows("jxc_xs_ck_xlh"), 0);
        for (const char* button : {"Button_save", "Button_del"}) {
            QPushButton* b = d.findChild<QPushButton*>(button);
            EXPECT_FALSE(b->isEnabled()) << button;
            ScriptedMessages script;
            b->setEnabled(true);  // as though the dialog had not disabled it
            b->click();
            EXPECT_EQ(script.texts(), QStringList{"您没有“修改”的权限。"}) << button;
        }
    });
    EXPECT_EQ(storedRows("jxc_xs_ck_xlh"), 0);
}

// Enter goes on to the next row's S/N, one row a press, from the cell's editor as from the
// grid, and adds no row past the last: numbers typed by keyboard fill the rows in turn.
TEST_P(SerialDialogs, EnterGoesOnToTheNextRowsSerial) {
    savedDeliveryOfThree();
    inDialog([](SerialDialog& d) {
        chooseFirstLine(d);
        tl::ui::DataGrid* rows = grid(d, "DBGridEh_xlh");
        rows->setCurrentIndex(rows->model()->index(0, 0));
        const auto enter = [](QWidget* on) {
            QTest::keyClick(on, Qt::Key_Return);
            QApplication::processEvents();  // what the press left queued runs too
        };
        for (const QString typed : {"SN1", "SN2"}) {
            QTest::keyClick(rows, typed.at(0).toLatin1());  // the first key opens the cell's editor
            QWidget* editor = rows->indexWidget(rows->currentIndex());
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, typed.mid(1));
            enter(editor);
        }
        EXPECT_EQ(rows->currentIndex().row(), 2);
        EXPECT_EQ(serials(d), QStringList({"SN1", "SN2", ""}));
        rows->setCurrentIndex(rows->model()->index(1, 0));
        enter(rows);
        EXPECT_EQ(rows->currentIndex().row(), 2);
        enter(rows);
        EXPECT_EQ(rows->currentIndex().row(), 2);
    });
}

// 删除 trims only rows beyond the line's quantity (left from a larger quantity), and 保存
// writes the removal.
TEST_P(SerialDialogs, DeleteTrimsOnlyRowsBeyondTheQuantity) {
    stockIn("A1", 10, 5);
    openDelivery();
    addLine("A1", 2, 20);
    save();
    for (const char* left : {"OLD1", "OLD2", "OLD3"})
        exec("insert into jxc_xs_ck_xlh (dh, mxid, xlh, sl) select dh, autoid, ?, 1 from jxc_xs_ck_mx where dh = ?",
             {left, text("edit_dh")});
    inDialog([](SerialDialog& d) {
        chooseFirstLine(d);
        EXPECT_EQ(serials(d), QStringList({"OLD1", "OLD2", "OLD3"}));
        for (int press = 0; press < 2; ++press) d.findChild<QPushButton*>("Button_del")->click();
        EXPECT_EQ(serials(d), QStringList({"OLD2", "OLD3"}));
        EXPECT_EQ(typeAndSave(d, {"N1", "N2"}), QStringList({"保存成功"}));
    });
    EXPECT_EQ(scalar("select count(*) from jxc_xs_ck_xlh where xlh in ('N1', 'N2')").toInt(), 2);
    EXPECT_EQ(storedRows("jxc_xs_ck_xlh"), 2);
}

// A receipt's S/N numbers received; an approved document's dialog writes nothing and its
// closing leaves every row; a second receipt of one of them is refused by the server.
TEST_P(SerialDialogs, AReceiptReceivesItsSerialsOnce) {
    openReceipt();
    const auto received = [this](const QStringList& serialNumbers) {
        fillHeader();
        addLine("A2", serialNumbers.size(), 10);
        save();
        inDialog([&](SerialDialog& d) {
            ScriptedMessages script;
            d.findChild<QPushButton*>("Button_save")->click();
            EXPECT_EQ(script.texts(), QStringList{"请录入S/N码"}) << "no line chosen yet";
            chooseFirstLine(d);
            EXPECT_EQ(typeAndSave(d, serialNumbers), QStringList({"保存成功"}));
        });
        return approve();
    };
    received({"R1", "R2"});
    ASSERT_EQ(w->doc_bit_en, 1);
    exec("insert into jxc_cg_rk_xlh (dh, mxid, xlh, sl) select dh, autoid, '', 1 from jxc_cg_rk_mx where dh = ?",
         {text("edit_dh")});
    inDialog([](SerialDialog& d) {
        EXPECT_FALSE(d.findChild<QPushButton*>("Button_save")->isEnabled());
        EXPECT_FALSE(d.findChild<QPushButton*>("Button_del")->isEnabled());
        chooseFirstLine(d);
        EXPECT_EQ(serials(d), QStringList({"R1", "R2", ""}));
    });
    EXPECT_EQ(storedRows("jxc_cg_rk_xlh"), 3) << "closing an approved document's dialog changes nothing";

    run("Action_add");
    received({"R2"});
    EXPECT_EQ(w->doc_bit_en, 0);
    EXPECT_TRUE(w->statusText().startsWith("审核失败,请重新操作：S/N")) << w->statusText().toStdString();
    EXPECT_TRUE(w->statusText().contains("R2")) << "the refusal names the S/N already in stock";
    EXPECT_EQ(scalar("select sum(sl) from jxc_kucun_xlh where xlh = 'R2'").toInt(), 1);
}

TL_ENGINES(SerialDialogs);

}  // namespace tl::test
