// The size-colour reports: a filter picked from its list matches the text the list shows,
// and the business kind chosen picks the documents.
#include "reports_stored_documents/documents_fixture.h"

#include "platform/ui/messages.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace tl::test {

// Adds size-colour cells to the documents. A cell belongs to a line through mxid, the line's
// autoid, so the line must be inserted before its cell.
class SizeColourReports : public DocumentReportTest {
protected:
    void SetUp() override {
        DocumentReportTest::SetUp();
        // A skip in the base SetUp returns only from that function; without this check the inserts
        // below would still run.
        if (IsSkipped()) return;
        addSupplier();
        // Needs the supplier added just above. Only B1 is given S01, so that filtering by supplier
        // can tell it from A1.
        exec("update zl_hp set h_gid=? where h_code='B1'", {id("zl_qy_gys", "K_code", "S01")});
        insertRow("zl_color", {{"code", "01"}, {"name", "红"}});
        insertRow("zl_chima", {{"code", "01"}, {"name", "XL"}});
    }

    // Every cell has the same colour and size, 红 and XL, so a filter on either keeps all rows.
    // `line` is the autoid of the line, not its orderid.
    void addCell(const QString& table, const QString& dh, qint64 line, double quantity) {
        insertRow(table, {{"dh", dh},
                          {"mxid", line},
                          {"colorid", id("zl_color", "name", "红")},
                          {"chimaid", id("zl_chima", "name", "XL")},
                          {"sl", quantity}});
    }

    // An opening row of `goods` with its one cell.
    void addOpening(const QString& dh, int orderid, const QString& goods) {
        // An opening row is header and line in one, and its h_sl of 3 equals the quantity of its
        // single cell.
        insertRow("jxc_kucun_csh", {{"dh", dh},
                                    {"orderid", orderid},
                                    {"rq", today.toString("yyyy-MM-dd 08:00:00")},
                                    {"hid", id("zl_hp", "h_code", goods)},
                                    {"ckid", id("zl_ck", "name", "一号仓库")},
                                    {"hkid", id("zl_hk", "name", "无")},
                                    {"jy_hjid", id("zl_h_jldw", "name", "个")},
                                    {"h_sl", 3},
                                    {"wid", id("csys_wd", "name", "总部")},
                                    {"uid", 0}});
        // The row is found by dh alone, so each opening needs a dh of its own, even with a
        // different orderid.
        addCell("jxc_kucun_csh_cc", dh, id("jxc_kucun_csh", "dh", dh).toLongLong(), 3);
    }

    // The item of the list `control` that contains `text`, picked.
    void pick(const char* control, const QString& text) {
        auto* box = window->findChild<QComboBox*>(control);
        // The first item containing `text` wins and its whole text is set, so a caller need not
        // know what else the item shows.
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).contains(text)) return set(control, box->itemText(i));
        // Records a failure without ending the test; the box keeps its earlier choice and the
        // caller goes on.
        ADD_FAILURE() << control << " lists nothing with " << text.toStdString();
    }

    tl::ui::MessageScript messages;
};

TEST_P(SizeColourReports, AFilterPickedFromItsListMatchesTheTextTheListShows) {
    addOpening("CS0001", 1, "A1");
    addOpening("CS0002", 2, "B1");
    open("Tfrm_jxc_cc_csh_rep");
    EXPECT_EQ(shown("h_code"), (QStringList{"A1", "B1"}));
    // B1 alone is in 工具 and supplied by 华北五金, while both goods have a red cell.
    const struct {
        const char* control;
        const char* listed;
        QStringList goods;
    } cases[] = {{"combox_h_kindid", "工具", {"B1"}},
                 {"combox_kid", "华北五金", {"B1"}},
                 {"combox_colorid", "红", {"A1", "B1"}}};
    for (const auto& c : cases) {
        // Each case must start without the filter of the one before: if 工具 or 华北五金 were still set,
        // the colour case would show B1 only instead of A1 and B1.
        trigger(window, "Action_chong");
        pick(c.control, c.listed);
        trigger(window, "Action_select");
        EXPECT_EQ(shown("h_code"), c.goods) << c.control;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_P(SizeColourReports, TheBusinessKindChosenPicksTheDocuments) {
    const QVariantMap customer{{"kid", id("zl_qy_kehu", "K_code", "C01")}};
    addDocument("jxc_xs_ck", "XC0101", "总部", customer);
    // `addLine` runs first, as an argument, and its autoid becomes the cell's mxid; line and cell
    // both hold quantity 2.
    addCell("jxc_xs_ck_cc", "XC0101", addLine("jxc_xs_ck", "XC0101", 1, "A1", 2), 2);
    addDocument("jxc_xs_th", "XT0101", "总部", customer);
    // The return has the same outlet, customer and day as the sale, so only the business kind can
    // separate the two.
    addCell("jxc_xs_th_cc", "XT0101", addLine("jxc_xs_th", "XT0101", 1, "B1", 1), 1);
    open("Tfrm_jxc_cc_xs_rep");
    EXPECT_EQ(window->findChild<QComboBox*>("combox_yw_kind")->currentText(), QStringLiteral("出库"));
    EXPECT_EQ(shown("dh"), QStringList{"XC0101"});
    set("combox_yw_kind", "退货");
    trigger(window, "Action_select");
    EXPECT_EQ(shown("dh"), QStringList{"XT0101"});
    // The report shows the colour's name, not the colorid stored in the cell.
    EXPECT_EQ(shown("color"), QStringList{"红"});
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TL_ENGINES(SizeColourReports);

}  // namespace tl::test
