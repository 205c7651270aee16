// The four sales lists on one small set of documents written into their tables: each
// lists its own kind's documents of the outlets the signed-in one sees, by customer, and
// its contact filter searches the delivery address (quotation, order) or the invoice
// number (delivery, return).
//
//   XB0001 quotation  today      总部    C01  jh_dz 上海浦东
//   XB0002 quotation  yesterday  总部    C02
//   XD0001 order      today      总部    C02  jh_dz 广州天河, a line of B1 (memo 加急)
//   XC0001 delivery   today      总部    C01  fp_no FP-31, a line of A1 by 李四
//   XC0002 delivery   today      南区店  C01  (an outlet the signed-in one does not see)
//   XT0001 return     today      总部    C02  fp_no FP-99
#include "doclist/document_list_window.h"
#include "doclist/document_lists.h"
#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "sales_lists/sales_fixture.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

class SalesLists : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        if (IsSkipped()) return;
        exec("insert into csys_wd (id, pid, code, name, caption, bit_en) values (3, 0, '1002', '南区店', '1002-南区店', 1)");
        const QDate today = QDate::currentDate();
        add("jxc_xs_bj", "XB0001", today, "C01", {{"jh_dz", "上海浦东"}});
        add("jxc_xs_bj", "XB0002", today.addDays(-1), "C02", {});
        add("jxc_xs_yd", "XD0001", today, "C02", {{"jh_dz", "广州天河"}});
        addLine("jxc_xs_yd", "XD0001", "B1", "加急");
        add("jxc_xs_ck", "XC0001", today, "C01", {{"fp_no", "FP-31"}});
        addLine("jxc_xs_ck", "XC0001", "A1", {});
        add("jxc_xs_ck", "XC0002", today, "C01", {{"wid", 3}});
        add("jxc_xs_th", "XT0001", today, "C02", {{"fp_no", "FP-99"}});
    }

    void add(const QString& kind, const QString& dh, const QDate& day, const QString& customer, QVariantMap header) {
        header.insert({{"dh", dh},
                       {"rq", day.toString("yyyy-MM-dd 10:00:00")},
                       {"uid", 0},
                       {"kid", scalar("select autoid from zl_qy_kehu where K_code=?", {customer})},
                       {"h_je", 100},
                       {"ys_je", 100}});
        if (!header.contains("wid")) header.insert("wid", 1);
        insertRow(kind + "_zhu", header);
    }

    void addLine(const QString& kind, const QString& dh, const QString& goods, const QString& memo) {
        insertRow(kind + "_mx", {{"dh", dh},
                                 {"orderid", 1},
                                 {"hid", scalar("select autoid from zl_hp where h_code=?", {goods})},
                                 {"jy_hjid", scalar("select autoid from zl_h_jldw where name='个'")},
                                 {"hkid", scalar("select autoid from zl_hk where name='无'")},
                                 {"ckid", scalar("select autoid from zl_ck where name='一号仓库'")},
                                 {"bmid", scalar("select autoid from zl_bumen where name='综合部'")},
                                 {"sellid", scalar("select autoid from zl_yg where Y_name='李四'")},
                                 {"h_sl", 1},
                                 {"h_memo", memo}});
    }

    tl::doclist::DocumentListWindow* open(const QString& listClass) {
        tl::shell::open_registered_window(listClass, nullptr);
        return tl::doclist::document_list(listClass);
    }

    static QStringList shown(tl::doclist::DocumentListWindow* list) {
        const tl::db::Dataset& rows = *list->grid()->dataset();
        QStringList numbers;
        for (int r = 0; r < rows.recordCount(); ++r) numbers << rows.value(r, "dh").toString();
        numbers.sort();
        return numbers;
    }
};

