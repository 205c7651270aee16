// Barcode labels: one per goods listed, and one per colour and size of each size-colour
// goods, whose barcode follows the goods' composite layout and reads back as printed.
#include "masterdata/dm_zl.h"
#include "masterdata/goods/goods_list.h"
#include "masterdata_goods/goods_fixture.h"
#include "platform/db/dataset.h"
#include "platform/os/program_dir.h"
#include "platform/report/page_painter.h"
#include "platform/report/report.h"
#include "platform/ui/forms.h"
#include "platform/ui/messages.h"
#include "shell/contexts.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace tl::test {

namespace {

using tl::masterdata::DM_ZL;
using tl::masterdata::frm_zl_hp;
using tl::report::ObjectKind;
using tl::report::PreparedReport;

// Collects the text of the barcode objects in page order, which tells what was meant to be
// printed, not whether it can be read.
QStringList barcodes(const PreparedReport& r) {
    QStringList texts;
    for (const auto& page : r.pages)
        for (const auto& item : page.items)
            if (item.kind == ObjectKind::Barcode) texts << item.text;
    return texts;
}

// Takes its own copy to sort. Comparing sorted lists ignores the order of the labels but still
// notices a missing or doubled one.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// What a scanner reads from each page of the printed labels (zbarimg of zbar-tools).
QStringList scanned(const PreparedReport& r) {
    QTemporaryDir dir;
    QStringList read;
    constexpr double kPixelsPerMm = 8;  // about 200 dots per inch
    for (int p = 0; p < r.pages.size(); ++p) {
        // Page sizes are in millimetres, so a page 100 mm wide becomes 800 pixels.
        QImage page(QSize(int(r.page.pageWidth() * kPixelsPerMm), int(r.page.pageHeight() * kPixelsPerMm)),
                    QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and bars can be read only against a light ground.
        page.fill(Qt::white);
        QPainter painter(&page);
        tl::report::paint_page(painter, r.page, r.pages[p].items, QRectF(QPointF(0, 0), page.size()));
        painter.end();
        const QString file = dir.filePath(QString("page%1.png").arg(p));
        page.save(file);
        QProcess zbar;
        zbar.start("zbarimg", {"--quiet", "--raw", file});
        // False covers a program that could not start and one still running after 60 seconds. A
        // page without a readable code is no error here: it adds nothing to the list, and the
        // caller's comparison shows the gap.
        if (!zbar.waitForFinished(60000) || zbar.exitStatus() != QProcess::NormalExit) {
            ADD_FAILURE() << "zbarimg (zbar-tools) did not run: " << zbar.errorString().toStdString();
            return read;
        }
        // With --raw the tool prints the bare data, one code per line, so a page with several
        // labels yields several entries.
        read << QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    return read;
}

}  // namespace

// Four goods cover the cases: TA and TB with opposite layouts, TC without a layout, and TD whose
// groups are empty. With 3 colours and 4 sizes, TA and TB come to 12 labels apiece.
class GoodsLabels : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        if (IsSkipped()) return;
        tl::shell::sys_bit_fz = true;
        const qint64 colours = addColourGroup("三色", {"R", "G", "B"});
        const qint64 sizes = addSizeGroup("四码", {"S", "M", "L", "X"});
        const qint64 noColours = addColourGroup("空色组", {});
        const qint64 noSizes = addSizeGroup("空码组", {});
        const qint64 brand = addNamed("zl_h_pinpai", "远航");
        addGoods("TA",
                 {{"bit_cc", 1}, {"zucoid", colours}, {"zucmid", sizes}, {"cc_tm", "货品编码+颜色编码+尺码编码"}});
        // The brand and bit_sell are set on this goods alone, so the filter tests can single it
        // out.
        addGoods("TB", {{"bit_cc", 1},
                        {"zucoid", colours},
                        {"zucmid", sizes},
                        {"cc_tm", "货品编码+尺码编码+颜色编码"},
                        {"h_Pid", brand},
                        {"bit_sell", 1}});
        addGoods("TC", {{"zucoid", colours}, {"zucmid", sizes}});  // no composite layout: no labels
        addGoods("TD", {{"bit_cc", 1},
                        {"zucoid", noColours},
                        {"zucmid", noSizes},
                        {"cc_tm", "货品编码+颜色编码+尺码编码"},
                        {"bit_en", 0}});
        tl::ui::show_form_once(frm_zl_hp, nullptr);
    }
    // Reads the rows the labels are printed from, not the printed pages, and keeps those of one
    // goods.
    QStringList labelBarcodes(const QString& goods) {
        QStringList texts;
        const tl::db::Dataset& rows = *DM_ZL->adoq_zl_hp_print;
        for (int r = 0; r < rows.recordCount(); ++r)
            if (rows.value(r, "h_code").toString() == goods) texts << rows.value(r, "cc_tiaoma").toString();
        return sorted(texts);
    }
    // Joins the code with every pairing of the two lists, in the order given: sizes before colours
    // for TB gives TBSR, TBSG and so on, 12 in all.
    static QStringList composed(const QString& code, const QStringList& first, const QStringList& second) {
        QStringList out;
        for (const QString& a : first)
            for (const QString& b : second) out << code + a + b;
        return sorted(out);
    }
    const QStringList colourCodes{"R", "G", "B"};
    const QStringList sizeCodes{"S", "M", "L", "X"};
};

