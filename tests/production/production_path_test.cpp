// Materials issued in boxes and a product received at their cost, each document typed as the
// operator types it, saved, found again in its list and shown, printed and exported: every
// figure stays the one typed, in the unit typed, and the stock and batches follow.
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "production/production_fixture.h"
#include "support/documents/document_path.h"
#include "support/grid_typing.h"
#include "support/modal_dialog.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using namespace document_path;

class ProductionPath : public ProductionTest {
protected:
    // Types each (field, text) into the current line's cell and presses Enter there.
    void typeLine(const std::vector<std::pair<QString, QString>>& cells) {
        for (const auto& [field, typed] : cells)
            type_and_enter(*w->grid(), w->grid()->dataset()->recNo(), field, typed);
    }

    // Each line of the grid as its code, unit, quantity, price and amount.
    QStringList shownLines() const {
        QStringList shown;
        for (int row = 0; row < w->grid()->dataset()->recordCount(); ++row)
            shown << QStringList{line(row, "h_code"), line(row, "jy_h_jldw"),
                                 QString::number(line(row, "jy_h_sl").toDouble()),
                                 QString::number(line(row, "jy_h_dj").toDouble()),
                                 QString::number(line(row, "h_je").toDouble())}
                         .join(' ');
        return shown;
    }
};

TEST_P(ProductionPath, MaterialsInBoxesIssuedReturnedAndTheProductReceivedAtTheirCost) {
    purchased("A1", 2, 360);  // two boxes of 12 at 30 a piece
    purchased("B1", 10, 2);

    openFilled("Tfrm_jxc_ling_zhu");
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    typeLine({{"jy_h_sl", "2"}, {"jy_h_dj", "360"}});
    run("Action_rowadd");
    typeAndEnter("h_code", "B1");
    typeLine({{"jy_h_sl", "3"}, {"jy_h_dj", "2"}});
    ASSERT_EQ(save(), "保存成功");
    const QString issue = text("edit_dh");
    const QString piece = line(1, "jy_h_jldw");
    const QStringList issueLines{"A1 箱 2 360 720", "B1 " + piece + " 3 2 6"};
    EXPECT_EQ(shownLines(), issueLines);
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 0);
    EXPECT_EQ(stock("B1"), 7);

    reopen_from_list(*this, "Tfrm_jxc_ling_zhu", "Tfrm_jxc_ling_select", issue);
    EXPECT_EQ(shownLines(), issueLines);
    EXPECT_EQ(line(0, "h_sl").toDouble(), 24);
    const QString issuePrint = printed(*this);
    for (const char* shown : {"箱\\s+2\\s+360\\.00\\s+720\\.00", "\\s3\\s+2\\.00\\s+6\\.00", "726\\.00"})
        EXPECT_TRUE(QRegularExpression(shown).match(issuePrint).hasMatch()) << shown << "\n"
                                                                            << issuePrint.toStdString();
    export_holds_the_grid(*this);

    // one box comes back, then the issue offers the other box and the B1 still out
    openFilled("Tfrm_jxc_ltui_zhu");
    takeOverFrom(issue);
    EXPECT_EQ(shownLines(), issueLines);
    typeLine({{"jy_h_sl", "1"}});
    w->grid()->dataset()->last();
    run("Action_rowdel");
    ASSERT_EQ(save(), "保存成功");
    const QString back = text("edit_dh");
    EXPECT_EQ(shownLines(), QStringList{"A1 箱 1 360 360"});
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 12);
    reopen_from_list(*this, "Tfrm_jxc_ltui_zhu", "Tfrm_jxc_ltui_select", back);
    EXPECT_EQ(shownLines(), QStringList{"A1 箱 1 360 360"});
    const QString backPrint = printed(*this);
    EXPECT_TRUE(QRegularExpression("箱\\s+1\\s+360\\.00\\s+360\\.00").match(backPrint).hasMatch())
        << backPrint.toStdString();
    export_holds_the_grid(*this);
    run("Action_add");
    takeOverFrom(issue);
    EXPECT_EQ(shownLines(), (QStringList{"A1 箱 1 360 360", "B1 " + piece + " 3 2 6"}));

    // the product: 2 of A2 at the 366 the materials kept cost, 300 of it material and 66 labour
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    run("Action_rowadd");
    typeAndEnter("h_code", "A2");
    typeLine({{"cailiao", "300"}, {"rengong", "66"}, {"jy_h_sl", "2"}});
    EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 183);
    EXPECT_EQ(line(0, "h_je").toDouble(), 366);
    ASSERT_EQ(save(), "保存成功");
    const QString receipt = text("edit_dh");
    const QStringList receiptLines{"A2 " + line(0, "jy_h_jldw") + " 2 183 366"};

    reopen_from_list(*this, "Tfrm_jxc_scrk_zhu", "Tfrm_jxc_scrk_select", receipt);
    EXPECT_EQ(shownLines(), receiptLines);
    EXPECT_EQ(line(0, "cailiao").toDouble(), 300);
    EXPECT_EQ(line(0, "rengong").toDouble(), 66);
    const QString receiptPrint = printed(*this);
    EXPECT_TRUE(QRegularExpression("\\s2\\s+183\\.00\\s+366\\.00").match(receiptPrint).hasMatch())
        << receiptPrint.toStdString();
    export_holds_the_grid(*this);
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A2"), 2);
    EXPECT_EQ(scalar("select sum(h_sl * h_dj) from jxc_kucun where doc_kind='jxc_scrk' and dh=?", {receipt}).toDouble(),
              366);
}

