// The size-colour entry dialog on a receiving kind (the other receipt) and an issuing one
// (the other issue): the line's quantity is the sum of its stored cells, an issue asks no
// more of a cell than the stock holds beside the document's other lines, and whatever is
// refused leaves line and cells as they were.
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "sizecolour/size_colour_fixture.h"
#include "support/grid_typing.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::sizecolour::SizeColourDialog;

class SizeColourDialogs : public SizeColourTest {
protected:
    // An issue of A2 with one line, saved, over the stock 红M2, 蓝L3, 红XL3.
    void issueOverStock() {
        receivedByMatrix({{"红", "M", "2"}, {"蓝", "L", "3"}, {"红", "XL", "3"}});
        openFilled("Tfrm_jxc_qtchu_zhu", "其他出库");
        addLine("A2", 1, 5);
        ASSERT_EQ(save(), "保存成功");
    }
    QString dh() const { return text("edit_dh"); }
    double storedQuantity(const QString& orderid) {
        return scalar("select jy_h_sl from jxc_qtchu_mx where dh = ? and orderid = ?", {dh(), orderid}).toDouble();
    }
};

// Received by matrix: the line takes the total, the approval posts the cells as stock, and
// the one-item stock shows them by colour and size.
TEST_P(SizeColourDialogs, AReceiptByMatrixBringsItsCellsIntoStock) {
    receivedByMatrix({{"红", "M", "2"}, {"蓝", "L", "3"}, {"红", "XL", "3"}});
    const QString dh = scalar("select dh from jxc_qtru_zhu").toString();
    EXPECT_EQ(cells("jxc_qtru_cc", dh), "红M2,红XL3,蓝L3");
    EXPECT_EQ(scalar("select h_sl from jxc_qtru_mx where dh = ?", {dh}).toDouble(), 8);
    EXPECT_EQ(scalar("select sum(kc_sl) from vjcc_jxc_kucun_mx where chima = 'XL'").toDouble(), 3);
    const tl::db::ProcResult oneItem = tl::db::call(*tl::shell::DM->adoc_main, "jxc_cc_kcsl_one", {"A2", "", ""});
    const tl::db::ResultSet& rows = oneItem.results.value(0);
    EXPECT_EQ(rows.columns.mid(6), QStringList({"M", "L", "XL"}));
    ASSERT_EQ(rows.rows.size(), 2) << "one row per warehouse, attribute and colour";
    EXPECT_EQ(rows.rows[0][4].toString(), "红");
    EXPECT_EQ(tl::db::valueDouble(rows.rows[0][6]) + tl::db::valueDouble(rows.rows[0][8]), 5);
    EXPECT_TRUE(rows.rows[0][7].isNull()) << "no 红 L in stock";
}

// A character typed in the quantity cell of a size-colour line opens the matrix once, and
// the line keeps the total the matrix gave it: the key types nothing into the cell. A letter
// held with Alt is a command's, not typing.
TEST_P(SizeColourDialogs, AKeyInTheQuantityCellOpensTheMatrixOnce) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    int shown = 0;
    QTimer answer;  // repeating: a matrix shown again is counted, not left to block the test
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* d = qobject_cast<tl::sizecolour::SizeColourDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        ++shown;
        type(*d, "红", "M", "4");
        confirmCells(*d);
        if (d->isVisible()) d->reject();
    });
    answer.start(0);
    w->grid()->setCurrentColumn(w->columnOf("jy_h_sl"));
    QTest::keyClick(w->grid(), Qt::Key_Q, Qt::AltModifier);  // a command's letter types nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
    QTest::keyClick(w->grid(), '7');
    QCoreApplication::processEvents();
    answer.stop();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(line(0, "jy_h_sl"), "4");
    for (QLineEdit* e : w->grid()->viewport()->findChildren<QLineEdit*>())
        EXPECT_FALSE(e->isVisible()) << "no cell editor holds the key";
}

