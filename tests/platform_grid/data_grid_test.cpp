#include "grid_fixture.h"
#include "platform/ui/grid_find_dialog.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_routines.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tl::ui;
using tl::test::GridFixture;

TEST_F(GridFixture, ColumnsAreTheFieldsAndStayWhileTheFieldsStay) {
    EXPECT_EQ(titles(), QStringList({"code", "qty", "rq"}));
    GridColumn c = grid.column(1);
    c.title = "数量";
    grid.setColumn(1, c);
    ds.openResult(tl::test::goods_rows());
    EXPECT_EQ(grid.column(1).title, "数量") << "a re-run query with the same fields keeps the layout";
    ds.openResult(tl::test::rows_of({"x", "y"}, {{1, 2}}));
    EXPECT_EQ(titles(), QStringList({"x", "y"}));
}

TEST_F(GridFixture, FooterKinds) {
    grid.setTotals({1});
    EXPECT_EQ(grid.footerText(0), "合计");
    EXPECT_EQ(grid.footerText(1), "119.5");
    grid.setFooter(1, {FooterKind::Avg, {}});
    EXPECT_EQ(grid.footerText(1), "39.833333");
    grid.setFooter(2, {FooterKind::Count, {}});
    EXPECT_EQ(grid.footerText(2), "3");
    ds.openResult(tl::test::rows_of({"code", "qty", "rq"}, {}));
    EXPECT_EQ(grid.footerText(1), "") << "no average of no rows";
    EXPECT_EQ(grid.footerText(2), "0");
}

TEST_F(GridFixture, FootersStayOnTheirPositionsWhenFieldsMove) {
    grid.setTotals({1});
    GridColumn first = grid.column(0), second = grid.column(1);
    first.fieldName = "qty";
    second.fieldName = "code";
    grid.setColumn(0, first);
    grid.setColumn(1, second);
    EXPECT_EQ(grid.footerText(0), "合计");
    EXPECT_EQ(grid.footerText(1), "0") << "position 1 sums whatever field it shows";
    EXPECT_EQ(column_texts(0), QStringList({"10", "9.5", "100"}));
}

namespace {

// The texts a widget paints, as its painter hands them to the paint engine.
class TextRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QStringList& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return 2000;
        case PdmHeight: return 1000;
        case PdmWidthMM: return 529;
        case PdmHeightMM: return 265;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    mutable Engine engine_;
};

QStringList painted_texts(QWidget* widget) {
    TextRecorder recorder;
    QPainter painter(&recorder);
    widget->render(&painter);
    painter.end();
    return recorder.texts();
}

}  // namespace

// A number too wide for its cell or its footer shows that it does not fit, '#' across the
// space, never the digits left in view, which would read as another number; one that fits
// shows as it is.
TEST_F(GridFixture, ANumberTooWideForItsCellShowsThatItDoesNotFit) {
    ds.openResult(tl::test::rows_of({"code", "qty"}, {{"A", 9999999899000000.0}, {"B", 0}}));
    grid.setTotals({1});
    GridColumn qty = grid.column(1);
    qty.width = 45;
    grid.setColumn(1, qty);
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
    ASSERT_EQ(grid.footerText(1), "9999999899000000");
    const QRegularExpression hashes("^#+$");
    for (QWidget* part : {grid.viewport(), grid.findChild<QWidget*>("footer")}) {
        const QStringList texts = painted_texts(part);
        EXPECT_TRUE(texts.filter(hashes).size() == 1) << texts.join('|').toStdString();
        for (const QString& t : texts) EXPECT_FALSE(t.contains("99")) << t.toStdString();
    }
    EXPECT_TRUE(painted_texts(grid.viewport()).contains("0"));
    EXPECT_TRUE(painted_texts(grid.findChild<QWidget*>("footer")).contains("合计"));
}

TEST_F(GridFixture, FooterRowSitsUnderTheRowsOnScreen) {
    grid.setTotals({1});
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
    const QWidget* footer = grid.findChild<QWidget*>("footer");
    ASSERT_TRUE(footer);
    EXPECT_TRUE(footer->isVisible());
    EXPECT_GT(footer->height(), 0);
    EXPECT_LE(grid.viewport()->geometry().bottom(), footer->geometry().top());
    EXPECT_LE(footer->geometry().bottom(), grid.height());
}

