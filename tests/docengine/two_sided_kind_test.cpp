// A goods-document kind declared in this test alone, with no change to the engine: no
// partner, and every line moving goods from one warehouse and attribute (the out side) to
// another (the in side), the header holding the pair of sides that new lines copy. The
// window is driven offscreen as the operator drives it: saved, approved (the goods move at
// the cost of their batches and show in the stock history), reversed.
#include "docengine/document_field_panel.h"
#include "docengine/goods_document_window.h"
#include "docengine/kind_parts.h"
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/db/value_text.h"
#include "platform/os/program_dir.h"
#include "platform/ui/data_grid.h"
#include "server/documents/kind_parts.h"
#include "server/documents/register_document_kind.h"
#include "server/sql_script.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using namespace tl::docengine;
namespace server = tl::server::documents;

const char* const kKey = "tk_yk";

// The kind's tables: the goods-document blocks, the lines with the columns added after the
// block and the in side.
const char* const kTables = R"(
create table tk_yk_zhu (@GOODS_DOCUMENT_HEADER@);
create table tk_yk_mx (@GOODS_DOCUMENT_LINE@, canshu_kong varchar(6), hkid_m integer not null, ckid_m integer not null);
create table tk_yk_gs (autoid @AUTOID@, order1 integer not null, field varchar(30), gongshi varchar(500));
create table tk_yk_xlh (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, xlh varchar(100) not null default '', sl numeric(18,4) not null default 1);
create table tk_yk_cc (autoid @AUTOID@, dh varchar(30) not null, mxid integer not null, colorid integer not null, chimaid integer not null, sl numeric(18,4) not null default 0);
)";

// The in side's column of the line: its name read through its own join, its pick list, and
// the header key a new line copies.
LineColumn in_side_column(const char* field, const char* title, ListSource list, const char* headerKey,
                          LineLookup lookup) {
    return {field, lookup.alias + ".name " + field, {}, title, EnterAction::NextVisible, {}, list, headerKey, lookup};
}

DocumentKind make_two_sided_kind() {
    DocumentKind k = parts::partnerless_kind(kKey, "移库测试", "YK", {"bit_xs", nullptr, nullptr, "h_jia_cg_can"});
    k.header = QVector<HeaderField>{parts::combo_field("ckid", "调出仓库：", "ck_name", ListSource::Warehouses),
                                    parts::combo_field("hkid", "调出属性：", "hk_name", ListSource::Attributes),
                                    parts::combo_field("ckid_m", "调入仓库：", "ck_name_m", ListSource::Warehouses),
                                    parts::combo_field("hkid_m", "调入属性：", "hk_name_m", ListSource::Attributes)} +
               k.header;
    k.columns = parts::line_columns({"", "", ""});
    for (LineColumn& c : k.columns)
        if (c.field == QLatin1String("hk_name")) c.fromHeader = "hkid";
    // the in side follows the out side's warehouse
    for (qsizetype i = 0; i < k.columns.size(); ++i) {
        if (k.columns[i].field != QLatin1String("ck_name")) continue;
        k.columns.insert(i + 1, in_side_column("hk_name_m", "调入属性", ListSource::Attributes, "hkid_m",
                                               {"zl_hk", "HKM", "hkid_m"}));
        k.columns.insert(i + 1, in_side_column("ck_name_m", "调入仓库", ListSource::Warehouses, "ckid_m",
                                               {"zl_ck", "CM", "ckid_m"}));
        break;
    }
    k.pickPreconditions = {{"ckid", "调出仓库不能为空", "调出仓库不能为空！"},
                           {"hkid", "调出属性不能为空", "调出属性不能为空！"},
                           {"ckid_m", "调入仓库不能为空", "调入仓库不能为空！"},
                           {"hkid_m", "调入属性不能为空", "调入属性不能为空！"}};
    k.headerChecks = QVector<NameCheck>{{"ckid", "zl_ck", "name", "调出仓库为空或不正确,请重新选择"},
                                        {"hkid", "zl_hk", "name", "调出属性为空或不正确,请重新选择"},
                                        {"ckid_m", "zl_ck", "name", "调入仓库为空或不正确,请重新选择"},
                                        {"hkid_m", "zl_hk", "name", "调入属性为空或不正确,请重新选择"}} +
                     k.headerChecks;
    k.lineChecks << NameCheck{"ck_name_m", "zl_ck", "name", "调入仓库为空或不正确,请重新选择"}
                 << NameCheck{"hk_name_m", "zl_hk", "name", "调入属性为空或不正确,请重新选择"};
    k.outletWarehouses = false;
    k.saveParams = parts::line_params() +
                   QVector<SaveParam>{{"rq", ParamSource::DocumentDate, {}, {}, {}, {}},
                                      parts::header_text("zhaiyao"),
                                      {"yw_kind", ParamSource::KindText, {}, {}, {}, {}},
                                      {"ckid_m", ParamSource::LineId, "ck_name_m", {}, "zl_ck", "name"},
                                      {"hkid_m", ParamSource::LineId, "hk_name_m", {}, "zl_hk", "name"},
                                      parts::line_number("fy_je"),
                                      parts::line_text("jy_h_bv", "1"),
                                      parts::line_text("jy_h_dj", "0"),
                                      parts::line_text("jy_h_sl", "0")} +
                   parts::formula_params_and_key();
    k.approveSteps = parts::unposted_approve_steps({}, {});
    k.reverseSteps = parts::unguarded_reverse_steps("真的要反审核吗？");
    k.deleteSteps = parts::delete_steps(true, parts::kTip);
    k.print = {false, "rep/tk_yk.frf"};
    return k;
}