// Reaching the quantity of a size-colour line says how its matrix opens; a double click
// there or 颜色尺码 on the lines' menu opens it, and the line keeps the price being typed.
TEST_P(SizeColourDialogs, TheMatrixOpensFromTheLineAndKeepsItsPrice) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    tl::ui::DataGrid* grid = w->grid();
    grid->setCurrentColumn(w->columnOf("jy_h_sl"));
    EXPECT_EQ(w->statusText(), "颜色尺码货品：双击数量或按任意键录入颜色尺码");

    const QModelIndex price = grid->model()->index(0, w->columnOf("jy_h_dj"));
    grid->setCurrentIndex(price);
    grid->edit(price);
    QLineEdit* editor = nullptr;  // an editor closed before may still wait to be freed
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->setText("6");  // typed, not yet entered
    const QModelIndex quantity = grid->model()->index(0, w->columnOf("jy_h_sl"));
    with_modal<SizeColourDialog>(
        [&] {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(quantity).center());
        },
        [](SizeColourDialog& d) {
            type(d, "红", "M", "2");
            type(d, "蓝", "L", "3");
            confirmCells(d);
        });
    EXPECT_EQ(line(0, "jy_h_sl"), "5");
    const QString dh = text("edit_dh");
    EXPECT_EQ(scalar("select jy_h_dj from jxc_qtru_mx where dh = ?", {dh}).toDouble(), 6);
    EXPECT_EQ(scalar("select h_je from jxc_qtru_mx where dh = ?", {dh}).toDouble(), 30);

    grid->setCurrentColumn(w->columnOf("h_code"));
    with_modal<SizeColourDialog>([&] { run("Action_cc"); },
                                 [](SizeColourDialog& d) { EXPECT_EQ(cell(d, "蓝", "L"), "3"); });
}

