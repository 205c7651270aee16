// Every report window registered, taken from the registry rather than a list of our own:
// each type its definition table offers, under each of its sources, runs on the engine
// over deliveries, transfers and counts, once as it opens and once with every filter
// and each custom-condition label in use; each type prints, previews and exports what the
// grid shows; every row of every definition table is a type some window offers; and every
// window's report query exists in its data module.
#include "reports_transfer/transfer_fixture.h"

#include "platform/db/connection.h"
#include "platform/os/launch_recorder.h"
#include "platform/report/preview_window.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/messages.h"
#include "platform_report/report_fixture.h"
#include "platform_xlsx/workbook_reader.h"
#include "reports/definition_tables.h"
#include "reports/report_windows.h"
#include "server/table_names.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/modal_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace tl::test {

using tl::reportengine::ColumnKind;
using tl::reports::ReportWindowKind;
using tl::reports::SelectOutcome;

namespace {

// Matches nothing, and would break a statement that spliced it.
const QString kTyped = QStringLiteral("x'%_\\");

// A value of the label's kind; a flag's label ("无发票") takes none.
QString custom_value(const ReportWindowKind& kind, const QString& label) {
    for (const tl::reportengine::CustomColumn& c : kind.customColumns)
        if (c.label == label)
            return c.kind == ColumnKind::Number ? "1" : c.kind == ColumnKind::Date ? "2026-01-31" : "x";
    const tl::reportengine::CustomColumn* shared = tl::reportengine::find_custom_column(label);
    if (!shared) return {};
    return shared->kind == ColumnKind::Number ? "1" : shared->kind == ColumnKind::Date ? "2026-01-31" : "x";
}

// The kinds a window runs: each item of its kind chooser, or its one kind.
QStringList offered_kinds(const ReportWindowKind& kind) {
    return kind.kindChooser.isEmpty() ? QStringList{kind.definitions.kindValue} : kind.kindChooser.items;
}

// The types a window offers for a kind: its one statement's, its one type when fixed,
// else every enabled row of that kind.
QStringList offered_types(const ReportWindowKind& kind, const QString& kindValue) {
    if (kind.fixedDefinition) return {kind.fixedDefinition->rep};
    if (kind.fixedType) return {kind.defaultType};
    tl::reportengine::DefinitionSource source = kind.definitions;
    source.kindValue = kindValue;
    return tl::reportengine::report_types(*tl::shell::DM->adoc_main, source);
}

// The warnings logged while it lives.
class LogCapture {
public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::keep)) { lines().clear(); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) lines() << text;
    }
    QtMessageHandler previous_;
};

// Every number in a printed text, as the template formatted it ("1,234.50", "-100", "17%").
QList<double> numbers_in(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d[\\d,]*(\\.\\d+)?"));
    QList<double> found;
    for (auto it = number.globalMatch(text); it.hasNext();) found << it.next().captured().remove(',').toDouble();
    return found;
}

bool holds_number(const QList<double>& numbers, double value) {
    return std::any_of(numbers.begin(), numbers.end(), [value](double n) { return std::abs(n - value) < 0.005; });
}

// A printed title names the report when it holds the window's caption, the kind or the
// type chosen; spaces aside ("S/N 历程表" is printed "S/N历程表").
bool names_the_report(QString title, const QStringList& names) {
    title.remove(' ');
    return std::any_of(names.begin(), names.end(),
                       [&](QString name) { return !name.isEmpty() && title.contains(name.remove(' ')); });
}

// The footer sums the grid shows, by grid position.
QMap<int, double> footer_sums(const tl::ui::DataGrid& grid) {
    QMap<int, double> sums;
    for (int i = 0; i < grid.columnCount(); ++i)
        if (grid.column(i).footer.kind == tl::ui::FooterKind::Sum)
            sums.insert(i, QString(grid.footerText(i)).remove(',').toDouble());
    return sums;
}

// The text of every object on every page of a built report.
QString prepared_text(const tl::report::PreparedReport& report) {
    QStringList texts;
    for (const tl::report::PreparedPage& page : report.pages)
        for (const tl::report::PreparedItem& item : page.items) texts << item.text;
    return texts.join('\n');
}