TEST_F(GridFixture, TitleClickSortsNumbersAsNumbersAndDatesAsDates) {
    grid.setTitleSort(true);
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column_texts(0), QStringList({"B", "A", "C"}));  // 9.5, 10, 100
    EXPECT_EQ(grid.column(1).title, "↑qty");
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column_texts(0), QStringList({"C", "A", "B"}));
    EXPECT_EQ(grid.column(1).title, "↓qty");
    emit grid.horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(column_texts(0), QStringList({"B", "C", "A"}));  // 2023-12-31, 2024-01-15, 2024-03-01
    EXPECT_EQ(titles(), QStringList({"code", "qty", "↑rq"})) << "one marker, on the clicked column";
}

TEST_F(GridFixture, SortingKeepsWidthsAndHiddenColumns) {
    GridColumn c = grid.column(0);
    c.visible = false;
    grid.setColumn(0, c);
    c = grid.column(2);
    c.width = 150;
    grid.setColumn(2, c);
    sort_grid_eh_by_title(ds, grid, 1);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(2), 150);
}

TEST_F(GridFixture, DatesHeldAsTextSortAsDates) {
    ds.openResult(tl::test::rows_of({"rq"}, {{"2024-03-01 00:00:00"}, {"2023-12-31 10:00:00"}, {"2024-01-15 00:00:00"}}));
    sort_grid_eh_by_title(ds, grid, 0);
    EXPECT_EQ(column_texts(0).first().left(10), "2023-12-31");
}

TEST_F(GridFixture, SortDoesNothingOnAClosedDataset) {
    ds.close();
    sort_grid_eh_by_title(ds, grid, 0);
    EXPECT_EQ(ds.sortText(), "");
}

TEST(GridStriping, RowColoursByPhase) {
    const QColor cream(255, 240, 202), white(Qt::white);
    DataGrid grid;
    EXPECT_FALSE(grid.rowColour(0).isValid());
    grid.setStriping(Striping::CellColour);
    EXPECT_EQ(grid.rowColour(0), white);
    EXPECT_EQ(grid.rowColour(1), cream);
    grid.setStriping(Striping::DrawCell);
    EXPECT_EQ(grid.rowColour(0), cream);
    EXPECT_EQ(grid.rowColour(1), white);
}

TEST_F(GridFixture, CurrentRowIsTheDatasetsRow) {
    grid.setCurrentIndex(grid.model()->index(2, 1));
    EXPECT_EQ(ds.recNo(), 2);
    ds.moveTo(1);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.currentIndex().column(), 1);
}

// Leaving a row posts it; when that fails the error goes up (to the standard error box)
// and the next move is followed again.
TEST_F(GridFixture, MoveAfterARowFailedToPostIsFollowed) {
    ds.setWriter([](tl::db::Connection&, tl::db::Dataset&, int, tl::db::Dataset::RowChange) {});  // no connection: fails
    ds.edit();
    ds.setValue("code", "X");
    EXPECT_THROW(grid.setCurrentIndex(grid.model()->index(2, 0)), tl::db::DbError);
    EXPECT_EQ(ds.recNo(), 0);
    ds.cancel();
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(ds.recNo(), 1);
}

TEST_F(GridFixture, PickListCellsEditWithADropDown) {
    GridColumn c = grid.column(0);
    c.pickList = QStringList{"A", "B", "Z"};
    grid.setColumn(0, c);
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(grid.itemDelegate()->createEditor(grid.viewport(), option, grid.model()->index(0, 0)));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), 3);
    std::unique_ptr<QWidget> plain(grid.itemDelegate()->createEditor(grid.viewport(), option, grid.model()->index(0, 1)));
    EXPECT_FALSE(qobject_cast<QComboBox*>(plain.get()));
}

TEST_F(GridFixture, FindGoesFromTheCellAfterTheCurrentOne) {
    struct Case {
        FindRequest request;
        QModelIndex from;
        int row, column;  // -1: not found
    };
    auto at = [&](int r, int c) { return grid.model()->index(r, c); };
    const Case cases[] = {
        {{"c"}, {}, 2, 0},                                                  // any case, anywhere
        {{"c", -1, FindRequest::Match::Anywhere, true}, {}, -1, -1},        // case-sensitive
        {{"10"}, {}, 0, 1},                                                 // numbers as shown
        {{"10"}, at(0, 1), 2, 1},                                           // "100", after the current cell
        {{"10", -1, FindRequest::Match::Whole}, at(0, 1), -1, -1},
        {{"2024", 2, FindRequest::Match::Start}, at(0, 2), 2, 2},
    };
    for (const Case& c : cases) {
        const QModelIndex found = find_in_grid(grid, c.request, c.from);
        EXPECT_EQ(found.isValid() ? found.row() : -1, c.row) << c.request.text.toStdString();
        EXPECT_EQ(found.isValid() ? found.column() : -1, c.column) << c.request.text.toStdString();
    }
    GridColumn hidden = grid.column(0);
    hidden.visible = false;
    grid.setColumn(0, hidden);
    EXPECT_FALSE(find_in_grid(grid, {"C"}, {}).isValid()) << "hidden columns are not searched";
}