TEST_P(SalesLists, EachListFindsItsKindsDocumentsByItsFilters) {
    const struct {
        const char* what;
        const char* list;
        int beginDaysBack;
        QVector<std::pair<const char*, QString>> texts;
        QStringList shown;
    } cases[] = {
        {"quotations of today", "Tfrm_jxc_xs_bj_select", 0, {}, {"XB0001"}},
        {"quotations from yesterday", "Tfrm_jxc_xs_bj_select", 1, {}, {"XB0001", "XB0002"}},
        {"quotations of a customer", "Tfrm_jxc_xs_bj_select", 1, {{"combox_kid", "C02-华南百货"}}, {"XB0002"}},
        {"quotation contact: the delivery address", "Tfrm_jxc_xs_bj_select", 1, {{"Edit_lx_info", "浦东"}}, {"XB0001"}},
        {"orders by a line's goods", "Tfrm_jxc_xs_yd_select", 0, {{"Edit_hp_info", "扳手"}}, {"XD0001"}},
        {"orders by a line's memo", "Tfrm_jxc_xs_yd_select", 0, {{"Edit_zy_info", "加急"}}, {"XD0001"}},
        {"order contact: the delivery address", "Tfrm_jxc_xs_yd_select", 0, {{"Edit_lx_info", "天河"}}, {"XD0001"}},
        {"deliveries of the outlets seen", "Tfrm_jxc_xs_ck_select", 0, {}, {"XC0001"}},
        {"delivery contact: the invoice number", "Tfrm_jxc_xs_ck_select", 0, {{"Edit_lx_info", "FP-3"}}, {"XC0001"}},
        {"deliveries by a line's employee", "Tfrm_jxc_xs_ck_select", 0, {{"Edit_ry_info", "李四"}}, {"XC0001"}},
        {"deliveries of another customer", "Tfrm_jxc_xs_ck_select", 0, {{"combox_kid", "C02-华南百货"}}, {}},
        {"returns of today", "Tfrm_jxc_xs_th_select", 0, {}, {"XT0001"}},
        {"return contact: the invoice number", "Tfrm_jxc_xs_th_select", 0, {{"Edit_lx_info", "99"}}, {"XT0001"}},
        {"returns of a customer", "Tfrm_jxc_xs_th_select", 0, {{"combox_kid", "C01-华东商贸"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tl::doclist::DocumentListWindow* list = open(c.list);
        ASSERT_NE(list, nullptr);
        trigger(list, "Action_chong");
        list->findChild<QDateEdit*>("dtp_begrq")->setDate(QDate::currentDate().addDays(-c.beginDaysBack));
        for (const auto& [control, text] : c.texts) {
            if (auto* box = list->findChild<QComboBox*>(control)) box->setEditText(text);
            else list->findChild<QLineEdit*>(control)->setText(text);
        }
        trigger(list, "Action_select");
        EXPECT_EQ(shown(list), c.shown);
    }
}

// The shipped layout names every column of its list's query, in the query's order, and
// the amounts stand where the footer sums; the quotation's list lays out its columns through
// Action_col_set and has no 保存列宽.
TEST_P(SalesLists, ShippedLayoutsFitTheirLists) {
    for (const char* listClass :
         {"Tfrm_jxc_xs_bj_select", "Tfrm_jxc_xs_yd_select", "Tfrm_jxc_xs_ck_select", "Tfrm_jxc_xs_th_select"}) {
        SCOPED_TRACE(listClass);
        tl::doclist::DocumentListWindow* list = open(listClass);
        ASSERT_NE(list, nullptr);
        QStringList bound;
        for (int i = 0; i < list->grid()->columnCount(); ++i) bound << list->grid()->column(i).fieldName;
        EXPECT_EQ(bound, list->kind().fieldNames());
        EXPECT_EQ(list->kind().fieldNames().mid(7, 4), (QStringList{"h_je", "t_je", "zk_je", "ys_je"}));
    }
    tl::doclist::DocumentListWindow* quotations = open("Tfrm_jxc_xs_bj_select");
    EXPECT_NE(quotations->findChild<QAction*>("Action_col_set"), nullptr);
    EXPECT_EQ(quotations->findChild<QAction*>("N5"), nullptr);
    EXPECT_NE(open("Tfrm_jxc_xs_ck_select")->findChild<QAction*>("N5"), nullptr);
}

TL_ENGINES(SalesLists);

}  // namespace tl::test