// A kind and type a window offers, and how a failure names them.
struct Offered {
    QString kindValue;
    QString type;
    std::string where;
};

// The documents added to the fixture's deliveries, transfers and counts, so that most
// windows have rows of today to print and sum: one approved document of each kind dated
// today at 11:00 for 100, with the lines 3 × A1 and 2 × B1 at 20 and tax 10% from 一号仓库
// (money lines of 60 and 40 through 现金), so that no sum is a row's value or another
// sum. Its partner, and its money lines' kind, are the first found. Each goods line is
// one cell of colour and size and one S/N where its kind keeps them; the receipt's lines
// are in the stock.
struct AddedDocument {
    const char* dh;
    const char* header;
    const char* lines;  // none for a bank transfer
    const char* partnerTable;
    const char* moneyKind;  // the statement giving a money line's kindid
    bool receives = false;  // its lines are batches in the stock
};

const AddedDocument kAddedDocuments[] = {
    {"CD0001", "jxc_cg_yd_zhu", "jxc_cg_yd_mx", "zl_qy_gys", nullptr},
    {"CR0001", "jxc_cg_rk_zhu", "jxc_cg_rk_mx", "zl_qy_gys", nullptr, true},
    {"CT0001", "jxc_cg_th_zhu", "jxc_cg_th_mx", "zl_qy_gys", nullptr},
    {"XD0001", "jxc_xs_yd_zhu", "jxc_xs_yd_mx", "zl_qy_kehu", nullptr},
    {"XT0001", "jxc_xs_th_zhu", "jxc_xs_th_mx", "zl_qy_kehu", nullptr},
    {"LY0001", "jxc_ling_zhu", "jxc_ling_mx", nullptr, nullptr},
    {"LT0001", "jxc_ltui_zhu", "jxc_ltui_mx", nullptr, nullptr},
    {"QR0001", "jxc_qtru_zhu", "jxc_qtru_mx", nullptr, nullptr},
    {"QC0001", "jxc_qtchu_zhu", "jxc_qtchu_mx", nullptr, nullptr},
    {"SR0001", "jxc_scrk_zhu", "jxc_scrk_mx", nullptr, nullptr},
    {"SY0001", "a_qtsr_zhu", "a_qtsr_mx", nullptr, "select autoid from zl_shzhi where code='1001'"},
    {"FY0001", "a_fykz_zhu", "a_fykz_mx", nullptr, "select autoid from zl_shzhi where code='1002'"},
    {"KX0001", "a_qtkx_zhu", "a_qtkx_mx", nullptr, "select min(autoid) from zl_qtkx"},
    {"YH0001", "a_bank_zhu", nullptr, nullptr, nullptr},
};

// Those of `values` that `table` has a column for.
QVariantMap columns_of(const QString& table, const QVariantMap& values) {
    QSet<QString> columns;
    for (const QString& c : tl::shell::DM->adoc_main->select("select * from " + table + " where 1=0").columns)
        columns << c.toLower();
    QVariantMap kept;
    for (auto v = values.begin(); v != values.end(); ++v)
        if (columns.contains(v.key().toLower())) kept.insert(v.key(), v.value());
    return kept;
}

QString row_key(const QString& table, const QString& kindValue, const QString& rep) {
    return table + " / " + kindValue + " / " + rep;
}

}  // namespace

class EveryReport : public TransferReportTest {
protected:
    void SetUp() override {
        TransferReportTest::SetUp();
        if (IsSkipped()) return;
        insertRow("zl_qy_gys", {{"K_code", "S01"},
                                {"K_name", "申通五金"},
                                {"qyid", scalar("select autoid from zl_qy where bit_gys=1 order by autoid")}});
        insertRow("zl_zhanghu", {{"name", "银行"}, {"wid", 1}, {"bit_en", 1}});
        insertRow("zl_color", {{"code", "01"}, {"name", "红色"}});
        insertRow("zl_chima", {{"code", "01"}, {"name", "M"}});
        for (const AddedDocument& d : kAddedDocuments) addDocument(d);
    }

