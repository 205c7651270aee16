// Goods kept by size and colour through the warehouse's own documents, their cells typed in
// each document's matrix: a transfer moves its cells from one warehouse to the other (never
// more of a cell than the side it leaves holds), and a count books each cell it found short
// or over; each one's reverse puts them back.
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/data_grid.h"
#include "shell/dm.h"
#include "sizecolour/size_colour_fixture.h"
#include "warehouse/dm_jxc_kc.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::sizecolour::SizeColourDialog;

class WarehouseCells : public SizeColourTest {
protected:
    void SetUp() override {
        SizeColourTest::SetUp();
        if (IsSkipped()) return;
        new tl::warehouse::TDM_JXC_KC(tl::shell::DM);
        for (const char* file : {"rep/JXC_KC_DB.frf", "set/jxc_kc_db.ini", "rep/JXC_KC_PD.frf", "set/jxc_kc_pd.ini"})
            copy_beside_program(file);
        exec("insert into zl_ck (name, wid, bit_en) values ('二号仓库', 1, 1)");
        receivedByMatrix({{"红", "M", "2"}, {"蓝", "L", "3"}});
    }

    // "warehouse:红M2,蓝L3" of each warehouse holding cells of A2, by warehouse.
    QString cellsByWarehouse() {
        tl::db::Dataset rows(tl::shell::DM->adoc_main);
        rows.open(
            "select K.name, C.name, M.name, sum(S.sl) from jxc_kucun_cc S join zl_color C on C.autoid = S.colorid "
            "join zl_chima M on M.autoid = S.chimaid join zl_ck K on K.autoid = S.ckid "
            "group by K.name, C.code, C.name, M.code, M.name having sum(S.sl) <> 0 order by K.name, C.code, M.code");
        QStringList out;
        QString place;
        for (int r = 0; r < rows.recordCount(); ++r) {
            const QString cell = rows.value(r, 1).toString() + rows.value(r, 2).toString() +
                                 QString::number(tl::db::valueDouble(rows.value(r, 3)));
            if (rows.value(r, 0).toString() != place) {
                place = rows.value(r, 0).toString();
                out << place + ":" + cell;
            } else out.last() += "," + cell;
        }
        return out.join(' ');
    }

    // The cells typed into the current line's matrix and confirmed; the dialog's refusal, if any.
    QString typedCells(const QVector<std::tuple<QString, QString, QString>>& typed) {
        QString refusal;
        withMatrix([&](SizeColourDialog& d) {
            for (const auto& [colour, size, quantity] : typed) type(d, colour, size, quantity);
            confirmCells(d);
            if (d.isVisible()) refusal = error(d);
        });
        return refusal;
    }
};

TEST_P(WarehouseCells, ATransferMovesItsCellsToTheOtherWarehouse) {
    openWindow("Tfrm_jxc_kc_db_zhu");
    choose("combox_ckid", "一号仓库");
    choose("combox_hkid", "无");
    choose("combox_kid", "G01-华东五金");
    choose("combox_ckid_m", "二号仓库");
    choose("combox_hkid_m", "无");
    addLine("A2", 1, 0);
    EXPECT_FALSE(typedCells({{"红", "M", "3"}}).isEmpty()) << "only 2 of 红M at the out side";
    ASSERT_EQ(typedCells({{"红", "M", "2"}, {"蓝", "L", "1"}}), "");
    EXPECT_EQ(line(0, "jy_h_sl").toDouble(), 3);
    ASSERT_EQ(save(), "保存成功");
    const QString dh = text("edit_dh");
    EXPECT_EQ(cells("jxc_kc_db_cc", dh), "红M2,蓝L1");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(cellsByWarehouse(), "一号仓库:蓝L2 二号仓库:红M2,蓝L1");
    EXPECT_EQ(cellStock("A2"), "红M2,蓝L3");
    reverse();  // by name: the window shows no button for it
    ASSERT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(cellsByWarehouse(), "一号仓库:红M2,蓝L3");
}

TEST_P(WarehouseCells, ACountBooksTheCellsFoundShortAndOver) {
    openWindow("Tfrm_jxc_kc_pd_zhu");
    choose("combox_kid", "G01-华东五金");
    choose("combox_ckid", "一号仓库");
    run("N9");
    ASSERT_EQ(w->grid()->dataset()->recordCount(), 1);
    EXPECT_EQ(line(0, "kc_sl").toDouble(), 5);
    ASSERT_EQ(typedCells({{"红", "M", "-1"}, {"蓝", "L", "2"}}), "");
    EXPECT_EQ(line(0, "h_sl").toDouble(), 1);
    EXPECT_EQ(line(0, "pd_sl").toDouble(), 6);
    ASSERT_EQ(save(), "保存成功");
    approve();
    ASSERT_EQ(w->statusText(), "审核成功");
    EXPECT_EQ(cellsByWarehouse(), "一号仓库:红M1,蓝L5");
    EXPECT_EQ(stock("A2"), 6);
    reverse();
    ASSERT_EQ(w->statusText(), "反审核成功");
    EXPECT_EQ(cellsByWarehouse(), "一号仓库:红M2,蓝L3");
    EXPECT_EQ(stock("A2"), 5);
}

TL_ENGINES(WarehouseCells);

}  // namespace
}  // namespace tl::test