// Two boxes of A1 received at the 720 their parts cost, typed as the operator types them
// and saved twice: shown, printed and exported in boxes at 360 a box, taken into stock as
// 24 pieces at 30, and out of it again by the reverse approval, which leaves the receipt
// as it was typed.
TEST_P(ProductionPath, AProductReceivedInBoxesAndReversed) {
    openFilled("Tfrm_jxc_scrk_zhu");
    w->findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    run("Action_rowadd");
    typeAndEnter("h_code", "A1");
    ASSERT_EQ(line(0, "jy_h_jldw"), "箱");
    typeLine({{"cailiao", "700"}, {"rengong", "20"}, {"jy_h_sl", "2"}});
    ASSERT_EQ(save(), "保存成功");
    ASSERT_EQ(save(), "保存成功");
    const QString receipt = text("edit_dh");
    EXPECT_EQ(scalar("select count(*) from jxc_scrk_mx where dh=?", {receipt}).toInt(), 1);
    const QStringList typed{"A1 箱 2 360 720"};

    reopen_from_list(*this, "Tfrm_jxc_scrk_zhu", "Tfrm_jxc_scrk_select", receipt);
    EXPECT_EQ(shownLines(), typed);
    EXPECT_EQ(line(0, "h_sl").toDouble(), 24);
    const QString print = printed(*this);
    EXPECT_TRUE(QRegularExpression("箱\\s+2\\s+360\\.00\\s+720\\.00").match(print).hasMatch()) << print.toStdString();
    export_holds_the_grid(*this);
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(stock("A1"), 24);
    EXPECT_EQ(scalar("select h_dj from jxc_kucun where doc_kind='jxc_scrk' and dh=?", {receipt}).toDouble(), 30);
    reverse();
    ASSERT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(stock("A1"), 0);
    reopen_from_list(*this, "Tfrm_jxc_scrk_zhu", "Tfrm_jxc_scrk_select", receipt);
    EXPECT_EQ(shownLines(), typed);
    EXPECT_EQ(line(0, "cailiao").toDouble(), 700);
    EXPECT_EQ(line(0, "rengong").toDouble(), 20);
}

TL_ENGINES(ProductionPath);

}  // namespace
}  // namespace tl::test