    void addDocument(const AddedDocument& d) {
        const QVariant cash = scalar("select autoid from zl_zhanghu where name='现金'");
        const QVariantMap people{{"bmid", scalar("select autoid from zl_bumen where name='综合部'")},
                                 {"sellid", scalar("select autoid from zl_yg where Y_name='李四'")}};
        QVariantMap header{{"dh", d.dh},
                           {"rq", today.toString("yyyy-MM-dd 11:00:00")},
                           {"wid", 1},
                           {"uid", tl::shell::cur_uid.toInt()},
                           {"bit_en", 1},
                           {"h_je", 100},
                           {"ys_je", 100},
                           {"ws_je", 100},
                           {"je", 100},
                           {"zhid", cash},
                           {"zhid_c", cash},
                           {"zhid_r", scalar("select autoid from zl_zhanghu where name='银行'")},
                           {"churuid", scalar("select min(autoid) from zl_churu")}};
        header.insert(people);
        if (d.partnerTable) header.insert("kid", scalar(QStringLiteral("select min(autoid) from ") + d.partnerTable));
        insertRow(d.header, columns_of(d.header, header));
        if (!d.lines) return;
        int orderid = 0;
        for (const auto& [goods, quantity] : {std::pair{"A1", 3}, {"B1", 2}}) {
            QVariantMap line{{"dh", d.dh},
                             {"orderid", ++orderid},
                             {"hid", scalar("select autoid from zl_hp where h_code=?", {goods})},
                             {"jy_hjid", scalar("select autoid from zl_h_jldw where name='个'")},
                             {"hkid", scalar("select autoid from zl_hk where name='无'")},
                             {"ckid", scalar("select autoid from zl_ck where name='一号仓库'")},
                             {"jy_h_sl", quantity},
                             {"h_sl", quantity},
                             {"h_dj", 20},
                             {"h_je", 20 * quantity},
                             {"T_lv", 0.1},
                             {"t_je", 2 * quantity},
                             {"HT_je", 22 * quantity},
                             {"je", 20 * quantity}};
            line.insert(people);
            if (d.moneyKind) line.insert("kindid", scalar(d.moneyKind));
            insertRow(d.lines, columns_of(d.lines, line));
            addDetails(d, line);
            if (d.receives) addBatch(d, line);
        }
    }

    // The line's quantity as one cell of 红色 in size M and under one S/N, where its kind
    // keeps colours and sizes or S/Ns.
    void addDetails(const AddedDocument& d, const QVariantMap& line) {
        const std::pair<const char*, QVariantMap> details[] = {
            {"_cc",
             {{"colorid", scalar("select autoid from zl_color where name='红色'")},
              {"chimaid", scalar("select autoid from zl_chima where name='M'")}}},
            {"_xlh", {{"xlh", QStringLiteral("SN-%1-%2").arg(d.dh).arg(line.value("orderid").toInt())}}}};
        for (const auto& [suffix, values] : details) {
            const QString table = QString::fromLatin1(d.lines).replace("_mx", suffix);
            if (!tl::server::table_exists(*tl::shell::DM->adoc_main, table)) continue;
            QVariantMap row = values;
            row.insert({{"dh", d.dh},
                        {"mxid", scalar(QStringLiteral("select autoid from %1 where dh=? and orderid=?").arg(d.lines),
                                        {d.dh, line.value("orderid")})},
                        {"sl", line.value("h_sl")}});
            insertRow(table, row);
        }
    }

    // The stock batch a receiving line made, untouched since and expiring in 10 days.
    void addBatch(const AddedDocument& d, const QVariantMap& line) {
        const QString batch = QStringLiteral("%1-%2").arg(d.dh).arg(line.value("orderid").toInt());
        QVariantMap row{{"picino", batch},
                        {"h_pihao", batch},
                        {"h_sl_c", 0},
                        {"h_yxrq", today.addDays(10).toString("yyyy-MM-dd 00:00:00")},
                        {"doc_kind", QString::fromLatin1(d.header).remove("_zhu")},
                        {"rq", today.toString("yyyy-MM-dd 11:00:00")}};
        for (const char* column : {"dh", "orderid", "hid", "ckid", "hkid", "h_sl", "h_dj"})
            row.insert(column, line.value(column));
        insertRow("jxc_kucun", row);
    }