// The sum under a column follows every change of the rows: the footer is never added up
// afresh on a repaint, so it must be kept right step by step.
TEST_F(GridFixture, FooterSumsFollowEveryChangeOfTheRows) {
    grid.setTotals({1});
    ASSERT_EQ(grid.footerText(1), "119.5");
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* sum;
    };
    const Step steps[] = {
        {"an edit in the grid", [&] { grid.model()->setData(grid.model()->index(0, 1), 20); }, "129.5"},
        {"that edit cancelled", [&] { ds.cancel(); }, "119.5"},
        {"a row appended and filled", [&] { ds.append(); ds.setValue("qty", 0.25); }, "119.75"},
        {"the row posted", [&] { ds.post(); }, "119.75"},
        {"a row inserted then cancelled", [&] { ds.insert(); ds.setValue("qty", 1000); ds.cancel(); }, "119.75"},
        {"a row deleted", [&] { ds.moveTo(2); ds.remove(); }, "19.75"},
        {"the rows sorted", [&] { ds.setSortText("qty DESC"); }, "19.75"},
        {"an edit after the sort", [&] { ds.moveTo(0); ds.edit(); ds.setValue("qty", 1); ds.post(); }, "10.75"},
        {"the query run again", [&] { ds.openResult(tl::test::goods_rows()); }, "119.5"},
        {"a column moved onto another field", [&] {
             GridColumn c = grid.column(1);
             c.fieldName = "code";
             grid.setColumn(1, c);
         }, "0"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(grid.footerText(1), s.sum) << s.what;
    }
}

// A footer shows its sum to the millionth without the noise of adding doubles, and a large
// whole sum as the whole number it is.
TEST(GridFooter, SumsShowTheirOwnDigits) {
    const struct {
        double sum;
        const char* shown;
    } cases[] = {{0.1 + 0.2, "0.3"},        {1.0000004, "1"}, {39.8333333, "39.833333"},
                 {999999999999, "999999999999"}, {-0.0, "0"},     {1e20, "100000000000000000000"},
                 {-7.5e-7, "-0.000001"}};
    for (const auto& c : cases) EXPECT_EQ(footer_number(c.sum).toStdString(), c.shown) << c.sum;
}

// Painting the footer of a long grid costs about nothing next to adding up its rows.
TEST(GridFooter, RepaintDoesNotWalkTheRows) {
    const QStringList fields{"code", "a", "b", "c", "d", "e"};
    QVector<QVariantList> rows;
    for (int r = 0; r < 100000; ++r) rows << QVariantList{QString::number(r), r, 0.5, 1, 2, r % 7};
    tl::db::Dataset ds;
    ds.openResult(tl::test::rows_of(fields, rows));
    DataGrid grid;
    grid.setDataset(&ds);
    grid.setTotals({1, 2, 3, 4, 5});
    grid.resize(800, 300);
    grid.show();
    QApplication::processEvents();
    QWidget* footer = grid.findChild<QWidget*>("footer");
    ASSERT_TRUE(footer);

    QElapsedTimer clock;
    clock.start();
    double walked = 0;
    for (int r = 0; r < ds.recordCount(); ++r)
        for (int c = 1; c < fields.size(); ++c) walked += ds.value(r, c).toDouble();
    const qint64 one_walk = clock.nsecsElapsed();
    clock.restart();
    constexpr int kPaints = 50;
    for (int i = 0; i < kPaints; ++i) footer->repaint();
    const qint64 paints = clock.nsecsElapsed();
    EXPECT_LT(paints, one_walk * kPaints / 5) << "one paint costs " << paints / kPaints << " ns, a walk " << one_walk;
    EXPECT_EQ(grid.footerText(1), "4999950000");
    EXPECT_EQ(grid.footerText(2), "50000");
    EXPECT_GT(walked, 0);
}