const DocumentKind& two_sided_kind() {
    static const DocumentKind kind = make_two_sided_kind();
    return kind;
}

// The server's side of it: the invoiced line save without partner, invoice and source,
// with the in side after the kind's text; approval moves each line from its side to its
// in side at the cost of the batches it takes.
server::DocumentKind two_sided_server_kind() {
    server::DocumentKind k;
    k.key = kKey;
    k.prefix = "YK";
    k.caption = "移库测试";
    k.stock = server::StockDirection::Transfer;
    static const QStringList notOurs = {"kid", "lxr", "tel", "fp_no", "fk_rq", "tid", "old_dh", "old_sl", "orderid1"};
    QVector<server::SaveField> fields = server::invoiced_save_fields(server::supplier_field());
    fields.removeIf([](const server::SaveField& f) { return notOurs.contains(f.name); });
    k.saveFields = server::inserted_after(
        fields, "yw_kind",
        {server::id_field("ckid_m", "zl_ck", "调入仓库"), server::id_field("hkid_m", "zl_hk", "调入属性")});
    return k;
}

class TwoSidedWindow : public GoodsDocumentWindow {
public:
    TwoSidedWindow(tl::db::Dataset& lines, tl::db::Dataset& printHeader)
        : GoodsDocumentWindow(nullptr, two_sided_kind(), lines, printHeader) {}
};

