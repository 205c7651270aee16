// An open document window asked to show another document (as its list's 确定 asks it) while
// the server is lost for a moment: the show fails part way, and the window would hold the new
// number beside the old document's header and lines, which 保存 would write over the new one.
// It closes instead, asking nothing, the error told; the next opening shows the asked document
// whole, and nothing stored changed.
#include "planning/plan_editor.h"
#include "platform/db/connection.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/dm.h"
#include "shell/window_openers.h"
#include "support/engines.h"
#include "window_walk.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace tl::test {
namespace {

struct DocumentWindowCase {
    const char* cls;
    const char* header;
    const char* lines;
    // Two stored documents: A1 with the summary 甲单 and one line, B1 with 乙单 and two.
    QStringList seeds;
};

// Rows of the document's tables, as text.
QStringList stored(const DocumentWindowCase& k) {
    QStringList rows;
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    for (const char* table : {k.header, k.lines})
        for (const QVariantList& row : c.select(QString("select * from %1 order by dh").arg(table)).rows) {
            QStringList cells;
            for (const QVariant& v : row) cells << v.toString();
            rows << QString(table) + u':' + cells.join(u'|');
        }
    return rows;
}

// The document the window shows: its number, summary and the number of its lines.
QString shown(QWidget* window) {
    const auto* number = window->findChild<QLineEdit*>(QStringLiteral("edit_dh"));
    const auto* summary = window->findChild<QLineEdit*>(QStringLiteral("Edit_zhaiyao"));
    const tl::ui::DataGrid* grid = window->findChild<tl::ui::DataGrid*>(QStringLiteral("DBGridEh1"));
    const int lines = grid && grid->dataset() && grid->dataset()->isOpen() ? grid->dataset()->recordCount() : -1;
    return QStringLiteral("%1 %2 %3").arg(number ? number->text() : "-", summary ? summary->text() : "-").arg(lines);
}

// Shows `dh` in the open `window` as a document list does, guarded as its command runs.
void show_in(QWidget* window, const QString& dh) {
    auto* number = window->findChild<QLineEdit*>(QStringLiteral("edit_dh"));
    {
        const QSignalBlocker quiet(number);
        number->setText(dh);
    }
    tl::ui::run_guarded([window] { QMetaObject::invokeMethod(window, "Action_showExecute", Qt::DirectConnection); });
}

class FailedLaterShow : public RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        addDocumentPartners();
        addPieceGoods({{"W1", "垫圈"}});
    }
};

TEST_P(FailedLaterShow, AWindowWhoseShowOfAnotherDocumentFailedClosesAndShowsItWholeNextTime) {
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString goodsLine =
        "insert into jxc_qtru_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_sl, h_sl, jy_h_dj)"
        " select '%1', %2, H.autoid, H.h_jid, (select min(autoid) from zl_hk), (select min(autoid) from zl_ck),"
        " Y.y_bid, Y.autoid, %3, %3, 10 from zl_hp H, zl_yg Y where H.h_code='W1'";
    const QString moneyLine = "insert into a_qtsr_mx (dh, kindid, je, memo) values ('%1', 1, %2, '%3')";
    const QList<DocumentWindowCase> cases{
        {"Tfrm_jxc_qtru_zhu",
         "jxc_qtru_zhu",
         "jxc_qtru_mx",
         {"insert into jxc_qtru_zhu (dh, rq, zhaiyao, wid, uid, churuid, bmid, sellid) values ('A1', '" + now +
              "', '甲单', 1, 1, 1, 1, 1)",
          "insert into jxc_qtru_zhu (dh, rq, zhaiyao, wid, uid, churuid, bmid, sellid) values ('B1', '" + now +
              "', '乙单', 1, 1, 1, 1, 1)",
          goodsLine.arg("A1").arg(1).arg(3), goodsLine.arg("B1").arg(1).arg(5), goodsLine.arg("B1").arg(2).arg(7)}},
        {"Tfrm_a_qtsr_zhu",
         "a_qtsr_zhu",
         "a_qtsr_mx",
         {"insert into a_qtsr_zhu (dh, rq, zhaiyao, je, wid, uid) values ('A1', '" + now + "', '甲单', 30, 1, 1)",
          "insert into a_qtsr_zhu (dh, rq, zhaiyao, je, wid, uid) values ('B1', '" + now + "', '乙单', 120, 1, 1)",
          moneyLine.arg("A1").arg(30).arg("甲"), moneyLine.arg("B1").arg(50).arg("乙一"),
          moneyLine.arg("B1").arg(70).arg("乙二")}},
    };
    tl::ui::MessageScript told;  // a question (about edits) fails the test
    for (const DocumentWindowCase& k : cases) {
        SCOPED_TRACE(k.cls);
        for (const QString& seed : k.seeds) exec(seed);
        const QStringList before = stored(k);
        QPointer<QWidget> window = tl::shell::open_registered_window(k.cls, nullptr);
        ASSERT_TRUE(window);
        show_in(window, "B1");
        const QString whole = shown(window);
        EXPECT_EQ(whole, "B1 乙单 2");
        show_in(window, "A1");
        EXPECT_EQ(shown(window), "A1 甲单 1");

        told.clear();
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        c.close();
        show_in(window, "B1");
        c.open(c.settings());
        QApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible()) << "left showing " << shown(window).toStdString();
        ASSERT_EQ(told.shown().size(), 1);
        EXPECT_EQ(told.shown().front().icon, tl::ui::Icon::Error);

        window = tl::shell::open_registered_window(k.cls, nullptr);
        ASSERT_TRUE(window);
        show_in(window, "B1");
        EXPECT_EQ(shown(window), whole);
        EXPECT_EQ(stored(k), before);
        window->close();
        QApplication::processEvents();
    }
}

// The plan editors (BOM and task) show the document their list asks for in place, as after
// their own save and delete: one that fails part way closes them the same way.
TEST_P(FailedLaterShow, APlanEditorWhoseShowOfAnotherDocumentFailedCloses) {
    tl::ui::MessageScript told;
    for (const char* cls : {"Tfrm_zl_bom_mx", "Tfrm_jxc_scrw_mx"}) {
        SCOPED_TRACE(cls);
        QPointer<QWidget> window = tl::shell::open_registered_window(cls, nullptr);
        ASSERT_TRUE(window);
        auto* editor = qobject_cast<tl::planning::PlanEditor*>(window);
        ASSERT_TRUE(editor);
        told.clear();
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        c.close();
        tl::ui::run_guarded([editor] { editor->showDocument(QStringLiteral("B1")); });
        c.open(c.settings());
        QApplication::processEvents();
        EXPECT_TRUE(!window || !window->isVisible()) << "left showing " << editor->number().toStdString();
        ASSERT_EQ(told.shown().size(), 1);
        EXPECT_EQ(told.shown().front().icon, tl::ui::Icon::Error);
    }
}

TL_ENGINES(FailedLaterShow);

}  // namespace
}  // namespace tl::test