// Dates read the Chinese way whatever the locale: in the cells and in the cell's editor.
TEST_F(GridFixture, DatesShowInTheChineseFormWhateverTheLocale) {
    ds.openResult(tl::test::rows_of({"rq"}, {{QDate(2026, 12, 13)}}));
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        const QLocale before;
        QLocale::setDefault(locale);
        EXPECT_EQ(column_texts(0), QStringList{"2026-12-13"}) << locale.name().toStdString();
        QStyleOptionViewItem option;
        const QModelIndex cell = grid.model()->index(0, 0);
        std::unique_ptr<QWidget> editor(grid.itemDelegate()->createEditor(grid.viewport(), option, cell));
        grid.itemDelegate()->setEditorData(editor.get(), cell);
        editor->show();
        auto* picker = qobject_cast<QDateTimeEdit*>(editor.get());
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->text(), "2026-12-13") << locale.name().toStdString();
        QLocale::setDefault(before);
    }
}

namespace {

// Keys go where the operator's would: into the open cell editor, else to the grid.
void type_into(tl::ui::DataGrid& grid, const QString& text) {
    for (QChar c : text) {
        QWidget* editor = grid.indexWidget(grid.currentIndex());
        QTest::keyClick(editor ? editor : &grid, c.toLatin1());
    }
}

// What the operator's keys or input method give a cell's editor, opened on it first.
void type_into_editor(tl::ui::DataGrid& grid, const QString& text) {
    grid.edit(grid.currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QInputMethodEvent entered;
    entered.setCommitString(text);
    QApplication::sendEvent(editor, &entered);
}

void press_enter(tl::ui::DataGrid& grid) {
    QWidget* editor = grid.indexWidget(grid.currentIndex());
    QTest::keyClick(editor ? editor : &grid, Qt::Key_Return);
}

}  // namespace

// Enter typed into a cell hands the text to the row and moves on in one press, so what is
// typed right after it lands in the next cell; a window's own Enter runs with the text
// already in the row, and takes the key instead of the move.
TEST_F(GridFixture, EnterInACellCommitsAndMovesOnInOnePress) {
    grid.setEnterMovesColumn(true);
    QVariant seenByHandler;
    grid.setEnterHandler([&] {
        if (grid.currentColumn() != 1) return false;
        seenByHandler = ds.field("qty").value();
        return true;
    });
    grid.show();
    grid.setCurrentIndex(grid.model()->index(0, 0));
    type_into(grid, "Z");
    press_enter(grid);
    EXPECT_EQ(ds.field("code").asString(), "Z");
    EXPECT_EQ(grid.currentColumn(), 1) << "one press moved on";
    type_into(grid, "25");
    press_enter(grid);
    EXPECT_DOUBLE_EQ(seenByHandler.toDouble(), 25);
    EXPECT_EQ(grid.currentColumn(), 1) << "the handler took the key";
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr) << "no editor left open";
}

// A key typed on a cell replaces what it held, in a cell with a pick list as in a plain one.
TEST_F(GridFixture, ATypedKeyReplacesTheCellsText) {
    grid.setEnterMovesColumn(true);
    GridColumn c = grid.column(0);
    c.pickList = QStringList{"A", "B", "Z"};
    grid.setColumn(0, c);
    grid.show();
    for (int column : {0, 1}) {
        grid.setCurrentIndex(grid.model()->index(0, column));
        type_into(grid, "7");
        press_enter(grid);
        EXPECT_EQ(ds.value(0, column == 0 ? "code" : "qty").toString().toStdString(), "7") << "column " << column;
    }
}

