// A goods item kept in singles and bought and sold by the box of twelve, on every goods-document
// kind: a typist's keys through a new line, and lines in boxes beside lines in singles from
// entry through a change of unit, save, approval, the list, print and export.
#include "window_walk.h"

#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/exported_workbook.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "support/documents/document_driver.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace tl::test {
namespace {

class BoxesAndSingles : public RegisteredWindowsTest, public DocumentDriver {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        addDocumentPartners();
        exec("insert into zl_h_jldw (name, bit_en) values ('箱', 1)");
        exec(
            "insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid, bit_en, h_jia_cg_can, h_jia_ls_can) "
            "select 'A1', '螺栓', 1, 1, autoid, 1, 1, 2.5, 2.5 from zl_h_jldw where name='个'");
        // the single 个 is the base unit; goods are bought and sold by the box of twelve
        exec(
            "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en, bit_cg, bit_xs) select H.autoid, J.autoid, "
            "case when J.name='箱' then 12 else 1 end, '固定比例', 1, case when J.name='箱' then 1 else 0 end, "
            "case when J.name='箱' then 1 else 0 end from zl_hp H, zl_h_jldw J where J.name in ('个', '箱')");
        exec("update zl_hk set bit_cg=1, bit_xs=1 where name='无'");  // the attribute of new lines
        tl::shell::load_default_attributes_and_warehouses();
    }

    void TearDown() override {
        closeWindow();
        RegisteredWindowsTest::TearDown();
    }

    // `window` opened, made active for the keys and its header filled.
    void openActive(const QString& window) {
        openWindow(window);
        ASSERT_NE(w, nullptr);
        w->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        fillHeader();
    }

    // Every header list still empty takes its first entry; the memo is written.
    void fillHeader() {
        for (QComboBox* combo : w->findChildren<QComboBox*>())
            if (combo->isEditable() && combo->isEnabled() && combo->currentText().isEmpty() && combo->count() > 0)
                combo->setEditText(combo->itemText(0));
        if (auto* memo = w->findChild<QLineEdit*>("Edit_zhaiyao")) memo->setText("补货");
    }

    // Each key to whatever has the focus as it comes; '\n' is Enter.
    static void typeKeys(const QString& keys) {
        for (const QChar c : keys) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_NE(at, nullptr) << "nothing has the focus for " << QString(c).toStdString();
            if (c == '\n') QTest::keyClick(at, Qt::Key_Return);
            else QTest::keyClick(at, c.toLatin1());
        }
    }
};

// Each key goes to whatever has the focus as it comes, with no pause between them: the code
// and Enter, Enter at 单位, on through the kind's Enter chain to the quantity, the quantity
// and Enter. Enter at 单位 opens no editor there and passes the ratio the box takes from the
// unit table, and the quantity typed lands in the quantity, worked out in singles.
TEST_P(BoxesAndSingles, EnterAtTheUnitMovesOnAndTheQuantityTypedNextStays) {
    const struct {
        const char* window;
        const char* unit;       // the new line's unit
        const char* afterUnit;  // where Enter at 单位 lands
        const char* quantity;   // the quantity typed
        double singles;         // the 5 typed, in singles
    } kinds[] = {
        {"Tfrm_jxc_cg_yd_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_cg_rk_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_cg_th_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_xs_bj_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_xs_yd_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_xs_ck_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_xs_th_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_kc_db_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_qtru_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        {"Tfrm_jxc_qtchu_zhu", "箱", "jy_h_sl", "jy_h_sl", 60},
        // a count is kept in the base unit, its difference from the book in h_sl
        {"Tfrm_jxc_kc_pd_zhu", "个", "hk_name", "pd_sl", 5},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.window);
        ASSERT_NO_FATAL_FAILURE(openActive(k.window));
        run("Action_rowadd");
        typeKeys("A1\n");
        ASSERT_EQ(currentField(), "jy_h_jldw");
        typeKeys("\n");
        EXPECT_EQ(currentField(), k.afterUnit);
        EXPECT_EQ(w->grid()->indexWidget(w->grid()->currentIndex()), nullptr) << "Enter at 单位 opened an editor";
        for (int press = 0; press < 4 && currentField() != k.quantity; ++press) typeKeys("\n");
        ASSERT_EQ(currentField(), k.quantity);
        typeKeys("5\n");
        EXPECT_EQ(line(0, "jy_h_jldw"), k.unit);
        EXPECT_EQ(line(0, k.quantity).toDouble(), 5);
        EXPECT_EQ(line(0, "h_sl").toDouble(), k.singles);
        closeWindow();
    }
}

