// Every print of every registered window, on a machine without a printer, goes to a PDF of
// its own named after the window and what it printed: "<window title>" or "<window title>
// <report type or document number>", never after its template nor with the title twice; a
// second print is numbered and leaves the first as it was.
#include "platform/db/dataset.h"
#include "platform/os/file_names.h"
#include "platform/os/program_dir.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "reports/report_window.h"
#include "support/engines.h"
#include "window_walk.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace tl::test {
namespace {

// A command's caption without its letter ("打印[&P]": "打印").
QString label_of(const QAction* a) {
    static const QRegularExpression letter(QStringLiteral(R"(\[&.\]|\(&.\))"));
    return QString(a->text()).remove(letter);
}

// A command of the bar that prints: 打印, or a print of labels ("条码打印"). The words
// before 打印 name what it prints.
bool prints(const QAction* a) {
    return a->objectName() == QStringLiteral("Action_print") || label_of(a).endsWith(QStringLiteral("打印"));
}

QSet<QString> pdfs_in(const QDir& folder) {
    const QStringList names = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return {names.cbegin(), names.cend()};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of the window's control `name` (a line or combo box), empty when it has none.
QString shown(const QWidget* window, const char* name) {
    if (const auto* box = window->findChild<QComboBox*>(QLatin1String(name))) return box->currentText().trimmed();
    if (const auto* line = window->findChild<QLineEdit*>(QLatin1String(name))) return line->text().trimmed();
    return {};
}

// What a print of the window may be named after beyond its title: the report type it runs
// (the default one while its type box is left empty) or the document number it shows, the
// number of the document its list stands on, or the labels its command names; as a file
// name holds them.
QStringList subjects_shown(const QWidget* window, const QAction* print) {
    QStringList subjects{shown(window, "edit_dh"), shown(window, "Edit_dh"), label_of(print).chopped(2)};
    if (const auto* report = qobject_cast<const tl::reports::ReportWindow*>(window))
        subjects << report->definition().rep;
    for (const tl::ui::DataGrid* grid : window->findChildren<tl::ui::DataGrid*>())
        if (grid->dataset() && grid->dataset()->recNo() >= 0 && grid->dataset()->fieldIndex("dh") >= 0)
            subjects << grid->dataset()->field("dh").asString();
    subjects.removeAll(QString());
    for (QString& subject : subjects) subject = tl::os::file_name_of(subject);
    return subjects;
}

// The lists that print the document they stand on have one each: a BOM and a task of the
// product A1 from the material B1, a prepayment and an advance of today.
class PrintNames : public RegisteredWindowsTest {
protected:
    void SetUp() override {
        RegisteredWindowsTest::SetUp();
        if (IsSkipped()) return;
        addDocumentPartners();
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        addPieceGoods({{"A1"}, {"B1"}});
        exec(
            "insert into zl_bom_zhu (dh, rq, hid, h_sl, wid, uid) select 'BOM01', ?, autoid, 1, 1, 1 from zl_hp "
            "where h_code='A1'",
            {now});
        exec(
            "insert into jxc_scrw_zhu (dh, rq, hid, beg_rq, jhend_rq, jh_sl, wid, uid, bit_end) select 'RW01', ?, "
            "autoid, ?, ?, 1, 1, 1, 0 from zl_hp where h_code='A1'",
            {now, now, now});
        for (const char* lines : {"zl_bom_mx", "jxc_scrw_mx"})
            exec(QString("insert into %1 (dh, hid) select ?, autoid from zl_hp where h_code='B1'").arg(lines),
                 {QString(lines).startsWith("zl") ? "BOM01" : "RW01"});
        for (const auto& [table, dh] : {std::pair{"jxc_cg_yf_zhu", "CY01"}, {"jxc_xs_ys_zhu", "XS01"}})
            exec(QString("insert into %1 (dh, rq, kid, je, wid, uid) values (?, ?, 1, 100, 1, 1)").arg(table),
                 {dh, now});
    }
};

TEST_P(PrintNames, EveryPrintIsNamedAfterItsWindowAndWhatItPrintedAndKeepsThePrintBefore) {
    QDir output(tl::os::beside_program(QStringLiteral("output")));
    QStringList printedBy;
    walkWindows([&](const QString& cls, QWidget* window) {
        const QString title = tl::os::file_name_of(window->windowTitle());  // "S/N号销售表": "S_N号销售表"
        for (tl::ui::ActionBar* bar : window->findChildren<tl::ui::ActionBar*>()) {
            for (QAction* a : bar->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (!prints(a)) continue;
                const std::string where = (cls + u' ' + a->objectName()).toStdString();
                for (const QString& earlier : pdfs_in(output)) output.remove(earlier);
                bar->run(a->objectName());
                const QSet<QString> first = pdfs_in(output);
                if (first.isEmpty()) continue;  // nothing to print: a plan list without documents
                ASSERT_EQ(first.size(), 1) << where;
                const QString file = *first.cbegin();
                const QString name = QFileInfo(file).completeBaseName();
                printedBy << cls;
                if (name != title) {
                    EXPECT_TRUE(name.startsWith(title + u' ')) << where << " printed \"" << file.toStdString() << '"';
                    const QString subject = name.mid(title.size() + 1);
                    EXPECT_FALSE(QString(subject).remove(u' ').contains(QString(title).remove(u' ')))
                        << where << " names its title twice: " << file.toStdString();
                    EXPECT_TRUE(subjects_shown(window, a).contains(subject))
                        << where << " printed \"" << file.toStdString() << "\", the window showing "
                        << subjects_shown(window, a).join(", ").toStdString();
                }
                const QByteArray printed = contents(output.filePath(file));
                bar->run(a->objectName());
                EXPECT_EQ(pdfs_in(output) - first, QSet<QString>{name + " (2).pdf"}) << where;
                EXPECT_EQ(contents(output.filePath(file)), printed) << where << ": the first print was replaced";
            }
        }
    });
    EXPECT_GT(printedBy.size(), 50) << printedBy.join(' ').toStdString();
}

TL_ENGINES(PrintNames);

}  // namespace
}  // namespace tl::test