// A number cell holding a whole number takes the number typed, decimals and all (full-width
// digits read as plain ones, an exponent as a number); a text that is no number, or a
// number beyond any, is refused in words, the cell keeps its number and the editor stays
// open for the operator to mend it.
TEST_F(GridFixture, ANumberCellTakesTheNumberTypedOrSaysWhyNot) {
    const struct {
        const char* typed;
        double held;
        QStringList said;
    } cases[] = {
        {"120.5", 120.5, {}},
        {"1.2345", 1.2345, {}},
        {"１２０．５", 120.5, {}},
        {"-3", -3, {}},
        {"12x", 100, {"“qty”的值“12x”不是数字，请录入数字。"}},
        {"1e5", 100000, {}},
        {"1e999", 100, {"“qty”的值“1e999”超出了可保存的范围。"}},
    };
    grid.show();
    for (const auto& c : cases) {
        ds.openResult(tl::test::goods_rows());  // C: 100
        grid.setCurrentIndex(grid.model()->index(2, 1));
        tl::ui::MessageScript script;
        grid.edit(grid.currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        ASSERT_NE(editor, nullptr) << "a line of text, not a box of whole numbers";
        editor->selectAll();
        QInputMethodEvent entered;  // what the operator's keys or input method give the editor
        entered.setCommitString(QString::fromUtf8(c.typed));
        QApplication::sendEvent(editor, &entered);
        press_enter(grid);
        EXPECT_DOUBLE_EQ(ds.value(2, "qty").toDouble(), c.held) << c.typed;
        EXPECT_EQ(script.texts(), c.said) << c.typed;
        QWidget* open = grid.indexWidget(grid.currentIndex());
        EXPECT_EQ(open != nullptr, !c.said.isEmpty()) << c.typed;
        if (open) QTest::keyClick(open, Qt::Key_Escape);
    }
}

// A cell is edited by what its column holds, not by what the cell holds now: a price
// proposed as a text still takes only a number, an empty date only a date, a flag 0 or 1,
// a text no more than its column keeps. A refusal names the column's caption, keeps the
// cell as it was and the editor open.
TEST_F(GridFixture, ACellTakesWhatItsColumnHoldsOrSaysWhyNamingItsCaption) {
    const auto declared = [](const char* type) { return tl::db::parseColumnType(QString::fromLatin1(type)); };
    const QVector<GridColumn> columns{
        {.fieldName = "jy_h_dj", .title = "单价", .type = declared("numeric(18,6)")},
        {.fieldName = "h_scrq", .title = "生产日期", .type = declared("timestamp")},
        {.fieldName = "bit_zp", .title = "赠品", .type = declared("integer")},
        {.fieldName = "h_memo", .title = "备注", .type = declared("varchar(5)")},
        {.fieldName = "fen", .title = "积分", .type = declared("integer")},
    };
    const struct {
        int column;
        const char* typed;
        QVariant held;
        const char* said;
    } cases[] = {
        {0, "7y", "0", "“单价”的值“7y”不是数字，请录入数字。"},
        {0, "12.5", 12.5, nullptr},
        {0, "1.1234567", "0", "“单价”的值“1.1234567”有7位小数，最多只能有6位。"},
        {0, "1000000000000", "0", "“单价”的值“1000000000000”超出了可保存的范围（绝对值须小于1000000000000）。"},
        {0, "1e308", "0", "“单价”的值“1e308”超出了可保存的范围（绝对值须小于1000000000000）。"},
        {1, "2026-13-45", "", "“生产日期”的值“2026-13-45”不是日期，请按2026-01-05的样式录入。"},
        {1, "2026/1/5", "2026-01-05", nullptr},
        {2, "x", 0, "“赠品”的值“x”不是1或0，请录入1（是）或0（否）。"},
        {2, "1", 1, nullptr},
        {3, "甲乙丙丁戊己", "", "“备注”的内容有6个字符，最多只能有5个字符。"},
        {3, "甲乙", "甲乙", nullptr},
        {4, "2.5", 0, "“积分”的值“2.5”不是整数，请录入整数。"},
        {4, "7", 7, nullptr},
    };
    grid.setColumns(columns);
    grid.show();
    for (const auto& c : cases) {
        // a line just picked: its price proposed as a text, its date empty
        ds.openResult(tl::test::rows_of({"jy_h_dj", "h_scrq", "bit_zp", "h_memo", "fen"}, {{"0", "", 0, "", 0}}));
        const QString field = columns[c.column].fieldName;
        grid.setCurrentIndex(grid.model()->index(0, c.column));
        tl::ui::MessageScript script;
        type_into_editor(grid, QString::fromUtf8(c.typed));
        press_enter(grid);
        EXPECT_EQ(ds.value(0, field), c.held) << c.typed;
        EXPECT_EQ(script.texts(), c.said ? QStringList{QString::fromUtf8(c.said)} : QStringList()) << c.typed;
        QWidget* open = grid.indexWidget(grid.currentIndex());
        EXPECT_EQ(open != nullptr, c.said != nullptr) << c.typed;
        if (open) QTest::keyClick(open, Qt::Key_Escape);
    }
}

// The box that refuses a typed text takes the focus from the cell's editor; losing it must
// neither hand the text to the row again (a second box) nor close the editor.
TEST_F(GridFixture, ARefusalShowsOnceThoughItsBoxTakesTheFocus) {
    grid.setEnterMovesColumn(true);
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setCurrentIndex(grid.model()->index(2, 1));
    type_into_editor(grid, "12x");
    tl::ui::ScriptPause realBoxes;
    QStringList boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->accept();
        }
    });
    closer.start(10);
    press_enter(grid);
    EXPECT_EQ(boxes, QStringList{"“qty”的值“12x”不是数字，请录入数字。"});
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr) << "the editor stays for the text to be mended";
    EXPECT_EQ(editor->text(), "12x");
    EXPECT_DOUBLE_EQ(ds.value(2, "qty").toDouble(), 100);
    QTest::keyClick(editor, Qt::Key_Escape);
}