// The lines a document holds, as "unit quantity price amount" each.
QStringList shownLines(const DocumentDriver& d, int count) {
    QStringList shown;
    for (int r = 0; r < count; ++r)
        shown << QStringLiteral("%1 %2 %3 %4")
                     .arg(d.line(r, "jy_h_jldw"), d.line(r, "jy_h_sl"),
                          QString::number(d.line(r, "jy_h_dj").toDouble(), 'f', 2),
                          QString::number(d.line(r, "h_je").toDouble(), 'f', 2));
    return shown;
}

// Enter walking back over the code of a filled line moves on to the unit and keeps the
// line: the quantity, the unit and the price typed stay.
TEST_P(BoxesAndSingles, EnterOverTheCodeOfAFilledLineKeepsIt) {
    for (const char* window : {"Tfrm_jxc_cg_rk_zhu", "Tfrm_jxc_xs_ck_zhu", "Tfrm_jxc_kc_db_zhu", "Tfrm_jxc_qtru_zhu"}) {
        SCOPED_TRACE(window);
        ASSERT_NO_FATAL_FAILURE(openActive(window));
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        typeAndEnter("jy_h_jldw", "箱");
        typeAndEnter("jy_h_sl", "3");
        typeAndEnter("jy_h_dj", "40");
        enterIn("h_code");
        EXPECT_EQ(currentField(), "jy_h_jldw");
        EXPECT_EQ(shownLines(*this, 1), QStringList{"箱 3 40.00 120.00"});
        closeWindow();
    }
}