    // 查询, waiting for the rows of a window that fetches them in the background: it shows
    // them without a word.
    void expectRuns(const std::string& where) {
        const std::string error = run();
        EXPECT_TRUE(error.empty()) << where << ": " << error;
    }

    // What went wrong, or nothing.
    std::string run() {
        messages.clear();
        QSignalSpy arrived(window, &tl::reports::ReportWindow::rowsArrived);
        trigger(window, "Action_select");
        if (window->isFetching() && !arrived.wait(10000)) return "the rows did not arrive";
        const QStringList said = messages.texts();
        if (window->lastOutcome() == SelectOutcome::Shown && said.isEmpty()) return {};
        return said.isEmpty() ? "failed without a message" : said.join(" | ").toStdString();
    }

    // Every filter filled in: texts that match nothing, the first pick, whole numbers, the
    // boxes ticked.
    void fillFilters(const ReportWindowKind& kind) {
        for (const tl::reports::ReportFilter& f : kind.filters) {
            const QByteArray control = f.control.toLatin1();
            if (f.checkBox) window->findChild<QCheckBox*>(f.control)->setChecked(true);
            else if (!f.picks.isEmpty()) set(control.constData(), f.picks.first().label);
            else set(control.constData(), f.wholeNumberMessage.isEmpty() ? kTyped : QStringLiteral("-1"));
        }
        if (!kind.levelItems.isEmpty()) set("combox_jibie", kind.levelItems.last());
    }

    // Each type of each kind under the current source: as the window opens, then with
    // every filter filled in and each label of the custom condition in turn.
    void runTypes(const ReportWindowKind& kind, const QString& source) {
        QStringList labels = kind.customLabels;
        labels.removeAll(QString());
        eachType(kind, [&](const Offered& offered) {
            const std::string where = offered.where + " " + source.toStdString();
            reset(kind);
            expectRuns(where);
            fillFilters(kind);
            if (labels.isEmpty()) expectRuns(where + " with every filter");
            for (const QString& label : labels) {
                set_custom_condition(window, "and", label, "=", custom_value(kind, label));
                expectRuns(where + " with every filter and " + label.toStdString());
            }
        });
    }

    // Chooses each kind and type the window offers in turn and hands `use` what is chosen.
    void eachType(const ReportWindowKind& kind, const std::function<void(const Offered&)>& use) {
        for (const QString& kindValue : offered_kinds(kind)) {
            if (!kind.kindChooser.isEmpty()) set(kind.kindChooser.control.toLatin1().constData(), kindValue);
            for (const QString& type : offered_types(kind, kindValue)) {
                if (!kind.fixedDefinition) set("combox_rep", type);  // one statement: no type box
                use({kindValue, type, (kind.windowClass + " " + kindValue + " " + type).toStdString()});
            }
        }
    }

    // 打印, 预览 and 导出 of the rows shown: the type's template prints its title and the
    // grid's footer sums without an error text into a file named after the window and the
    // type it runs (the window alone where it shows no type, or the type is named as the
    // window, spaces aside), the preview shows the same title, and the workbook holds the
    // grid's rows with the same sums. The title is returned.
    QString expectOutputsMatchTheGrid(const Offered& offered) {
        const std::string& where = offered.where;
        const QMap<int, double> sums = footer_sums(*window->grid());
        const QString rep = window->definition().rep, caption = window->windowTitle();
        const bool repeats = QString(rep).remove(' ') == QString(caption).remove(' ');
        const QString file = window->kind().fixedDefinition || repeats ? caption : caption + " " + rep;
        const QString printed =
            tl::report::test::printed_text(file, [this] { trigger(window, "Action_print"); });
        const QString title = printed.trimmed().section('\n', 0, 0).trimmed();
        EXPECT_TRUE(names_the_report(title, {window->kind().caption, offered.kindValue, offered.type}))
            << where << " prints the title \"" << title.toStdString() << "\":\n"
            << printed.toStdString();
        for (const QString& error : tl::report::test::kErrorTexts)
            EXPECT_FALSE(printed.contains(error)) << where << " prints " << error.toStdString() << ":\n"
                                                  << printed.toStdString();
        const QList<double> numbers = numbers_in(printed);
        for (auto s = sums.begin(); s != sums.end(); ++s)
            EXPECT_TRUE(holds_number(numbers, s.value()))
                << where << " prints no sum " << s.value() << " of "
                << window->grid()->column(s.key()).fieldName.toStdString() << ":\n"
                << printed.toStdString();

        with_modal<tl::report::PreviewWindow>([this] { trigger(window, "Action_prieve"); },
                                              [&](tl::report::PreviewWindow& preview) {
                                                  EXPECT_TRUE(prepared_text(preview.report()).contains(title)) << where;
                                              });
        expectWorkbookMatchesTheGrid(where, sums);
        return title;
    }