TEST_P(SizeColourDialogs, AnIssueLineIsTheSumOfItsCellsAndRefusesWhatTheStockLacks) {
    issueOverStock();
    const QString orderid = line(0, "orderid");
    withMatrix([&](SizeColourDialog& d) {
        type(d, "红", "M", "2");
        type(d, "蓝", "L", "3");
        confirmCells(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    EXPECT_EQ(cells("jxc_qtchu_cc", dh()), "红M2,蓝L3");
    EXPECT_EQ(storedQuantity(orderid), 5);
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 5);

    withMatrix([&](SizeColourDialog& d) {
        EXPECT_EQ(cell(d, "红", "M"), "2") << "the stored cells show again";
        type(d, "红", "XL", "4");
        confirmCells(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(error(d), "//红XL库存:3");
    });
    EXPECT_EQ(cells("jxc_qtchu_cc", dh()), "红M2,蓝L3") << "no cell stored";
    EXPECT_EQ(storedQuantity(orderid), 5) << "the line keeps its quantity";
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 5);

    // a cell cleared to 0 leaves the cells, and so the line
    withMatrix([&](SizeColourDialog& d) {
        type(d, "蓝", "L", "0");
        confirmCells(d);
    });
    EXPECT_EQ(cells("jxc_qtchu_cc", dh()), "红M2");
    EXPECT_EQ(storedQuantity(orderid), 2);
    approve();
    EXPECT_EQ(w->statusText(), "审核成功") << "cells and line agree";
}

// Another line of the same item at the same warehouse takes its share of the stock first.
TEST_P(SizeColourDialogs, TheStockCheckCountsTheDocumentsOtherLines) {
    issueOverStock();
    withMatrix([&](SizeColourDialog& d) {
        type(d, "红", "XL", "2");
        confirmCells(d);
    });
    addLine("A2", 1, 5);
    ASSERT_EQ(save(), "保存成功");
    withMatrix([&](SizeColourDialog& d) {
        type(d, "红", "XL", "2");
        type(d, "蓝", "M", "1");
        confirmCells(d);
        EXPECT_EQ(error(d), "//红XL库存:1//蓝M库存:0");
    });
    EXPECT_EQ(cells("jxc_qtchu_cc", dh()), "红XL2");
}

TEST_P(SizeColourDialogs, ACellThatIsNoNumberIsRefusedAndChangesNothing) {
    issueOverStock();
    withMatrix([&](SizeColourDialog& d) {
        type(d, "红", "M", "1");
        type(d, "蓝", "L", "三");
        confirmCells(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(error(d), "蓝 L 的数量“三”不是数字，请重新录入。");
    });
    EXPECT_EQ(cells("jxc_qtchu_cc", dh()), "");
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 1);
}

// A cell typed with more places than its column keeps is refused as it is typed, naming its
// size and quoting the text, never taken and then refused in the line's quantity as a sum
// nobody typed.
TEST_P(SizeColourDialogs, ACellFinerThanItsColumnIsRefusedNamingItsSize) {
    issueOverStock();
    withMatrix([&](SizeColourDialog& d) {
        auto* grid = d.findChild<tl::ui::DataGrid*>("DBGridEh_cc");
        ASSERT_NE(grid, nullptr);
        tl::ui::MessageScript said;
        said.unexpected = [](const tl::ui::Shown&) {};
        type_and_enter(*grid, 0, "M", "12.34567");
        EXPECT_EQ(said.texts(), QStringList{"“M”的值“12.34567”有5位小数，最多只能有4位。"});
        EXPECT_NE(cell(d, tl::db::valueText(d.matrix().value(0, 2)), "M"), "12.34567");
    });
    EXPECT_EQ(cells("jxc_qtchu_cc", dh()), "");
}

// A new document and line: confirming numbers the document and stores the cells under it.
TEST_P(SizeColourDialogs, ANewDocumentIsNumberedWithItsCells) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    ASSERT_TRUE(dh().isEmpty());
    withMatrix([&](SizeColourDialog& d) {
        EXPECT_EQ(d.matrix().fieldCount(), 7) << "color, colorid and three sizes after two free columns";
        type(d, "蓝", "XL", "4");
        confirmCells(d);
    });
    ASSERT_FALSE(dh().isEmpty());
    EXPECT_EQ(cells("jxc_qtru_cc", dh()), "蓝XL4");
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 4);
}

// The matrix saves the lines, and on the blank document numbers it: without 增加 the blank
// document's matrix does not open, without 修改 a saved document's does not; nothing is written.
TEST_P(SizeColourDialogs, TheMatrixAsksTheRightsOfWhatItSaves) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    const auto refusal = [this] {
        tl::ui::MessageScript said;
        EXPECT_FALSE(shows_modal([this] { w->actions()->run("Action_cc"); }));
        return said.texts();
    };
    tl::shell::cur_bit_add = false;
    EXPECT_EQ(refusal(), QStringList{"您没有“增加”的权限。"});
    EXPECT_EQ(scalar("select count(*) from jxc_qtru_zhu").toInt(), 0);
    tl::shell::cur_bit_add = true;
    ASSERT_EQ(save(), "保存成功");
    tl::shell::cur_bit_edit = false;
    EXPECT_EQ(refusal(), QStringList{"您没有“修改”的权限。"});
    EXPECT_EQ(scalar("select count(*) from jxc_qtru_cc").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from jxc_qtru_mx").toInt(), 1);
}

// A matrix line confirmed below lines not yet saved comes back in its place: the lines
// above it are stored with it, before it.
TEST_P(SizeColourDialogs, AMatrixLineKeepsItsPlaceWhenTheDocumentIsReopened) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A1", 2, 5);
    addLine("A2", 1, 5);
    withMatrix([](SizeColourDialog& d) {
        type(d, "红", "M", "3");
        confirmCells(d);
        EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
    });
    addLine("B1", 1, 7);
    ASSERT_EQ(save(), "保存成功");
    const QString number = dh();
    closeWindow();
    openWindow("Tfrm_jxc_qtru_zhu");
    showDocument(number);
    QStringList shown;
    for (int row = 0; row < w->model().lines().recordCount(); ++row)
        shown << line(row, "h_code") + ":" + line(row, "jy_h_sl");
    EXPECT_EQ(shown, QStringList({"A1:2", "A2:3", "B1:1"}));
    EXPECT_EQ(cells("jxc_qtru_cc", number), "红M3");
}

