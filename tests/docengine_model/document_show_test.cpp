/*
 * Checks what the model presents once a document is opened, whether new, taken over from a
 * purchase order or loaded by number, and what it then derives for lines: tax rate, picked
 * defaults and formula results. Tests put their settings into the tables by SQL, call show() where
 * lists or formulas have to be read again, and then work through the shared model header and the
 * lines dataset. Round trips go through save() and back by setNumber() followed by show(), so the
 * later expectations rest on stored rows and not on what was typed.
 */
#include "docengine_model/receipt_fixture.h"

#include "docengine/line_dataset.h"
#include "shell/sign_in_context.h"

#include <gtest/gtest.h>
#include <utility>

namespace tl::test {
namespace {

using tl::docengine::DocumentState;
using tl::docengine::LineFields;
using tl::docengine::ListSource;

class DocumentShow : public ReceiptTest {
protected:
    // A purchase order with one line of 5 boxes of A01 (its line key 7), its parameter
    // canshua left empty, as the order's window would have saved it.
    void addOrder() {
        // kid holds the supplier's autoid, while the header later shows the supplier's text. As an
        // insert from a select, this adds no row and raises no error if G01 is absent.
        exec(
            "insert into jxc_cg_yd_zhu (dh, rq, kid, lxr, wid, uid, zhaiyao) "
            "select 'CD1', '2024-03-01 09:00:00', autoid, '王五', ?, ?, '订单摘要' from zl_qy_gys where K_code='G01'",
            {tl::shell::cur_wid, tl::shell::cur_uid});
        // The four tables are joined without conditions between them, so each has to be narrowed
        // to a single row for exactly one line to result. The figures agree with each other: 5
        // boxes of 12 give h_sl 60, and 60 a box gives 5 for the base unit. The 'a' in canshu_kong
        // marks canshua as empty, which is why canshub reads back as 0 and canshua as an empty
        // text.
        exec(
            "insert into jxc_cg_yd_mx (dh, orderid, hid, jy_hjid, hkid, ckid, bmid, sellid, jy_h_sl, jy_h_dj, "
            "jy_h_bv, h_sl, h_dj, zk_bl, canshu_kong) "
            "select 'CD1', 7, H.autoid, J.autoid, 1, C.autoid, 1, Y.autoid, 5, 60, 12, 60, 5, 100, 'a' "
            "from zl_hp H, zl_h_jldw J, zl_ck C, zl_yg Y where H.h_code='A01' and J.name='箱' and C.name=? and "
            "Y.Y_code='Y1'",
            {kWarehouse});
    }
};

TEST_P(DocumentShow, ANewDocumentListsAndDefaults) {
    EXPECT_EQ(model->state(), DocumentState::New);
    EXPECT_EQ(lines->recordCount(), 0);
    EXPECT_TRUE(model->lists().items(ListSource::Partners).contains(kSupplier));
    EXPECT_EQ(model->lists().items(ListSource::TaxTypes), QStringList({"无税", "增值税13%"}));  // input tax only
    EXPECT_TRUE(model->lists().items(ListSource::Warehouses).contains(kWarehouse));
    EXPECT_EQ(model->header().value("tid"), "无税");
    EXPECT_EQ(model->header().value("sellid"), kEmployee);
    EXPECT_EQ(model->header().value("bmid"), "综合部");
    EXPECT_FALSE(model->header().value("rq").isEmpty());
    EXPECT_EQ(model->approved(), 0);
}

TEST_P(DocumentShow, AnOutletWithItsOwnWarehousesSeesOnlyThose) {
    exec("insert into zl_ck (name, bit_en) values ('二号仓', 1)");
    // One row tying a warehouse to the current outlet is enough to narrow the list: kWarehouse,
    // offered in the test above, drops out.
    exec("insert into zl_wdck (wid, ckid) select ?, autoid from zl_ck where name='二号仓'", {tl::shell::cur_wid});
    model->show();
    // the header combo and the line column's pick list alike
    EXPECT_EQ(model->lists().items(ListSource::Warehouses), QStringList({"二号仓"}));
}

TEST_P(DocumentShow, TakingOverAnOrderShowsItsLinesAsNewLinesOfTheReceipt) {
    addOrder();
    // Both header fields are filled before the order is taken over, to tell them apart afterwards:
    // the date survives, the invoice number is emptied.
    model->header().set("rq", "2024-05-05 10:00:00");
    model->header().set("fp_no", "FP-9");
    model->setSourceNumber("CD1");
    model->show();
    EXPECT_EQ(model->state(), DocumentState::TakenOver);
    ASSERT_EQ(lines->recordCount(), 1);
    EXPECT_EQ(lineText(0, "canshua"), "") << "a parameter left empty comes over empty";
    EXPECT_EQ(lineText(0, "canshub"), "0");
    EXPECT_EQ(lineText(0, "h_code"), "A01");
    EXPECT_EQ(lineText(0, "jy_h_jldw"), "箱");
    EXPECT_EQ(lineText(0, "old_dh"), "CD1");
    EXPECT_EQ(lineText(0, "h_sl").toDouble(), 60);   // nothing of it received yet
    EXPECT_EQ(lineText(0, "old_sl").toDouble(), 0);  // nothing taken from the new line yet
    EXPECT_EQ(lineText(0, "old_rq"), "2024-03-01 09:00:00");
    EXPECT_EQ(lineText(0, "orderid"), "");  // a key of its own at its save
    // The order's line key moves to orderid1 and, with old_dh, ties the receipt line to its source
    // line. The save below has to store both next to the receipt's own new orderid.
    EXPECT_EQ(lineText(0, "orderid1"), "7");
    EXPECT_EQ(model->header().value("kid"), kSupplier);
    EXPECT_EQ(model->header().value("lxr"), "王五");
    EXPECT_EQ(model->header().value("zhaiyao"), "订单摘要");
    EXPECT_EQ(model->header().value("rq"), "2024-05-05 10:00:00");  // the receipt's own date stays
    EXPECT_EQ(model->header().value("fp_no"), "");
    EXPECT_EQ(model->header().value("tid"), "无税");
    EXPECT_EQ(model->approved(), 0);

    ASSERT_TRUE(model->save().ok());
    EXPECT_TRUE(model->number().startsWith("CR"));
    EXPECT_EQ(scalar("select old_dh from jxc_cg_rk_mx where dh=?", {model->number()}).toString(), "CD1");
    EXPECT_EQ(scalar("select orderid1 from jxc_cg_rk_mx where dh=?", {model->number()}).toInt(), 7);
    EXPECT_EQ(scalar("select orderid from jxc_cg_rk_mx where dh=?", {model->number()}).toString(),
              lineText(0, "orderid"));
}

TEST_P(DocumentShow, ALoadedDocumentsInvoiceTypeGivesNewLinesItsRate) {
    exec("update zl_tv set t_lv=0.13 where t_name='增值税13%'");
    fillHeader();
    model->header().set("tid", "增值税13%");
    addLine("A01", 1, 10);
    ASSERT_TRUE(model->save().ok());
    const QString dh = model->number();
    // The new document puts the rate back to 0, so the 0.13 found after loading can only come from
    // the loaded invoice type, not from the line entered earlier.
    model->newDocument();
    EXPECT_EQ(model->currentTaxRate(), "0");
    model->setNumber(dh);
    model->show();
    EXPECT_EQ(model->header().value("tid"), "增值税13%");
    EXPECT_EQ(model->currentTaxRate(), "0.13");
    // An unknown invoice type gives an empty result, whereas a known one with no tax gives a
    // present "0"; callers have to test for presence before reading the rate.
    EXPECT_FALSE(model->chooseTaxType("nothing"));
    EXPECT_EQ(*model->chooseTaxType("无税"), "0");
}

// The header shows its document's first line (its warehouse here), each time it is read:
// PostgreSQL plans the reading for the number of each of its first runs, then once for any.
TEST_P(DocumentShow, EachLoadShowsTheDocumentsOwnFirstLine) {
    const QString second = QStringLiteral("二号仓");
    exec("insert into zl_ck (name, bit_en, bit_cg) values (?, 1, 1)", {second});
    // Saves a new two-line document with the given warehouses and returns its number. It has to
    // start with newDocument(), or the next save would keep the previous number. The save is
    // checked with EXPECT because googletest's ASSERT macros cannot be used in a function that
    // returns a value.
    const auto saved = [&](const QString& firstWarehouse, const QString& secondWarehouse) {
        model->newDocument();
        fillHeader();
        addLine("A01", 1, 10);
        addLine("B01", 1, 10);
        for (const auto& [row, warehouse] : {std::pair{0, firstWarehouse}, std::pair{1, secondWarehouse}}) {
            lines->moveTo(row);
            lines->edit();
            lines->setValue("ck_name", warehouse);
            lines->post();
        }
        const tl::docengine::SaveResult r = model->save();
        EXPECT_TRUE(r.ok()) << r.panelText.toStdString();
        return model->number();
    };
    const QStringList documents = {saved(second, kWarehouse), saved(kWarehouse, second), saved(second, kWarehouse)};
    const QStringList shown = {second, kWarehouse, second};
    // Nine loads go round the three documents, so the reading is repeated beyond the five runs
    // PostgreSQL by default plans individually. Load 7, for instance, takes document 7 % 3 = 1 and
    // must show kWarehouse, although its neighbours show the other one.
    for (int load = 0; load < 9; ++load) {
        const int at = load % 3;
        model->setNumber(documents[at]);
        model->show();
        EXPECT_EQ(model->header().value("ckid"), shown[at]) << "load " << load << " of " << documents[at].toStdString();
    }
}

TEST_P(DocumentShow, PartnerContactJoinsTelephoneAndMobile) {
    EXPECT_EQ(model->partnerContact(kSupplier), qMakePair(QString("李四"), QString("0571-1/139")));
    // An unknown partner gives two empty texts, not an error.
    EXPECT_EQ(model->partnerContact("nobody"), qMakePair(QString(), QString()));
}

TEST_P(DocumentShow, LineDefaultsTakeThePurchaseUnitAndTheLastPriceOfThisPartner) {
    // The price is per base unit, so the default for a box of A01 is 4 × 12 = 48.
    exec("update zl_hp set h_jia_cg_can=4");
    fillHeader();
    const auto a = model->lineDefaults("A01");
    EXPECT_EQ(a.unit, "箱");
    EXPECT_EQ(a.ratio.toDouble(), 12);
    EXPECT_EQ(a.attribute, "无");  // no allowed attribute: the purchase default
    EXPECT_EQ(a.price.toDouble(), 48) << "never bought: the purchase price of a box";
    EXPECT_EQ(a.discount, "100");
    const auto b = model->lineDefaults("B01");
    EXPECT_EQ(b.unit, "个");
    EXPECT_EQ(b.ratio, "1");

    addLine("A01", 1, 60);
    lines->edit();
    lines->setValue("zk_bl", 90);
    lines->post();
    ASSERT_TRUE(model->save().ok());
    const auto last = model->lineDefaults("A01");
    EXPECT_EQ(last.price.toDouble(), 60);
    EXPECT_EQ(last.discount.toDouble(), 90);
    // The last price belongs to the partner in the header at the time of the call. Changing kid
    // alone brings back 48, since nothing was bought from this one.
    model->header().set("kid", "G02-供应商乙");
    EXPECT_EQ(model->lineDefaults("A01").price.toDouble(), 48);
}

TEST_P(DocumentShow, RecalculationRunsTheFormulasThenTheUnitRuleOfTheLine) {
    // A formula is stored as operands and operator separated by commas, with its target in field;
    // this one sets jy_h_sl to canshua × 2.
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (1, 'jy_h_sl', 'canshua,*,2')");
    model->show();
    LineFields line;
    line.set("h_code", "A01");
    line.set("jy_h_jldw", "箱");
    line.set("canshua", 1);
    line.set("jy_h_sl", 0);
    line.set("jy_h_dj", 60);
    line.set("jy_h_bv", 0);
    line.set("zk_bl", 90);
    line.set("T_lv", 0.17);
    // The result fields are given a value first because a line holds just the fields set on it,
    // and a formula whose target is absent fails.
    for (const char* f : {"h_sl", "h_dj", "h_je", "zk_dj", "zk_je", "t_dj", "t_je", "HT_je"}) line.set(f, 0);
    EXPECT_TRUE(model->recalculate(line));
    EXPECT_EQ(line.digits("jy_h_sl").toDouble(), 2);
    EXPECT_EQ(line.digits("jy_h_bv").toDouble(), 12);
    EXPECT_EQ(line.digits("h_sl").toDouble(), 24);
    // 2 boxes at 60 are 120, the 90 percent discount rate leaves 108, and 17 percent tax makes
    // 126.36.
    EXPECT_DOUBLE_EQ(line.digits("HT_je").toDouble(), 126.36);

    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (2, 'nofield', 'jy_h_sl')");
    model->show();
    // Had the recalculation gone through, canshua 3 would give 6 boxes and h_sl 72; the 24 kept
    // below shows that the failing second formula stopped it before the unit rule.
    line.set("canshua", 3);
    EXPECT_FALSE(model->recalculate(line));
    EXPECT_EQ(line.digits("h_sl").toDouble(), 24);  // units and amounts were left as they were

    // a formula keeps its slot when the slots before it are empty: slot 2 still stops
    exec("delete from jxc_cg_rk_gs where order1=1");
    model->show();
    EXPECT_FALSE(model->recalculate(line));
}

// A parameter never typed counts as 1 in a formula, and so it does once the document is
// saved and opened again: it comes back empty, where one typed 0 comes back 0. The next
// recalculation of the reopened lines keeps the price the first gave.
TEST_P(DocumentShow, AParameterNeverTypedStaysEmptyAfterASave) {
    // The formula multiplies its own target, so every recalculation applies it again. Only factors
    // such as 1 and 0 leave a settled price unchanged, which lets the reopened lines be compared
    // with the first result.
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (1, 'jy_h_dj', 'canshua,*,jy_h_dj')");
    model->show();
    fillHeader();
    addLine("A01", 3, 8.333333);
    lines->append();
    // This line is built by hand because canshua must be 0 before the recalculation. The changes
    // are made on a copy of the row and reach the grid only through write_line().
    LineFields typed = tl::docengine::read_line(*lines);
    model->startLine(typed);
    model->applyPick(typed, {"A01", "货品A01", "X1", "4.5"}, model->lineDefaults("A01"));
    typed.set("canshua", 0);
    typed.set("jy_h_sl", 3);
    typed.set("jy_h_dj", 8.333333);
    model->recalculate(typed);
    tl::docengine::write_line(*lines, typed);
    lines->post();
    ASSERT_EQ(lineText(0, "jy_h_dj").toDouble(), 8.333333);
    ASSERT_EQ(lineText(1, "jy_h_dj").toDouble(), 0);
    ASSERT_TRUE(model->save().ok());

    // Setting the same number again and showing it replaces the grid's rows with the stored ones,
    // the only way to see whether empty and 0 were kept apart.
    model->setNumber(model->number());
    model->show();
    ASSERT_EQ(lines->recordCount(), 2);
    const struct {
        const char* canshua;
        double price;
    } reopened[] = {{"", 8.333333}, {"0", 0}};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(lineText(row, "canshua"), reopened[row].canshua) << row;
        EXPECT_EQ(lineText(row, "canshub"), "") << row;
        lines->moveTo(row);
        ASSERT_TRUE(model->recalculateCurrentLine());
        EXPECT_DOUBLE_EQ(lineText(row, "jy_h_dj").toDouble(), reopened[row].price) << row;
    }
    ASSERT_TRUE(model->save().ok());
    // Exactly one line may keep the price: the empty parameter counted as 1, while the typed 0
    // brought the other line's price to 0.
    EXPECT_EQ(scalar("select count(*) from jxc_cg_rk_mx where jy_h_dj = 8.333333 and h_je > 0").toInt(), 1);
}

// A first formula whose target the line does not have is skipped; the third still runs and
// the units and amounts follow.
TEST_P(DocumentShow, AFailingFirstFormulaIsSkipped) {
    // Slot 1 differs from slot 2: a failure here is passed over, where the same missing target in
    // slot 2 makes recalculate() return false.
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (1, 'nofield', 'canshua')");
    // Slot 2 stays empty, which does not keep slot 3 from running: 1 × 2 gives 2 boxes, hence 24
    // base units.
    exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (3, 'jy_h_sl', 'canshua,*,2')");
    model->show();
    LineFields line;
    line.set("h_code", "A01");
    line.set("jy_h_jldw", "箱");
    line.set("canshua", 1);
    line.set("jy_h_dj", 60);
    for (const char* f : {"jy_h_sl", "jy_h_bv", "h_sl", "h_dj", "zk_bl", "h_je"}) line.set(f, 0);
    EXPECT_TRUE(model->recalculate(line));
    EXPECT_EQ(line.digits("jy_h_sl").toDouble(), 2);
    EXPECT_EQ(line.digits("h_sl").toDouble(), 24);
}

// Tests written with TEST_P run only when their suite is instantiated with parameters, here the
// database engines, so a new suite needs this line too.
TL_ENGINES(DocumentShow);

}  // namespace
}  // namespace tl::test
