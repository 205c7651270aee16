// A document prints each line in the unit it was entered in: a line of 10 boxes at 150 (12
// pieces a box, 12.5 a piece) reads "箱 10 150.00 1500.00" on every kind whose lines take a
// unit, never the pieces' 120 or 12.50 beside the box.
#include "window_walk.h"

#include "docengine/registered_document_kinds.h"
#include "platform/db/dataset.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/documents/document_driver.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

// Prints documents whose lines are kept both in an entered unit and in base pieces, and matches
// the printed text with patterns. SetUp stores the goods, partner and unit ids in keys_.
// enterByTheBox then writes a header and a line straight into a kind's tables, with withKeysOf
// adding just the ids that table has columns for, so one routine serves kinds with different
// tables. Each test opens the kind's window on the stored number, runs its print action and closes
// the window before going on to the next document.
class EnteredUnitPrint : public RegisteredWindowsTest, public DocumentDriver {
protected:
    // The base SetUp can skip the test, but a skip there only returns from the base function, so
    // it is checked again before anything is written.
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        exec("insert into zl_ck (name, wid, bit_en) values ('一号仓库', 1, 1)");
        // The employee is selected from zl_bumen so that y_bid is the id of a stored row; a table
        // without rows would add nobody.
        exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) select 'Y01', ?, autoid, '李四' from zl_bumen",
             {tl::shell::cur_wid});
        exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1)");
        exec("insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid) "
             "values ('A1', '六角螺栓', 'M8', 1, 1, 1, 1)");
        keys_ = goodsLineKeys("A1", "一号仓库", "李四");
        // Assigned after goodsLineKeys so that the box's id is the one that stands in keys_,
        // whatever the helper put there.
        keys_["jy_hjid"] = scalar("select autoid from zl_h_jldw where name='箱'");
        // the other side of a transfer, the partner and the in/out kind of kinds that have one
        keys_["ckid_m"] = keys_["ckid"];
        keys_["hkid_m"] = keys_["hkid"];
        keys_["kid"] = 0;
        keys_["churuid"] = 0;
    }

    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // The condition 1=0 fetches no rows but still yields the field list. Names are lowered so that
    // callers can compare without regard to case.
    QStringList columnsOf(const QString& table) {
        tl::db::Dataset ds(tl::shell::DM->adoc_main);
        ds.open("select * from " + table + " where 1=0");
        QStringList names;
        for (int c = 0; c < ds.fieldCount(); ++c) names << ds.fieldName(c).toLower();
        return names;
    }

    // The keys of `table` among `values`, with the values given.
    QVariantMap withKeysOf(const QString& table, QVariantMap values) {
        const QStringList columns = columnsOf(table);
        // Only keys_ is filtered by the table's columns; entries already in values pass through
        // unchecked. An id from keys_ replaces a given value of the same name, so a caller cannot
        // override one here.
        for (auto it = keys_.cbegin(); it != keys_.cend(); ++it)
            if (columns.contains(it.key().toLower())) values.insert(it.key(), it.value());
        return values;
    }

    // An unapproved document of `kind` with one line of 10 boxes at 150.
    void enterByTheBox(const tl::docengine::DocumentKind& kind, const QString& dh) {
        const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
        insertRow(kind.headerTable, withKeysOf(kind.headerTable, {{"dh", dh},
                                                                  {"rq", now},
                                                                  {"wid", tl::shell::cur_wid},
                                                                  {"uid", tl::shell::cur_uid},
                                                                  {"yw_kind", kind.businessText()},
                                                                  {"h_je", 1500},
                                                                  {"ys_je", 1500}}));
        // The amounts have to agree in both units: 10 boxes of 12 are 120 pieces, 150 / 12 is 12.5
        // a piece, and 10 x 150 equals 120 x 12.5, which is 1500.
        insertRow(kind.linesTable, withKeysOf(kind.linesTable, {{"dh", dh},
                                                                {"orderid", 1},
                                                                {"jy_h_bv", 12},
                                                                {"jy_h_sl", 10},
                                                                {"jy_h_dj", 150},
                                                                {"h_sl", 120},
                                                                {"h_dj", 12.5},
                                                                {"zk_dj", 12.5},
                                                                {"t_dj", 12.5},
                                                                {"h_je", 1500},
                                                                {"HT_je", 1500}}));
    }

    // Column name to id, filled in SetUp and read by withKeysOf for headers and lines alike.
    QVariantMap keys_;
};