    void expectWorkbookMatchesTheGrid(const std::string& where, const QMap<int, double>& sums) {
        tl::os::LaunchRecorder recorder;
        trigger(window, "Action_excel");
        ASSERT_EQ(recorder.opened.size(), 1) << where;
        const QString book = QUrl(recorder.opened.first()).toLocalFile();
        const tl::xlsx::test::Sheet sheet = tl::xlsx::test::read_sheet(book, 1);
        QFile::remove(book);
        ASSERT_TRUE(sheet.error.isEmpty()) << where << ": " << sheet.error.toStdString();
        const tl::ui::DataGrid& grid = *window->grid();
        const int rows = grid.model()->rowCount();
        int lastRow = 0;
        for (const QString& ref : sheet.cells.keys())
            lastRow = std::max(lastRow, QString(ref).remove(QRegularExpression("[A-Z]")).toInt());
        EXPECT_EQ(lastRow, rows + 1) << where << ": the titles and one row per grid row";
        for (auto s = sums.begin(); s != sums.end(); ++s) {
            double total = 0;
            for (int row = 2; row <= rows + 1; ++row)
                total += sheet.cells.value(tl::xlsx::test::column_letters(s.key()) + QString::number(row)).toDouble();
            EXPECT_NEAR(total, s.value(), 0.005) << where << " column " << grid.column(s.key()).fieldName.toStdString();
        }
    }

    // 重录, the boxes unticked and no custom condition.
    void reset(const ReportWindowKind& kind) {
        trigger(window, "Action_chong");
        for (const tl::reports::ReportFilter& f : kind.filters)
            if (f.checkBox) window->findChild<QCheckBox*>(f.control)->setChecked(false);
        if (!kind.customLabels.isEmpty()) set_custom_condition(window, "", "", "", "");
    }

    tl::ui::MessageScript messages;  // every message the windows show, none answered
};

TEST_P(EveryReport, EveryTypeOfEveryWindowRunsUnderEachSourceWithEveryFilter) {
    const QVector<const ReportWindowKind*> kinds = tl::reports::registered_report_kinds();
    ASSERT_GE(kinds.size(), 10);
    for (const ReportWindowKind* kind : kinds) {
        ASSERT_NE(open(kind->windowClass), nullptr) << kind->windowClass.toStdString();
        if (window->isFetching()) QSignalSpy(window, &tl::reports::ReportWindow::rowsArrived).wait(10000);
        for (const tl::reports::SourceChoice& s : kind->sources) {
            window->findChild<QRadioButton*>(s.control)->setChecked(true);
            runTypes(*kind, s.label);
        }
        for (const tl::reportengine::SourceItem& s : kind->sourceList.items) {
            set(kind->sourceList.control.toLatin1().constData(), s.item);
            runTypes(*kind, s.item);
        }
        if (kind->sources.isEmpty() && kind->sourceList.isEmpty()) runTypes(*kind, {});
        window->close();
        window = nullptr;
    }
}

// Each type prints under a title of its own: one that another type of the window shares
// misnames what is printed.
TEST_P(EveryReport, EveryTypeOfEveryWindowPrintsPreviewsAndExportsTheRowsOfToday) {
    for (const ReportWindowKind* kind : tl::reports::registered_report_kinds()) {
        ASSERT_NE(open(kind->windowClass), nullptr) << kind->windowClass.toStdString();
        QHash<QString, std::string> titled;
        eachType(*kind, [&](const Offered& offered) {
            expectRuns(offered.where);
            const QString title = expectOutputsMatchTheGrid(offered);
            EXPECT_FALSE(titled.contains(title))
                << offered.where << " prints the title of " << titled.value(title) << ": " << title.toStdString();
            titled.insert(title, offered.where);
        });
        window->close();
        window = nullptr;
    }
}