TEST_P(GoodsLabels, EachColourAndSizeGetsALabelComposedByTheGoodsLayout) {
    frm_zl_hp->Action_cc_tiaomaExecute();
    EXPECT_EQ(labelBarcodes("TA"), composed("TA", colourCodes, sizeCodes));
    EXPECT_EQ(labelBarcodes("TB"), composed("TB", sizeCodes, colourCodes));
    EXPECT_TRUE(labelBarcodes("TC").isEmpty());
    EXPECT_EQ(labelBarcodes("TD"), QStringList({""}));  // groups without members: one row, no barcode
    // TA and TB give 12 each, TD its single row, and TC nothing.
    EXPECT_EQ(DM_ZL->adoq_zl_hp_print->recordCount(), 12 + 12 + 1);
}

TEST_P(GoodsLabels, TheFiltersNarrowTheLabelsOfBothLayouts) {
    // The counts follow from the four goods: the brand and 不核算库存 each leave TB's 12, 核算库存 leaves
    // TA's 12 and TD's 1, and 否 leaves TD, the disabled one. A code of T matches them all, hence
    // 25.
    const struct {
        const char* control;
        QString text;
        int labels;
    } cases[] = {{"combox_h_pinpai", "远航", 12}, {"edit_h_code", "T", 25},   {"combox_bit", "不核算库存", 12},
                 {"combox_bit", "核算库存", 13},  {"combox_bit_en", "否", 1}, {"combox_h_kind", "1002", 25}};  // 1002 names no category: no filter
    for (const auto& c : cases) {
        // Drops the filter of the case before. Without it the brand would still hold in the second
        // case, which would give 12 instead of 25.
        frm_zl_hp->Action_chongluExecute();
        // A filter is either a combo box or a line edit; findChild returns null for the wrong
        // class, and that picks the branch.
        if (auto* box = frm_zl_hp->findChild<QComboBox*>(c.control)) box->setCurrentText(c.text);
        else frm_zl_hp->findChild<QLineEdit*>(c.control)->setText(c.text);
        frm_zl_hp->Action_cc_tiaomaExecute();
        EXPECT_EQ(DM_ZL->adoq_zl_hp_print->recordCount(), c.labels) << c.control << " " << c.text.toStdString();
    }
}

// Twelve labels of one goods, printed from the shipped template: each barcode object
// holds its label's barcode, and a scanner reads all twelve back from the pages.
TEST_P(GoodsLabels, PrintedSizeColourLabelsScanAsTheirBarcodes) {
    // The brand leaves TB as the only goods, whose layout puts the size first.
    frm_zl_hp->findChild<QComboBox*>("combox_h_pinpai")->setCurrentText("远航");
    tl::ui::MessageScript script;
    MasterDataTest::trigger(frm_zl_hp, "N_cc_print");  // no printer here: a PDF file, and a message
    const PreparedReport labels = frm_zl_hp->sizeColourReport()->prepare();
    const QStringList expected = composed("TB", sizeCodes, colourCodes);
    // Two separate checks: the first compares the text put into the barcode objects, the second
    // what is read from the drawn pages. Wrong data fails both, bad drawing only the second.
    EXPECT_EQ(sorted(barcodes(labels)), expected);
    EXPECT_EQ(sorted(scanned(labels)), expected);
}

TEST_P(GoodsLabels, BarcodeLabelsAreOnePerListedGoods) {
    frm_zl_hp->findChild<QLineEdit*>("edit_h_code")->setText("T");
    // The filter takes effect when the list is queried, and these labels follow the goods listed,
    // so the query comes before printing.
    MasterDataTest::trigger(frm_zl_hp, "Action_select");
    tl::ui::MessageScript script;
    MasterDataTest::trigger(frm_zl_hp, "N1");
    const PreparedReport labels = frm_zl_hp->labelReport()->prepare();
    // The plain label carries the goods code and needs no size-colour layout, so TC has one here
    // too, and so does the disabled TD.
    EXPECT_EQ(sorted(barcodes(labels)), QStringList({"TA", "TB", "TC", "TD"}));
    EXPECT_EQ(sorted(scanned(labels)), QStringList({"TA", "TB", "TC", "TD"}));
}

TL_ENGINES(GoodsLabels);

}  // namespace tl::test