// Ten boxes, six singles and two singles changed to two boxes once saved: the server keeps each
// line in its unit and the stock in singles; the document reopened from its list, printed and
// exported shows each line in its unit at its unit's price; and the next new line proposes
// the last price of a single, twelve times that for a box.
TEST_P(BoxesAndSingles, EachLineKeepsItsUnitFromEntryToPrint) {
    insertRow("zl_ck", {{"name", "二号仓"}, {"wid", 1}, {"bit_en", 1}});
    const struct {
        const char* window;
        int stockSign;  // what approval does to the stock: +1 in, -1 out, 0 nothing
    } kinds[] = {{"Tfrm_jxc_cg_yd_zhu", 0},
                 {"Tfrm_jxc_cg_rk_zhu", 1},
                 {"Tfrm_jxc_qtru_zhu", 1},
                 {"Tfrm_jxc_xs_th_zhu", 1},
                 {"Tfrm_jxc_kc_db_zhu", 0},
                 {"Tfrm_jxc_cg_th_zhu", -1},
                 {"Tfrm_jxc_xs_bj_zhu", 0},
                 {"Tfrm_jxc_xs_yd_zhu", 0},
                 {"Tfrm_jxc_xs_ck_zhu", -1},
                 // the transfer took 150 to the other warehouse: a second receipt stocks what the last 其他出库 takes
                 {"Tfrm_jxc_cg_rk_zhu", 1},
                 {"Tfrm_jxc_qtchu_zhu", -1}};
    ScriptedMessages script;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.window);
        openWindow(k.window);
        ASSERT_NE(w, nullptr);
        fillHeader();
        if (auto* to = w->findChild<QComboBox*>("combox_ckid_m")) to->setEditText("二号仓");
        // ten boxes, six 个 and two 个 at 3 each
        for (const auto& [unit, quantity] : {std::pair{"箱", "10"}, {"个", "6"}, {"个", "2"}}) {
            run("Action_rowadd");
            typeAndEnter("h_code", "A1");
            if (QString(unit) != line(w->grid()->dataset()->recNo(), "jy_h_jldw")) typeAndEnter("jy_h_jldw", unit);
            typeAndEnter("jy_h_sl", quantity);
        }
        typeAndEnter("jy_h_dj", "3");
        ASSERT_EQ(save(), "保存成功");
        // the saved third line becomes two boxes at 36
        typeAndEnter("jy_h_jldw", "箱");
        typeAndEnter("jy_h_dj", "36");
        ASSERT_EQ(save(), "保存成功");
        const QString dh = w->number();
        QStringList stored;
        for (const QVariantList& row :
             tl::shell::DM->adoc_main
                 ->select("select J.name, M.jy_h_sl, M.h_sl from " + w->kind().linesTable +
                              " M join zl_h_jldw J on J.autoid=M.jy_hjid where M.dh=? order by M.orderid",
                          {dh})
                 .rows)
            stored << QStringLiteral("%1 %2 %3").arg(row[0].toString()).arg(row[1].toDouble()).arg(row[2].toDouble());
        EXPECT_EQ(stored, QStringList({"箱 10 120", "个 6 6", "箱 2 24"}));
        const double before = stock("A1");
        approve();
        EXPECT_EQ(w->statusText(), "审核成功");
        EXPECT_EQ(stock("A1") - before, 150 * k.stockSign) << "stock is kept in singles";
        const QStringList entered = shownLines(*this, 3);
        closeWindow();

        openWindow(k.window);
        run("Action_select");
        tl::doclist::DocumentListWindow* list = tl::doclist::document_list(w->kind().dialogs.list);
        ASSERT_NE(list, nullptr);
        list->findChild<QAction*>("Action_select")->trigger();
        tl::db::Dataset& found = *list->grid()->dataset();
        for (int r = 0; r < found.recordCount(); ++r)
            if (found.value(r, "dh").toString() == dh) found.moveTo(r);
        list->findChild<QAction*>("Action_ok")->trigger();
        ASSERT_EQ(w->number(), dh);
        ASSERT_EQ(w->grid()->dataset()->recordCount(), 3);
        const QStringList shown = shownLines(*this, 3);
        EXPECT_EQ(shown, entered);
        EXPECT_EQ(shown.value(1).section(' ', 0, 0), "个");

        const QString printed =
            tl::report::test::printed_text(w->windowTitle().trimmed() + " " + dh, [this] { run("Action_print"); });
        QString rest = printed.simplified();
        for (const QString& l : shown) {
            const QStringList f = l.split(' ');
            const QRegularExpression printedLine(f[0] + "\\s+" + f[1] + "\\s+" + QRegularExpression::escape(f[2]) +
                                                 "\\s+" + QRegularExpression::escape(f[3]));
            const QRegularExpressionMatch m = printedLine.match(rest);
            EXPECT_TRUE(m.hasMatch()) << l.toStdString() << " not printed in order:\n" << printed.toStdString();
            if (m.hasMatch()) rest = rest.mid(m.capturedEnd());
        }
        EXPECT_FALSE(printed.contains(QRegularExpression("合计\\s+18\\s"))) << "no total of boxes and singles";

        const auto sheet = tl::xlsx::test::exported_first_sheet([this] { run("Action_excel"); });
        QMap<QString, QString> letterOf;
        for (auto it = sheet.cells.cbegin(); it != sheet.cells.cend(); ++it)
            if (it.key().endsWith("1") && !it.key().mid(1).contains(QRegularExpression("\\d\\d")))
                letterOf.insert(it.value(), it.key().chopped(1));
        QStringList exported;
        for (int r = 2; r <= 4; ++r) {
            const auto cell = [&](const char* title) {
                return sheet.cells.value(letterOf.value(title) + QString::number(r));
            };
            exported << QStringLiteral("%1 %2 %3 %4")
                            .arg(cell("单位"), cell("数量"))
                            .arg(cell("单价").toDouble(), 0, 'f', 2)
                            .arg(cell("金额").toDouble(), 0, 'f', 2);
        }
        EXPECT_EQ(exported, shown);
        closeWindow();

        // a new line proposes the last price of a single, times twelve for a box
        openWindow(k.window);
        fillHeader();
        if (auto* to = w->findChild<QComboBox*>("combox_ckid_m")) to->setEditText("二号仓");
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 36);
        typeAndEnter("jy_h_jldw", "个");
        EXPECT_EQ(line(0, "jy_h_dj").toDouble(), 3) << "never the box's price for a single";
        closeWindow();
    }
}