TEST_P(EveryReport, EveryRowOfEveryDefinitionTableIsATypeSomeWindowOffers) {
    QSet<QString> offered;
    QHash<QString, QString> kindColumn;  // by table, where windows share it
    for (const ReportWindowKind* kind : tl::reports::registered_report_kinds()) {
        for (const QString& kindValue : offered_kinds(*kind))
            for (const QString& type : offered_types(*kind, kindValue))
                offered << row_key(kind->definitions.table, kindValue, type);
        if (!kind->definitions.kindColumn.isEmpty())
            kindColumn.insert(kind->definitions.table, kind->definitions.kindColumn);
    }
    tl::db::Connection& c = *tl::shell::DM->adoc_main;
    int rows = 0;
    for (const QString& table : tl::reports::definition_tables()) {
        if (!tl::server::table_exists(c, table)) continue;  // its reports are still to come
        const QString kindOf = kindColumn.value(table, QStringLiteral("''"));
        for (const QVariantList& row : c.select("select " + kindOf + ", rep from " + table + " where bit_en=1").rows) {
            ++rows;
            const QString key = row_key(table, row.value(0).toString(), row.value(1).toString());
            EXPECT_TRUE(offered.contains(key)) << key.toStdString() << " is offered by no window";
        }
    }
    EXPECT_GT(rows, 20);
}

TEST_P(EveryReport, EveryWindowsReportQueryIsHeldByItsDataModule) {
    for (const ReportWindowKind* kind : tl::reports::registered_report_kinds())
        EXPECT_NO_THROW(kind->dataset()) << kind->windowClass.toStdString() << " " << kind->query.module.toStdString()
                                         << "." << kind->query.name.toStdString();
}

TEST_P(EveryReport, AQueryOrModuleThatDoesNotExistRaisesNamingIt) {
    const struct {
        const char* module;
        const char* query;
        const char* named;
    } cases[] = {{"DM_JXC_KC", "adoq_x", "DM_JXC_KC.adoq_x"}, {"DM_X", "adoq_jxc_kucunrep", "DM_X"}};
    for (const auto& c : cases) {
        try {
            tl::shell::module_dataset(c.module, c.query);
            ADD_FAILURE() << c.named << " was found";
        } catch (const std::logic_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.named)) << e.what();
        }
    }
}

TEST_P(EveryReport, AFailingDefinitionIsReportedAsTheTypesFaultWithTheDriverTextInTheLog) {
    const struct {
        const char* windowClass;
        const char* update;
        const char* type;
        const char* caption;
    } cases[] = {
        {"Tfrm_jxc_xs_ckrep",
         "update jxc_xs_ckrep_set set sqlstr='select dh from no_such_table ZH where 1=1' "
         "where rep='明细表'",
         "明细表", "销售出库报表"},
        // Fetched in the background.
        {"Tfrm_jxc_kucunjerep",
         "update jxc_kucunrep_set set sqlstr='select dh from no_such_table K where 1=1' "
         "where kind='当前库存金额'",
         "货品库存汇总", "当前库存金额"},
    };
    const LogCapture log;
    for (const auto& c : cases) {
        exec(c.update);
        open(c.windowClass);
        if (window->isFetching()) QSignalSpy(window, &tl::reports::ReportWindow::rowsArrived).wait(10000);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("报表“%1”的类型“%2”定义有误，查询无法执行。错误详情已写入程序日志。")
                                  .arg(QString::fromUtf8(c.caption), QString::fromUtf8(c.type))})
            << c.windowClass;
        EXPECT_EQ(window->lastOutcome(), SelectOutcome::Failed) << c.windowClass;
        EXPECT_TRUE(shownLines().isEmpty()) << c.windowClass;
        const QStringList& logged = LogCapture::lines();
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const QString& line) {
            return line.contains(c.windowClass) && line.contains("no_such_table");
        })) << logged.join('\n').toStdString();
        messages.clear();
        window->close();
    }
}

TL_ENGINES(EveryReport);

}  // namespace tl::test
