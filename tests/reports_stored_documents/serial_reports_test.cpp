// The S/N reports: a type is the row of the window's own kind, and every filter stays
// within the operator's outlet and those below it.
#include "reports_stored_documents/documents_fixture.h"

#include "platform/ui/messages.h"

#include <gtest/gtest.h>

namespace tl::test {

using tl::reports::SelectOutcome;

class SerialReports : public DocumentReportTest {
protected:
    void SetUp() override {
        DocumentReportTest::SetUp();
        if (IsSkipped()) return;
        addSupplier();
    }

    // A document of `kind` in `outlet` whose one line of A1 carries the serial number.
    void addSerial(const QString& kind, const QString& dh, const QString& outlet, const QString& serial,
                   const QVariantMap& header) {
        addDocument(kind, dh, outlet, header);
        const qint64 line = addLine(kind, dh, 1, "A1", 1);
        insertRow(kind + "_xlh", {{"dh", dh}, {"mxid", line}, {"xlh", serial}, {"sl", 1}});
    }

    tl::ui::MessageScript messages;
};

TEST_P(SerialReports, EveryFilterStaysWithinTheOperatorsOutlets) {
    const QVariantMap supplier{{"kid", id("zl_qy_gys", "K_code", "S01")}};
    addSerial("jxc_cg_rk", "RK0001", "总部", "SN-001", supplier);
    addSerial("jxc_cg_rk", "RK0002", "东区店", "SN-002", supplier);
    addSerial("jxc_cg_rk", "RK0003", "南区店", "SN-003", supplier);
    for (const char* windowClass : {"Tfrm_xlh_cg_rep", "Tfrm_xlh_licheng_rep"}) {
        open(windowClass);
        EXPECT_EQ(shown("xlh"), (QStringList{"SN-001", "SN-002"})) << windowClass;
        // each filter in turn added to those before it
        for (const auto& [control, text] :
             {std::pair{"Edit_xlh", "SN"}, {"Edit_dh", "RK"}, {"Edit_kh", "华北"}, {"Edit_hp", "六角"}}) {
            set(control, text);
            trigger(window, "Action_select");
            EXPECT_EQ(shown("xlh"), (QStringList{"SN-001", "SN-002"})) << windowClass << " " << control;
        }
        window->close();
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_P(SerialReports, ATypeIsTheRowOfTheWindowsOwnKind) {
    // A type of another kind by the same name, ahead of the window's own.
    exec(
        "insert into jxc_xlh_rep_set (kind, rep, sqlstr) values ('采购', '综合', "
        "'select dh from no_such_table ZH where 1=1 tiaojian')");
    exec("update jxc_xlh_rep_set set autoid=0 where kind='采购' and rep='综合'");
    const QVariantMap production{{"bmid", id("zl_bumen", "name", "综合部")}, {"sellid", id("zl_yg", "Y_name", "李四")}};
    addSerial("jxc_ling", "LY0001", "总部", "SN-100", production);
    addSerial("jxc_ltui", "LT0001", "总部", "SN-100", production);
    open("Tfrm_xlh_rep_lt");
    EXPECT_EQ(window->lastOutcome(), SelectOutcome::Shown);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(shown("yw"), (QStringList{"退还", "领用"}));
    EXPECT_EQ(shown("sl").join(' ').remove(".0000"), QStringLiteral("1 -1"));
}

TL_ENGINES(SerialReports);

}  // namespace tl::test