// A colour another user removed while the matrix was open: the cells' save refuses the 确定
// and names it, the line saved before it in the same 确定 goes back too, and so does the cell
// set to 0: the line, its cells and the header's totals stay as stored, the line as shown.
TEST_P(SizeColourDialogs, AColourRemovedMeanwhileRefusesTheConfirmAndChangesNothing) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    withMatrix([](SizeColourDialog& d) {
        type(d, "红", "M", "2");
        confirmCells(d);
    });
    const auto stored = [this] {
        return scalar(
                   "select M.jy_h_sl || '/' || M.h_je || '/' || H.h_je from jxc_qtru_mx M join jxc_qtru_zhu H "
                   "on H.dh = M.dh where M.dh = ?",
                   {dh()})
            .toString();
    };
    const QString before = stored();
    const QVariant blue = scalar("select autoid from zl_color where name = '蓝'");
    withMatrix([&](SizeColourDialog& d) {
        type(d, "红", "M", "0");
        type(d, "蓝", "L", "3");
        exec("delete from zl_colorzu where colorid = ?", {blue});
        exec("delete from zl_color where autoid = ?", {blue});
        tl::ui::MessageScript shown;
        confirmCells(d);
        EXPECT_EQ(shown.texts(), QStringList{QStringLiteral("找不到颜色（编号“%1”）").arg(blue.toString())});
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(cells("jxc_qtru_cc", dh()), "红M2");
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 2);
}

// A stored line of a document stored as shown: the 确定 stores its quantity and amounts, its
// cells and the header's totals itself, leaving no edit to save, and the document's save
// afterwards finds every figure as the line's own save would have stored it. A header
// changed and not saved, or a line removed meanwhile, goes the line's save's way: the new
// header text is stored, the line stored again.
TEST_P(SizeColourDialogs, AStoredLineTakesItsMatrixAsItsSaveWouldStoreIt) {
    openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
    addLine("A2", 1, 5);
    addLine("B1", 2, 7);
    ASSERT_EQ(save(), "保存成功");
    // the line's quantities and amounts, the header's totals and its summary, "/" between
    const auto figures = [this] {
        const tl::db::ResultSet stored = tl::shell::DM->adoc_main->select(
            "select M.jy_h_sl, M.h_sl, M.h_je, M.HT_je, H.h_je, H.ys_je, H.zhaiyao from jxc_qtru_mx M join "
            "jxc_qtru_zhu H on H.dh = M.dh where M.dh = ? and M.orderid = ?",
            {dh(), line(0, "orderid")});
        QStringList shown;
        for (const QVariant& v : stored.rows.value(0).mid(0, 6)) shown << QString::number(tl::db::valueDouble(v));
        return (shown << tl::db::valueText(stored.rows.value(0).value(6))).join('/');
    };
    const auto confirmed = [this](const QString& quantity) {
        w->grid()->setCurrentIndex(w->grid()->model()->index(0, w->columnOf("jy_h_sl")));
        withMatrix([&](SizeColourDialog& d) {
            type(d, "红", "M", "2");
            type(d, "蓝", "L", quantity);
            confirmCells(d);
            EXPECT_FALSE(d.isVisible()) << error(d).toStdString();
        });
    };
    confirmed("3");
    EXPECT_FALSE(w->model().hasUnsavedEdits()) << "stored in place, not through the line's save";
    EXPECT_EQ(w->statusText(), "保存成功");
    const QString inPlace = figures();
    EXPECT_EQ(cells("jxc_qtru_cc", dh()), "红M2,蓝L3");
    EXPECT_EQ(inPlace.section('/', 0, 5), "5/5/25/25/39/39");
    ASSERT_EQ(save(), "保存成功");
    EXPECT_EQ(figures(), inPlace);
    const QString number = dh();
    closeWindow();
    openWindow("Tfrm_jxc_qtru_zhu");
    showDocument(number);
    confirmed("3");
    EXPECT_FALSE(w->model().hasUnsavedEdits()) << "a document as read is stored as shown";
    EXPECT_EQ(figures(), inPlace);

    w->findChild<QLineEdit*>("Edit_zhaiyao")->setText("另一原因");
    confirmed("4");
    EXPECT_EQ(figures().section('/', 0, 6), "6/6/30/30/44/44/另一原因");

    ASSERT_EQ(save(), "保存成功");
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_qtru_mx_del", {dh(), line(0, "orderid")});  // another user
    confirmed("1");
    EXPECT_EQ(figures().section('/', 0, 5), "3/3/15/15/29/29");
    EXPECT_EQ(cells("jxc_qtru_cc", dh()), "红M2,蓝L1");
}

