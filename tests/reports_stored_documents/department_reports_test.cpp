// The other receipt and issue report and the production reports: the kind chosen picks
// both the types listed and the rows run, the outlet scope holds under a custom condition
// joined with "or", and a department narrows the employees offered and the rows shown.
#include "reports_stored_documents/documents_fixture.h"

#include "platform/ui/messages.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace tl::test {

namespace {

QStringList items(const QComboBox* box) {
    QStringList all;
    for (int i = 0; i < box->count(); ++i) all << box->itemText(i);
    return all;
}

}  // namespace

// The helpers read through `window`, so `open` has to come before `types` or `shownLines`; the
// documents are inserted earlier because opening already shows rows.
class DepartmentReports : public DocumentReportTest {
protected:
    // A partnerless document of `kind` in `outlet` by department `department`, one line.
    void addDepartmentDocument(const QString& kind, const QString& dh, const QString& outlet, const QString& goods,
                               const QString& department = QStringLiteral("综合部")) {
        // Only the header takes `department`. The line written below keeps the 综合部 that `addLine`
        // gives every line, so a test that expects a row under another department relies on the
        // header's bmid.
        QVariantMap header{{"bmid", id("zl_bumen", "name", department)}, {"sellid", id("zl_yg", "Y_name", "李四")}};
        // jxc_qtru and jxc_qtchu share this prefix and get a churuid matching their direction; a
        // kind such as jxc_ling gets none.
        if (kind.startsWith("jxc_qt"))
            header.insert("churuid", id("zl_churu", "name", kind == "jxc_qtru" ? "其他入库" : "其他出库"));
        addDocument(kind, dh, outlet, header);
        addLine(kind, dh, 1, goods, 2);
    }

    QStringList types() const { return items(window->findChild<QComboBox*>("combox_rep")); }

    tl::ui::MessageScript messages;
};

TEST_P(DepartmentReports, OtherInOutListsAndRunsTheTypesOfTheKindChosen) {
    // 仅入库 copies the SQL of 明细表 and exists under 其他入库 only, so the length of the type list shows
    // which kind it was built for.
    exec(
        "insert into jxc_qtchururep_set (kind, rep, sqlstr, groupstr, frf, ini) select kind, '仅入库', sqlstr, "
        "groupstr, frf, ini from jxc_qtchururep_set where kind='其他入库' and rep='明细表'");
    addDepartmentDocument("jxc_qtru", "QR0001", "总部", "A1");
    addDepartmentDocument("jxc_qtchu", "QC0001", "东区店", "B1");
    // 南区店 lies beside the operator's outlet, so QC0002 is the row that must never show, whichever
    // kind is chosen.
    addDepartmentDocument("jxc_qtchu", "QC0002", "南区店", "A1");
    open("Tfrm_jxc_qtchururep");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_kind")->currentText(), QStringLiteral("综合"));
    EXPECT_EQ(types(), (QStringList{"明细表", "按货品汇总"}));
    EXPECT_EQ(shownLines(), (QStringList{"QC0001 B1", "QR0001 A1"}));

    // Going from three types back to two proves that the list is rebuilt and 仅入库 dropped. 综合 comes
    // last because the custom condition below runs under the kind left chosen here.
    const struct {
        const char* kind;
        QStringList types;
        QStringList lines;
    } cases[] = {{"其他入库", {"明细表", "按货品汇总", "仅入库"}, {"QR0001 A1"}},
                 {"其他出库", {"明细表", "按货品汇总"}, {"QC0001 B1"}},
                 {"综合", {"明细表", "按货品汇总"}, {"QC0001 B1", "QR0001 A1"}}};
    for (const auto& c : cases) {
        set("combox_kind", c.kind);
        // Checked before Action_select: the types follow the choice of kind at once, while the
        // rows are compared only after the select.
        EXPECT_EQ(types(), c.types) << c.kind;
        trigger(window, "Action_select");
        EXPECT_EQ(shownLines(), c.lines) << c.kind;
    }
    // Each line has quantity 2, so this condition holds for all three documents. Joined by "or"
    // without brackets around the outlet scope, it would let QC0002 in.
    set_custom_condition(window, "or", "数量", ">", "0");
    trigger(window, "Action_select");
    EXPECT_EQ(shownLines(), (QStringList{"QC0001 B1", "QR0001 A1"})) << "南区店 stays out";
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_P(DepartmentReports, ADepartmentNarrowsTheEmployeesToItsEnabledOnesOfTheOutletAndTheRows) {
    insertRow("zl_bumen", {{"name", "生产部"}});
    const QVariant production = id("zl_bumen", "name", "生产部");
    const struct {
        const char* code;
        const char* name;
        const char* outlet;
        // 钱七 fails only by being disabled and 孙八 only by outlet, which leaves 王强 as the one
        // employee to be offered.
        int enabled;
    } employees[] = {{"Y11", "王强", "总部", 1}, {"Y12", "钱七", "总部", 0}, {"Y13", "孙八", "南区店", 1}};
    for (const auto& e : employees)
        insertRow("zl_yg", {{"Y_code", e.code},
                            {"Y_name", e.name},
                            {"y_wid", id("csys_wd", "name", e.outlet)},
                            {"y_bid", production},
                            {"bit_en", e.enabled}});
    addDepartmentDocument("jxc_ling", "LY0001", "总部", "A1", "生产部");
    addDepartmentDocument("jxc_ling", "LY0002", "总部", "B1");
    open("Tfrm_jxc_ling_rep");
    EXPECT_EQ(shownLines(), (QStringList{"LY0001 A1", "LY0002 B1"}));
    set("combox_bmid", "生产部");
    EXPECT_EQ(items(window->findChild<QComboBox*>("combox_sellid")), QStringList{"王强"});
    trigger(window, "Action_select");
    // LY0001 is by 李四, who is not in the narrowed list, and still has to show: narrowing the
    // employees must not filter the rows by employee.
    EXPECT_EQ(shownLines(), QStringList{"LY0001 A1"});
    set("combox_bmid", "");
    EXPECT_EQ(items(window->findChild<QComboBox*>("combox_sellid")), QStringList{"王强"})
        << "an empty department keeps the list";
}

TL_ENGINES(DepartmentReports);

}  // namespace tl::test
