/*
 * Checks the templates in the rep folder beside the test program in two ways: by printing them and
 * by measuring their layout. The printing test builds rows from column lists, binds them to a
 * loaded template, prints to PDF and reads the text back. The layout test only parses the files
 * and compares rectangles, so it needs no data. The texts the printing test expects follow from
 * what sample() gives for three lines, so the sample values, the line count and those texts must
 * change together.
 */
#include "shell/report_functions.h"
#include "platform/report/functions.h"
#include "platform/report/report.h"
#include "platform/report/report_print.h"
#include "platform/report/template_file.h"
#include "platform_report/report_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace tl::report {
namespace {

using namespace tl::report::test;

// What a goods document's print data holds (its header query): the partner, the outlet,
// the people, the header's own columns and each line's columns, one row per line.
const QStringList kPartner{"caption", "k_code", "k_name", "K_lxr", "K_tel", "K_shouji",
                           "K_dizhi", "K_bank", "K_bankNo", "K_taxno", "k_memo"};
const QStringList kMember{"hy_code", "K_h_sfz", "K_xyd_je"};
const QStringList kOutlet{"wd", "wd_code", "wd_faren", "wd_bank", "wd_taxno", "wd_tel", "wd_post", "wd_dizhi", "wd_memo"};
const QStringList kPeople{"bmname", "y_name", "username", "shname", "ck_name"};
const QStringList kOrderHeader{"dh",  "rq",  "kid",  "lxr",    "tel",  "jh_rq", "jh_dz", "zhaiyao", "wid",
                               "uid", "shid", "shrq", "bit_en", "h_je", "t_je",  "zk_je", "ys_je"};
// t_je and zk_je stand in kLine as well, so a joined list names them twice. sample() goes by name
// and line alone, which gives both cells of a row the same value.
const QStringList kStockHeader{"dh",    "rq",    "kid",   "lxr",   "tel",   "fk_rq",  "fp_no",   "zhaiyao",
                               "wid",   "uid",   "shid",  "shrq",  "tid",   "bit_en", "bit_jz",  "h_je",
                               "t_je",  "zk_je", "ys_je", "ss_je", "ws_je", "dhzk_je", "t_name"};
const QStringList kLine{"canshua", "canshub", "canshuc", "canshud", "canshue", "canshuf", "h_code",  "h_name",
                        "h_xh",    "jy_h_jldw", "jy_h_bv", "jy_h_sl", "jy_h_dj", "hk_name", "h_sl",    "h_dj",
                        "zk_bl",   "zk_dj",   "zk_je",   "h_je_mx", "T_lv",    "t_dj",    "t_je",    "HT_je",
                        "bit_zp",  "h_pihao", "h_scrq",  "h_yxrq",  "h_memo",  "old_sl",  "old_dh",  "old_rq",
                        "fy_je",   "h_dj_zl", "h_memo_cc", "jy_sl_hj"};
const QStringList kSalesLine{"fen", "fen_kou"};

// Values for the columns a document prints; the others hold their own name.
QVariant sample(const QString& column, int line) {
    static const QHash<QString, QVariant> header{
        {"dh", "CR20240305001"},   {"rq", "2024-03-05 10:20:30"}, {"k_name", "华东五金有限公司"},
        {"K_tel", "021-55551234"}, {"wd", "总店"},                {"ck_name", "一号仓库"},
        {"y_name", "张伟"},        {"username", "王芳"},          {"shname", "李娜"},
        {"zhaiyao", "月底结清"},        {"jh_rq", "2024-03-20 08:00:00"}, {"fk_rq", "2024-04-05 00:00:00"},
    };
    if (column == "h_code") return QStringLiteral("H%1").arg(line + 1, 4, 10, QChar('0'));
    // Three lines give M6, M7 and M8. The printing test looks for M8, so the line after the
    // overlong name has to come out too.
    if (column == "h_name")  // the second line's name is longer than its cell
        return QStringLiteral("六角螺栓 M%1").arg(line + 6) + (line == 1 ? QStringLiteral(" 不锈钢 全牙 国标 外六角 加长型 工业用紧固件") : "");
    if (column == "h_sl" || column == "jy_h_sl") return line + 1;
    if (column == "h_dj" || column == "jy_h_dj") return 12.3456;  // a price of four places
    // The sum of jy_h_sl over three lines, 1 + 2 + 3, repeated on each row; another line count
    // needs another number.
    if (column == "jy_sl_hj") return 6;
    // 12.5 + 25 + 37.5 makes 75 over three lines, which the printing test looks for as 75.00 and
    // in capitals.
    if (column == "h_je_mx") return 12.5 * (line + 1);
    if (column == "fen") return 0.1;
    if (column == "fen_kou") return 1.25 * (line + 1);
    // A column with no value here holds its own name, so its cell is not empty. The lookup minds
    // case: K_tel finds an entry, tel does not.
    return header.value(column, column);
}

std::shared_ptr<DataSource> print_data(const QStringList& columns, int lines) {
    QVector<QVariantList> rows;
    for (int line = 0; line < lines; ++line) {
        QVariantList row;
        for (const QString& c : columns) row << sample(c, line);
        rows << row;
    }
    return std::make_shared<TableSource>(columns, rows);
}

TEST(ShippedTemplates, EachPrintsItsDocumentWithoutAnErrorText) {
    tl::shell::register_report_functions();
    const struct {
        QString file, title;
        QStringList columns;
    } kinds[] = {
        {"jxc_cg_yd.frf", "采购订单", kPartner + kOutlet + kPeople + kOrderHeader + kLine},
        {"JXC_CG_RK.frf", "采购入库单", kPartner + kOutlet + kPeople + kStockHeader + kLine},
        {"JXC_CG_TH.frf", "采购退货单", kPartner + kOutlet + kPeople + kStockHeader + kLine},
        {"JXC_XS_YD.frf", "销售订单", kPartner + kOutlet + kPeople + kOrderHeader + kLine},
        {"JXC_XS_CK.frf", "销售出库单", kPartner + kMember + kOutlet + kPeople + kStockHeader + kLine + kSalesLine},
        {"JXC_XS_TH.frf", "销售退货单", kPartner + kMember + kOutlet + kPeople + kStockHeader + kLine + kSalesLine},
    };
    QTemporaryDir dir;
    for (const auto& k : kinds) {
        Report report;
        ASSERT_TRUE(report.loadFromFile(QCoreApplication::applicationDirPath() + "/rep/" + k.file)) << k.file.toStdString();
        report.setMasterData(print_data(k.columns, 3));
        const QString pdf = dir.filePath(k.file + ".pdf");
        ASSERT_TRUE(print_to_pdf(report.prepare(), pdf));
        // Reads all pages. Should pdftotext give nothing, the error texts would be absent as well,
        // so it is the second loop that proves something was printed.
        const QString text = pdf_text(pdf);
        for (const QString& error : kErrorTexts)
            EXPECT_FALSE(text.contains(error)) << k.file.toStdString() << ": " << text.toStdString();
        for (const QString& shown : {"总店" + k.title, QStringLiteral("CR20240305001"), QStringLiteral("六角螺栓 M8"),
                                     QStringLiteral("摘要：月底结清"), QStringLiteral("柒拾伍圆整"), QStringLiteral("75.00"),
                                     QStringLiteral("12.3456")})
            EXPECT_TRUE(text.contains(shown)) << k.file.toStdString() << " lacks " << shown.toStdString();
    }
    unregister_function("SmallTOBig");
}

// A total printed on its own (a sum, formatted or not, in a summary or footer band) stands
// under the column whose values it adds, where the reader looks for it. Totals in words
// and sums within a wider text are placed by their own layout.
TEST(ShippedTemplates, EachTotalStandsUnderTheColumnItAdds) {
    // [SUM(h_je_mx)] and [FormatFloat('0.00', SUM(h_je_mx))] both capture h_je_mx. The anchors
    // turn away 合计:[SUM(h_je_mx)], whose capture is then empty and is skipped below.
    static const QRegularExpression kTotal(
        QStringLiteral(R"(^\[(?:FormatFloat\('[^']*',\s*)?SUM\((\w+)\)\)?\]$)"), QRegularExpression::CaseInsensitiveOption);
    const QDir rep(QCoreApplication::applicationDirPath() + "/rep");
    int totals = 0;
    for (const QString& file : rep.entryList({"*.frf"}, QDir::Files)) {
        const auto t = read_template_file(rep.filePath(file));
        ASSERT_TRUE(t.has_value()) << file.toStdString();
        const Band* lines = t->band(BandKind::MasterData);
        if (!lines) continue;
        for (const Band& band : t->bands) {
            if (band.kind != BandKind::Summary && band.kind != BandKind::MasterFooter) continue;
            for (const ReportObject& total : band.objects) {
                const QString field = kTotal.match(total.text.trimmed()).captured(1);
                if (field.isEmpty()) continue;
                // An underscore counts as a word character, so a total of h_je does not take a
                // cell showing h_je_mx for its column.
                const QRegularExpression shows(QStringLiteral(R"(\b%1\b)").arg(field), QRegularExpression::CaseInsensitiveOption);
                bool shown = false, under = false;
                for (const ReportObject& value : lines->objects) {
                    if (!value.text.contains(shows)) continue;
                    shown = true;
                    // The two spans must truly overlap: a total from 60 to 100 passes with a
                    // column from 90 to 130 but not with one from 100 to 140, which it only
                    // touches. One overlapping cell is enough when several show the field.
                    under = under || (value.rect.left() < total.rect.right() && total.rect.left() < value.rect.right());
                }
                // With no cell of the field in the lines there is no column to stand under, so
                // such a total is neither judged nor counted.
                if (!shown) continue;
                ++totals;
                EXPECT_TRUE(under) << file.toStdString() << ": the total of " << field.toStdString()
                                   << " stands outside its column";
            }
        }
    }
    // A missing or empty folder gives an empty list and no loop at all; without this count the
    // test would then pass having looked at nothing.
    EXPECT_GT(totals, 20) << "the shipped templates were found";
}

}  // namespace
}  // namespace tl::report