// A pack holds what the line says (a floating ratio, 10 unless typed): the ratio typed for a
// line stays while Enter passes over its unit, with the cell opened or not, before and after
// the save; a unit chosen there takes its own ratio.
TEST_P(BoxesAndSingles, EnterOverTheUnitKeepsTheRatioTypedForIt) {
    exec("insert into zl_h_jldw (name, bit_en) values ('包', 1)");
    exec(
        "insert into zl_hp_hj (hid, hjid, bv, kind, bit_en) select H.autoid, J.autoid, 10, '浮动比例', 1 "
        "from zl_hp H, zl_h_jldw J where J.name='包'");
    ScriptedMessages script;
    // where Enter at the unit goes: the ratio, where the kind's Enter chain has it
    const struct {
        const char* window;
        const char* afterUnit;
    } kinds[] = {{"Tfrm_jxc_cg_yd_zhu", "jy_h_bv"}, {"Tfrm_jxc_cg_rk_zhu", "jy_h_bv"},
                 {"Tfrm_jxc_cg_th_zhu", "jy_h_bv"}, {"Tfrm_jxc_xs_bj_zhu", "jy_h_bv"},
                 {"Tfrm_jxc_xs_yd_zhu", "jy_h_bv"}, {"Tfrm_jxc_xs_ck_zhu", "jy_h_bv"},
                 {"Tfrm_jxc_xs_th_zhu", "jy_h_bv"}, {"Tfrm_jxc_kc_db_zhu", "jy_h_sl"},
                 {"Tfrm_jxc_qtru_zhu", "jy_h_sl"},  {"Tfrm_jxc_qtchu_zhu", "jy_h_sl"}};
    for (const auto& [window, afterUnit] : kinds) {
        SCOPED_TRACE(window);
        ASSERT_NO_FATAL_FAILURE(openActive(window));
        run("Action_rowadd");
        typeAndEnter("h_code", "A1");
        typeAndEnter("jy_h_jldw", "包");
        EXPECT_EQ(currentField(), afterUnit);  // a floating ratio is the operator's to type
        EXPECT_EQ(line(0, "jy_h_bv").toDouble(), 10);
        typeAndEnter("jy_h_bv", "8");
        typeAndEnter("jy_h_sl", "5");
        ASSERT_EQ(line(0, "h_sl").toDouble(), 40);
        for (int saved = 0; saved < 2; ++saved) {
            w->grid()->setCurrentIndex(w->grid()->model()->index(0, w->columnOf("jy_h_jldw")));
            typeKeys("\n");
            typeAndEnter("jy_h_jldw", "包");
            EXPECT_EQ(line(0, "jy_h_bv").toDouble(), 8) << (saved ? "saved" : "new");
            ASSERT_EQ(save(), "保存成功");
            EXPECT_EQ(line(0, "h_sl").toDouble(), 40);
        }
        EXPECT_EQ(scalar("select h_sl from " + w->kind().linesTable + " where dh=?", {w->number()}).toDouble(), 40);
        typeAndEnter("jy_h_jldw", "箱");
        EXPECT_EQ(line(0, "jy_h_bv").toDouble(), 12);
        closeWindow();
    }
}

TL_ENGINES(BoxesAndSingles);

}  // namespace
}  // namespace tl::test