TEST_P(EnteredUnitPrint, EveryKindPrintsALineInTheUnitItWasEnteredIn) {
    static const QRegularExpression line(QStringLiteral("箱\\s+10\\s+150\\.00\\s+1500\\.00"));
    // Matches 120 or 12.50 only as a whole word between spaces or the text's ends, so a longer
    // number such as 1120 does not count.
    static const QRegularExpression pieces(QStringLiteral("(^|\\s)(120|12\\.50)(\\s|$)"));
    int printed = 0;
    for (const tl::docengine::DocumentKind* kind : tl::docengine::registered_document_kinds()) {
        if (kind->lineDefaults.unitFlag.isEmpty()) continue;  // its lines are kept in the base unit only
        SCOPED_TRACE(kind->windowClass.toStdString());
        const QString dh = kind->prefix + "0001";
        enterByTheBox(*kind, dh);
        openWindow(kind->windowClass);
        ASSERT_NE(w, nullptr);
        showDocument(dh);
        ASSERT_EQ(w->number(), dh);
        const QString text = tl::report::test::printed_text(w->windowTitle().trimmed() + " " + dh, [this] {
            tl::ui::MessageScript quiet;
            run("Action_print");
        });
        EXPECT_TRUE(line.match(text).hasMatch()) << text.toStdString();
        EXPECT_FALSE(pieces.match(text).hasMatch()) << text.toStdString();
        // A print can hold the right line and still carry an error text elsewhere, so these are
        // ruled out separately.
        for (const QString& error : tl::report::test::kErrorTexts) EXPECT_FALSE(text.contains(error)) << text.toStdString();
        closeWindow();
        ++printed;
    }
    // Without this floor the test would pass with nothing checked if the loop skipped the kinds.
    EXPECT_GE(printed, 14) << "orders, receipts, deliveries, returns, quotations, transfers, production, assembly";
}

// 10 boxes and 6 pieces are not 16 of anything: the quantity total prints only while the
// lines share one unit.
TEST_P(EnteredUnitPrint, TheQuantityTotalPrintsWhileTheLinesShareAUnit) {
    // The amount is the box line's 1500 plus the second line's 6 x 12 = 72. The group captures
    // what stands between the label and that amount; with no quantity there the pattern finds
    // nothing to capture.
    static const QRegularExpression total(QStringLiteral("合计\\s+(\\S+)\\s+1572\\.00"));
    const tl::docengine::DocumentKind* receipt = nullptr;
    for (const tl::docengine::DocumentKind* kind : tl::docengine::registered_document_kinds())
        if (kind->windowClass == "Tfrm_jxc_cg_rk_zhu") receipt = kind;
    ASSERT_NE(receipt, nullptr);
    // The first pass gives the second line the same unit as the first, the next pass a different
    // one; everything else stays equal.
    for (const char* unit : {"箱", "个"}) {
        SCOPED_TRACE(unit);
        // Each pass needs its own number, since the first pass's document stays stored.
        const QString dh = QStringLiteral("CR%1").arg(QString(unit) == "箱" ? 1 : 2);
        enterByTheBox(*receipt, dh);
        // SetUp adds only 箱, so 个 has to be in the table already.
        const QVariant unitId = scalar("select autoid from zl_h_jldw where name=?", {unit});
        insertRow(receipt->linesTable, withKeysOf(receipt->linesTable, {{"dh", dh},
                                                                        {"orderid", 2},
                                                                        {"jy_h_bv", 1},
                                                                        {"jy_h_sl", 6},
                                                                        {"jy_h_dj", 12},
                                                                        {"h_sl", 6},
                                                                        {"h_dj", 12},
                                                                        {"h_je", 72}}));
        // withKeysOf has just written the box's id into jy_hjid, so the unit under test is set
        // afterwards, on the second line alone.
        exec("update " + receipt->linesTable + " set jy_hjid=? where dh=? and orderid=2", {unitId, dh});
        // enterByTheBox stored the header with the first line's 1500 only, so it is raised to
        // cover both lines.
        exec("update " + receipt->headerTable + " set h_je=1572, ys_je=1572 where dh=?", {dh});
        openWindow(receipt->windowClass);
        showDocument(dh);
        const QString text = tl::report::test::printed_text(w->windowTitle() + " " + dh, [this] {
            tl::ui::MessageScript quiet;
            run("Action_print");
        });
        const QRegularExpressionMatch m = total.match(text);
        // captured(1) is empty when nothing matched, so a missing total fails this comparison too.
        if (QString(unit) == "箱") EXPECT_EQ(m.captured(1), "16") << text.toStdString();
        else EXPECT_FALSE(m.hasMatch()) << "no total of boxes and pieces\n" << text.toStdString();
        closeWindow();
    }
}

TL_ENGINES(EnteredUnitPrint);

}  // namespace
}  // namespace tl::test
