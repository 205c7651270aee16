#include "platform/report/page_painter.h"
#include "platform/report/report_builder.h"
#include "platform/report/text_box.h"
#include "platform_report/report_fixture.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

namespace tl::report {
namespace {

using namespace tl::report::test;

ReportObject cell(double x, double w, const QString& t, int align = Qt::AlignLeft | Qt::AlignVCenter) {
    ReportObject o = text(x, 0, w, 6, t);
    o.frame = FrameAll;
    o.alignment = align;
    return o;
}

// A line band of framed cells with a rule under them, over rows whose goods names are
// short, then long enough to wrap onto several lines.
ReportTemplate line_template() {
    ReportTemplate t;
    ReportObject rule{ObjectKind::Line, {}, {0, 6, 130, 0}};
    t.bands = {
        Band{BandKind::MasterData, 6,
             {cell(0, 30, "[dh]"), cell(30, 60, "[h_name]"), cell(90, 40, "[h_je_mx]", Qt::AlignRight | Qt::AlignVCenter),
              rule}},
        Band{BandKind::PageFooter, 10, {text(0, 0, 130, 10, "第[PAGE#]页")}},
    };
    return t;
}

std::shared_ptr<DataSource> named_rows(int rows, const QString& longName) {
    QVector<QVariantList> data;
    for (int i = 0; i < rows; ++i) data.append({"CR0001", i % 3 == 1 ? longName : QStringLiteral("螺丝"), 8.0});
    return std::make_shared<TableSource>(QStringList{"dh", "h_name", "h_je_mx"}, data);
}

QVector<const PreparedItem*> row_items(const PreparedPage& page, double top) {
    QVector<const PreparedItem*> out;
    for (const PreparedItem& it : page.items)
        if (std::abs(it.rect.top() - top) < 0.01 && it.kind == ObjectKind::Text) out << &it;
    return out;
}

TEST(ReportLayout, ALongNameGrowsItsRowAndTheRowsBelowMoveDown) {
    const QString longName = QStringLiteral("不锈钢六角头螺栓").repeated(8);
    ReportData data;
    data.master = named_rows(120, longName);
    const PreparedReport r = build_report(line_template(), data);
    const double top = r.page.topMm;

    const auto first = row_items(r.pages[0], top);
    ASSERT_EQ(first.size(), 3);
    EXPECT_DOUBLE_EQ(first[0]->rect.height(), 6) << "a short row keeps its height";
    const auto grown = row_items(r.pages[0], top + 6);
    ASSERT_EQ(grown.size(), 3);
    EXPECT_GT(grown[1]->rect.height(), 12) << "three lines or more";
    for (const PreparedItem* it : grown) EXPECT_DOUBLE_EQ(it->rect.height(), grown[1]->rect.height()) << "one height a row";
    const double below = grown[1]->rect.bottom();
    ASSERT_EQ(row_items(r.pages[0], below).size(), 3) << "the next row starts where the grown one ends";
    int rules = 0;
    for (const PreparedItem& it : r.pages[0].items) rules += it.kind == ObjectKind::Line && std::abs(it.rect.top() - below) < 0.01;
    EXPECT_EQ(rules, 1) << "the rule under the grown row moves down with it";

    // Grown rows still break pages before the footer.
    const double limit = r.page.pageHeight() - r.page.bottomMm - 10;
    int rows = 0;
    for (const PreparedPage& page : r.pages)
        for (const PreparedItem& it : page.items)
            if (it.text == "CR0001") {
                ++rows;
                EXPECT_LE(it.rect.bottom(), limit + 1e-6);
            }
    EXPECT_EQ(rows, 120);
    EXPECT_GT(r.pages.size(), 3) << "120 rows of 6 mm fill 3 pages; grown rows take more";
}

// Ink of the page drawn at 20 pixels a millimetre.
QImage render(const QVector<PreparedItem>& items) {
    PageSetup page{100, 40, false, 0, 0, 0, 0};
    QImage img(2000, 800, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paint_page(p, page, items, QRectF(0, 0, 2000, 800));
    return img;
}

// Inked pixels outside `mm` (grown by half the frame's line and a pixel of antialiasing),
// and the right-most inked column inside it.
std::pair<int, int> ink(const QImage& img, const QRectF& mm) {
    const QRect inside = QRectF(mm.topLeft() * 20, mm.size() * 20).toAlignedRect().adjusted(-3, -3, 3, 3);
    int outside = 0, right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, y)) > 200) continue;
            if (!inside.contains(x, y)) ++outside;
            else right = std::max(right, x);
        }
    return {outside, right};
}

TEST(ReportLayout, TextStaysInsideItsFrameAndNumbersKeepClearOfTheBorder) {
    ReportObject name = text(10, 10, 30, 6, QStringLiteral("不锈钢六角头螺栓").repeated(8));
    name.frame = FrameAll;
    EXPECT_EQ(ink(render({name}), name.rect).first, 0) << "a text that cannot grow is cut at its frame";

    ReportObject amount = text(10, 10, 30, 6, "12345678.90");
    amount.alignment = Qt::AlignRight | Qt::AlignVCenter;
    const auto [outside, right] = ink(render({amount}), amount.rect);
    EXPECT_EQ(outside, 0);
    EXPECT_LE(right, (amount.rect.right() - 0.3) * 20) << "a right-aligned number keeps a margin";
    EXPECT_GE(right, (amount.rect.right() - 1.5) * 20);
}

// A document number or a date has nowhere to break: wider than its cell, it is set
// smaller and printed whole on the row's one line, where its end went on to a second
// line the row had no room for and its last digits were lost.
TEST(ReportLayout, AWordWiderThanItsCellIsSetSmallerToFitItWhole) {
    for (const QString& word : {QStringLiteral("CR202612150001"), QStringLiteral("2026-12-15")}) {
        const ReportObject number = text(10, 10, 15, 6, word);
        const auto [outside, right] = ink(render({number}), number.rect);
        EXPECT_EQ(outside, 0) << word.toStdString();
        EXPECT_LE(right, (number.rect.right() - 0.3) * 20) << word.toStdString() << " reaches the frame, cut";
        EXPECT_EQ(wrapped_height_mm(number), 0) << word.toStdString();
    }
}

// A SUM in the line band is the same sum for every line and is worked out once; the page
// footer's sum covers its page's lines.
TEST(ReportLayout, SumInTheLineBandIsLinearInTheLines) {
    ReportTemplate t = receipt_template();
    t.bands[2].objects << text(100, 0, 40, 6, "[SUM(h_je_mx)]") << text(140, 0, 40, 6, "[SUM(counted)]");
    t.bands[4].objects << text(150, 0, 40, 10, "[SUM(h_je_mx)]");
    ReportData data;
    data.master = receipt_rows(4000);
    int lookups = 0;
    data.getValue = [&](const QString&) -> std::optional<QVariant> {
        ++lookups;
        return 1;
    };
    QElapsedTimer timer;
    timer.start();
    const PreparedReport r = build_report(t, data);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(lookups, 4000) << "each line looked at once for the sum of all lines";
    int totals = 0;
    for (const PreparedPage& page : r.pages)
        for (const PreparedItem& it : page.items) totals += it.text == "1005";
    EXPECT_EQ(totals, 4000) << "the document's total on every line";
    const auto footerSum = [&](int page) { return r.pages[page].items.last().text; };
    EXPECT_EQ(footerSum(1), QString::number(39 * 8)) << "the second page's own lines";
    EXPECT_EQ(footerSum(0), QString::number(1005 - 8 * (4000 - 39))) << "the first line balances the others";
}

}  // namespace
}  // namespace tl::report