class TwoSidedKind : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        if (IsSkipped()) return;
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        for (const QString& statement : tl::server::script_statements(kTables, c.engine())) c.exec(statement);
        static const bool registered =
            (server::register_document_kind(tl::db::ProcRegistry::instance(), two_sided_server_kind()), true);
        ASSERT_TRUE(registered);
        exec("insert into zl_ck (name, bit_en) values ('一号仓库', 1), ('二号仓库', 1)");
        exec("insert into zl_hk (name, bit_en) values ('次品', 1)");
        exec(
            "insert into zl_yg (Y_code, y_wid, y_bid, Y_name, bit_en) select 'Y01', ?, autoid, '李四', 1 from zl_bumen",
            {tl::shell::cur_wid});
        exec(
            "insert into zl_hp (h_code, h_name, h_xh, h_kindid, h_Pid, h_Jid, h_kmid, h_jia_cg_can, bit_en) "
            "values ('A1', '六角螺栓', 'M8', 1, 1, 1, 1, 2.5, 1)");
        // 10 on hand in 一号仓库 at 2.5, as opening stock
        tl::db::call(c, "jxc_kucun_csh_save",
                     {"", "2024-03-01 08:00:00", id("zl_hp", "h_code", "A1"), id("zl_ck", "name", "一号仓库"),
                      id("zl_hk", "name", "无"), scalar("select h_Jid from zl_hp where h_code='A1'"), 10, 2.5, 25,
                      "", "", "", tl::shell::cur_wid, tl::shell::cur_uid, "", 1, 2.5, 10, ""});
        lines = std::make_unique<tl::db::Dataset>(tl::shell::DM->adoc_main);
        lines->setBatchOptimistic(true);
        printHeader = std::make_unique<tl::db::Dataset>(tl::shell::DM->adoc_main);
        QDir().mkpath(tl::os::beside_program("set"));  // where its column widths are kept
        w = new TwoSidedWindow(*lines, *printHeader);
        ScriptedMessages quiet;  // it opens without a word
        w->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        if (w) {
            tl::ui::MessageScript discard;  // unsaved lines go without a word
            discard.answer(true);
            w->close();
            delete w.data();
        }
        lines.reset();
        printHeader.reset();
        MasterDataTest::TearDown();
    }

    QComboBox* combo(const char* name) const { return w->findChild<QComboBox*>(name); }

    void chooseSides(const QString& out, const QString& outAttribute, const QString& in, const QString& inAttribute) {
        const std::pair<const char*, QString> sides[] = {
            {"combox_ckid", out}, {"combox_hkid", outAttribute}, {"combox_ckid_m", in}, {"combox_hkid_m", inAttribute}};
        for (const auto& [name, text] : sides) {
            ASSERT_NE(combo(name), nullptr) << name;
            combo(name)->setEditText(text);
        }
    }

    // A new line with the code typed into its first cell and Enter pressed there.
    void typeCode(const QString& code) {
        trigger(w, "Action_rowadd");
        tl::ui::DataGrid* grid = w->grid();
        const QModelIndex cell = grid->model()->index(grid->dataset()->recNo(), w->columnOf("h_code"));
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) editor = e;
        ASSERT_NE(editor, nullptr);
        editor->setText(code);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QVariant id(const char* table, const char* column, const char* value) {
        return scalar(QString("select autoid from %1 where %2=?").arg(table, column), {value});
    }

    // "quantity/amount" on hand in a warehouse and attribute, from the batches.
    QString stock(const char* warehouse, const char* attribute) {
        const tl::db::ResultSet r = tl::shell::DM->adoc_main->select(
            "select coalesce(sum(kc_sl), 0), coalesce(sum(kc_je), 0) from vjxc_kucun_zhu S "
            "join zl_ck C on C.autoid=S.ckid join zl_hk K on K.autoid=S.hkid where C.name=? and K.name=?",
            {warehouse, attribute});
        return QString::number(tl::db::valueDouble(r.rows[0][0])) + '/' +
               QString::number(tl::db::valueDouble(r.rows[0][1]));
    }

    QString line(const QString& field) const { return w->grid()->dataset()->value(0, field).toString(); }

    std::unique_ptr<tl::db::Dataset> lines;
    std::unique_ptr<tl::db::Dataset> printHeader;
    QPointer<TwoSidedWindow> w;
};

