// The cell save on the server: a line is named by its document and its id together, an
// approved document keeps its cells, and clients saving one cell at once leave one row.
#include "platform/db/procedures.h"
#include "shell/dm.h"
#include "sizecolour/size_colour_fixture.h"
#include "support/concurrent_clients.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

class CellSave : public SizeColourTest {
protected:
    // A saved other receipt of A2 with one line: its number and the line's id.
    std::pair<QString, QString> savedLine() {
        openFilled("Tfrm_jxc_qtru_zhu", "其他入库");
        addLine("A2", 1, 5);
        EXPECT_EQ(save(), "保存成功");
        const QString dh = text("edit_dh");
        return {dh, scalar("select autoid from jxc_qtru_mx where dh = ?", {dh}).toString()};
    }
    QVariant id(const QString& table, const QString& name) {
        return scalar("select autoid from " + table + " where name = ?", {name});
    }
    QString refusal(const QVariantList& args) {
        try {
            tl::db::call(*tl::shell::DM->adoc_main, "jxc_qtru_cc_save", args);
        } catch (const tl::db::DbError& e) {
            return e.text();
        }
        return {};
    }
    // The line's cells' sum the save gives back.
    static double savedSum(tl::db::Connection& c, const QVariantList& args) {
        return tl::db::call(c, "jxc_qtru_cc_save", args).results.value(0).rows.value(0).value(0).toDouble();
    }
};

TEST_P(CellSave, RefusesALineOfAnotherDocumentAnApprovedOneAndNoNumber) {
    const auto [dh, mxid] = savedLine();
    const QVariant red = id("zl_color", "红"), m = id("zl_chima", "M");
    EXPECT_EQ(refusal({"QR0", mxid, red, m, "1"}), "找不到单据“QR0”的这一行货品，请刷新后再操作。");
    EXPECT_EQ(refusal({dh, mxid, red, m, "一"}), "颜色尺码数量“一”不是数字，请重新录入。");
    EXPECT_EQ(refusal({dh, mxid, red, m, "2"}), "");
    EXPECT_EQ(refusal({dh, mxid, red, m, "5"}), "") << "a cell saved again is replaced";
    EXPECT_EQ(cells("jxc_qtru_cc", dh), "红M5");
    exec("update jxc_qtru_zhu set bit_en = 1 where dh = ?", {dh});
    EXPECT_EQ(refusal({dh, mxid, red, m, "0"}), "单据已审核。");
    EXPECT_EQ(refusal({dh, mxid, red, m, "3"}), "单据已审核。");
    EXPECT_EQ(cells("jxc_qtru_cc", dh), "红M5");
}

TEST_P(CellSave, AWholeMatrixInOneCallStoresEveryCellOrNone) {
    const auto [dh, mxid] = savedLine();
    const QVariant red = id("zl_color", "红"), blue = id("zl_color", "蓝");
    const QVariant m = id("zl_chima", "M"), l = id("zl_chima", "L");
    const auto list = [](std::initializer_list<QVariant> values) { return QVariant(QVariantList(values)); };
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    EXPECT_EQ(savedSum(c, {dh, mxid, list({red, red, blue}), list({m, l, m}), list({"2", "3", "4.25"})}), 9.25);
    EXPECT_EQ(cells("jxc_qtru_cc", dh), "红M2,红L3,蓝M4.25");
    // a cell at 0 removes it, one named twice keeps the last, one at fault refuses the call;
    // the sum counts the cells the call left alone too
    EXPECT_EQ(savedSum(c, {dh, mxid, list({red, blue, blue}), list({m, m, m}), list({"0", "1", "6"})}), 9);
    EXPECT_EQ(cells("jxc_qtru_cc", dh), "红L3,蓝M6");
    EXPECT_EQ(refusal({dh, mxid, list({red, 424242}), list({l, m}), list({"0", "1"})}), "找不到颜色（编号“424242”）")
        << "the cell at 0 stays: nothing of a refused call is removed";
    EXPECT_EQ(refusal({dh, mxid, list({red, blue}), list({l, m}), list({"9", "x"})}),
              "颜色尺码数量“x”不是数字，请重新录入。");
    EXPECT_EQ(refusal({dh, mxid, list({red, 424242}), list({l, m}), list({"9", "1"})}),
              "找不到颜色（编号“424242”）");
    EXPECT_EQ(refusal({dh, mxid, list({red, blue}), list({l, 424243}), list({"9", "1"})}),
              "找不到尺码（编号“424243”）");
    EXPECT_EQ(refusal({dh, mxid, list({red, blue}), list({l}), list({"9", "1"})}),
              "颜色尺码的颜色、尺码与数量个数不一致。");
    EXPECT_EQ(cells("jxc_qtru_cc", dh), "红L3,蓝M6");
}

TEST_P(CellSave, ClientsSavingOneCellAtOnceLeaveOneRow) {
    const auto [dh, mxid] = savedLine();
    const QVariant red = id("zl_color", "红"), m = id("zl_chima", "M");
    const int clients = GetParam() == Engine::Postgres ? 12 : 3;
    tl::db::ConnectionSettings database = server;
    database.database = dbName;
    const QStringList errors = run_concurrent_clients(database, clients, [&](tl::db::Connection& c, int client) {
        for (int round = 0; round < 5; ++round)
            if (const double sum = savedSum(c, {dh, mxid, red, m, QString::number(client + 1)}); sum != client + 1)
                throw tl::db::DbError(QStringLiteral("client %1 was given the sum %2").arg(client + 1).arg(sum));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(scalar("select count(*) from jxc_qtru_cc where dh = ?", {dh}).toInt(), 1);
}

TL_ENGINES(CellSave);

}  // namespace
}  // namespace tl::test