// The one call of a 确定 on an approved document is refused, and nothing of the line, its
// cells or the totals changes.
TEST_P(SizeColourDialogs, TheConfirmInOneCallRefusesAnApprovedDocument) {
    receivedByMatrix({{"红", "M", "2"}});
    const QString number = scalar("select dh from jxc_qtru_zhu").toString();
    const QString orderid = scalar("select orderid from jxc_qtru_mx").toString();
    const auto stored = [&] {
        return scalar("select M.jy_h_sl || '/' || M.h_je || '/' || H.h_je from jxc_qtru_mx M join jxc_qtru_zhu H "
                      "on H.dh = M.dh")
                   .toString() +
               cells("jxc_qtru_cc", number);
    };
    const QString before = stored();
    // the line's quantity and amounts that the kind's lines keep, after the cells
    const QHash<QString, QVariant> figures{{"jy_h_sl", 9}, {"h_sl", 9}, {"h_je", 45}, {"zk_je", 0}, {"t_je", 0},
                                           {"HT_je", 45}};
    QVariantList args{number, orderid, QVariantList{scalar("select autoid from zl_color where name = '红'")},
                      QVariantList{"M"}, QVariantList{"9"}};
    for (const tl::db::ProcParam& p : tl::db::ProcRegistry::instance().find("jxc_qtru_cc_confirm")->params.mid(5))
        args << figures.value(p.name);
    try {
        tl::db::call(*tl::shell::DM->adoc_main, "jxc_qtru_cc_confirm", args);
        ADD_FAILURE() << "an approved document took a 确定";
    } catch (const tl::db::DbError& e) {
        EXPECT_EQ(e.text(), "单据已审核。") << e.text().toStdString();
    }
    EXPECT_EQ(stored(), before);
}

// Approved: the matrix shows, cannot be confirmed, and closing it changes nothing.
TEST_P(SizeColourDialogs, AnApprovedDocumentShowsItsMatrixReadOnly) {
    receivedByMatrix({{"红", "M", "2"}});
    openWindow("Tfrm_jxc_qtru_zhu");
    showDocument(scalar("select dh from jxc_qtru_zhu").toString());
    withMatrix([&](SizeColourDialog& d) {
        EXPECT_FALSE(d.findChild<QPushButton*>("BitBtn1")->isEnabled());
        EXPECT_EQ(cell(d, "红", "M"), "2");
        d.findChild<QPushButton*>("BitBtn2")->click();
    });
    EXPECT_EQ(cells("jxc_qtru_cc", scalar("select dh from jxc_qtru_zhu").toString()), "红M2");
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 2);
}

TL_ENGINES(SizeColourDialogs);

}  // namespace
}  // namespace tl::test