TEST_P(TwoSidedKind, SavesEachLinesTwoSidesAndShowsThemAgain) {
    // no partner: department and employee take its place above the lines
    EXPECT_EQ(combo("combox_kid"), nullptr);
    EXPECT_NE(w->headerPanel()->combo("Combox_bmid"), nullptr);
    EXPECT_EQ(w->headerPanel()->text("Combox_sellid"), "李四");
    EXPECT_TRUE(combo("combox_ckid_m")->findText("二号仓库") >= 0);
    EXPECT_TRUE(combo("combox_hkid_m")->findText("次品") >= 0);

    chooseSides("一号仓库", "无", "二号仓库", "次品");
    typeCode("A1");
    ASSERT_EQ(line("h_code"), "A1");
    EXPECT_EQ(line("ck_name"), "一号仓库");
    EXPECT_EQ(line("hk_name"), "无");
    EXPECT_EQ(line("ck_name_m"), "二号仓库");
    EXPECT_EQ(line("hk_name_m"), "次品");
    tl::db::Dataset& grid = *w->grid()->dataset();
    grid.edit();
    grid.setValue("jy_h_sl", 3);
    grid.setValue("jy_h_dj", 2);
    trigger(w, "Action_mouse_click");

    trigger(w, "Action_save");
    ASSERT_EQ(w->statusText(), "保存成功");
    const QString dh = w->headerPanel()->text("edit_dh");
    EXPECT_TRUE(dh.startsWith("YK")) << dh.toStdString();
    const auto stored = [&](const char* column, const char* table) {
        return scalar(
                   QString("select X.name from tk_yk_mx M join %1 X on X.autoid=M.%2 where M.dh=?").arg(table, column),
                   {dh})
            .toString();
    };
    EXPECT_EQ(stored("ckid", "zl_ck"), "一号仓库");
    EXPECT_EQ(stored("hkid", "zl_hk"), "无");
    EXPECT_EQ(stored("ckid_m", "zl_ck"), "二号仓库");
    EXPECT_EQ(stored("hkid_m", "zl_hk"), "次品");
    EXPECT_EQ(scalar("select h_sl from tk_yk_mx where dh=?", {dh}).toDouble(), 3);

    // shown again, the header holds the sides of its first line
    trigger(w, "Action_add");
    EXPECT_TRUE(w->headerPanel()->text("combox_ckid_m").isEmpty());
    w->headerPanel()->setText("edit_dh", dh);
    w->Action_showExecute();
    EXPECT_EQ(w->headerPanel()->text("combox_ckid"), "一号仓库");
    EXPECT_EQ(w->headerPanel()->text("combox_hkid_m"), "次品");
    EXPECT_EQ(w->headerPanel()->text("combox_ckid_m"), "二号仓库");
    EXPECT_EQ(line("ck_name_m"), "二号仓库");

    {
        ScriptedMessages script;
        script.answer(true);
        trigger(w, "Action_en");
        EXPECT_EQ(w->statusText(), "审核成功");
    }
    EXPECT_EQ(scalar("select bit_en from tk_yk_zhu where dh=?", {dh}).toInt(), 1);
    EXPECT_EQ(stock("一号仓库", "无"), "7/17.5");
    EXPECT_EQ(stock("二号仓库", "次品"), "3/7.5");
    // the stock history shows both sides under the document, with no view naming the kind
    EXPECT_EQ(scalar("select count(*) from vjxc_kucun_his where dh=? and doc_kind='tk_yk' and yw_kind='移库测试'",
                     {dh})
                  .toInt(),
              2);
    EXPECT_EQ(scalar("select sum(sl) from vjxc_kucun_his where dh=?", {dh}).toDouble(), 0);

    {
        ScriptedMessages script;
        script.answer(true);
        trigger(w, "Action_shf");
    }
    EXPECT_EQ(scalar("select bit_en from tk_yk_zhu where dh=?", {dh}).toInt(), 0);
    EXPECT_EQ(stock("一号仓库", "无"), "10/25");
    EXPECT_EQ(stock("二号仓库", "次品"), "0/0");
    EXPECT_EQ(scalar("select count(*) from vjxc_kucun_his where dh=?", {dh}).toInt(), 0);
}

// Each side must be chosen before goods are picked, in the order the header shows them,
// and must name a row before the document is saved.
TEST_P(TwoSidedKind, RefusesAPickOrASaveWithASideMissing) {
    const struct {
        const char* empty;
        const char* pickRefusal;
        const char* saveRefusal;
    } cases[] = {
        {"combox_ckid", "调出仓库不能为空！", "调出仓库为空或不正确,请重新选择"},
        {"combox_hkid", "调出属性不能为空！", "调出属性为空或不正确,请重新选择"},
        {"combox_ckid_m", "调入仓库不能为空！", "调入仓库为空或不正确,请重新选择"},
        {"combox_hkid_m", "调入属性不能为空！", "调入属性为空或不正确,请重新选择"},
    };
    for (const auto& c : cases) {
        {
            tl::ui::MessageScript discard;
            discard.answer(true);
            trigger(w, "Action_add");
        }
        chooseSides("一号仓库", "无", "二号仓库", "次品");
        combo(c.empty)->setEditText({});
        {
            ScriptedMessages script;
            typeCode("A1");
            ASSERT_EQ(script.shown().size(), 1) << c.empty;
            EXPECT_EQ(script.shown()[0].text, c.pickRefusal);
        }
        EXPECT_TRUE(line("h_code").isEmpty()) << c.empty;
        trigger(w, "Action_save");
        EXPECT_EQ(w->statusText(), c.saveRefusal);
        EXPECT_EQ(scalar("select count(*) from tk_yk_zhu").toInt(), 0);
    }
}

TL_ENGINES(TwoSidedKind);

}  // namespace
}  // namespace tl::test
