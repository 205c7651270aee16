// The opening-stock list and its entry dialog, driven by their controls' names.
#include "opening_stock_fixture.h"

#include "masterdata/openings/opening_stock_entry.h"
#include "masterdata/openings/opening_stock_list.h"
#include "platform/db/dataset.h"
#include "platform/db/procedures.h"
#include "platform/report/functions.h"
#include "platform/report/report.h"
#include "platform/ui/data_grid.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/report_functions.h"
#include "shell/sign_in_context.h"
#include "support/message_script_guard.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using tl::masterdata::Tfrm_csh_kucun_mx;

namespace tl::test {

// 增加 → the goods found for the typed text → picked → a box of 12 at 24 → 保存: the row is
// stored in base units, numbered by the server, and listed.
TEST_P(OpeningStockWindows, AddedRowIsSavedInBaseUnitsAndListed) {
    ScriptedMessages script;
    auto* list = openList();
    inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
        EXPECT_EQ(entry->findChild<QLabel*>("lb_dh")->text(), "");
        EXPECT_EQ(edit(entry, "Edit_h_sl")->text(), "0");
        EXPECT_EQ(combo(entry, "combox_jy_h_bv")->currentText(), "1");
        QLineEdit* search = edit(entry, "Edit_lr");
        search->setText("红");
        QTest::keyClick(search, Qt::Key_Return);
        auto* popup = entry->findChild<QFrame*>("Panel_tishi");
        ASSERT_TRUE(popup->isVisible());
        // all of it, beyond the narrow dialog's edge
        EXPECT_EQ(popup->visibleRegion().boundingRect().size(), popup->size());
        auto* found = entry->findChild<tl::ui::DataGrid*>("DBGridEh_tishi");
        EXPECT_EQ(found->dataset()->recordCount(), 1);
        QTest::keyClick(found, Qt::Key_Return);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(edit(entry, "Edit_h_codename")->text(), "T01红茶");
        EXPECT_EQ(edit(entry, "Edit_h_xh")->text(), "一级");
        combo(entry, "combox_ckid")->setCurrentText("边仓");
        combo(entry, "combox_hkid")->setCurrentText("特价");
        combo(entry, "combox_jy_hjid")->setCurrentText("箱");
        EXPECT_EQ(combo(entry, "combox_jy_h_bv")->currentText(), "12");
        edit(entry, "Edit_jy_h_sl")->setText("2");
        edit(entry, "Edit_jy_h_dj")->setText("30");
        entry->Action_jisuanExecute();
        EXPECT_EQ(edit(entry, "Edit_h_sl")->text(), "24");
        EXPECT_EQ(edit(entry, "Edit_h_dj")->text(), "2.5");
        EXPECT_EQ(edit(entry, "Edit_h_je")->text(), "60");
        click(entry, "BitBtn1");
        EXPECT_TRUE(entry->line_saved);
        EXPECT_EQ(errorText(entry), "保存成功");
        EXPECT_EQ(entry->findChild<QLabel*>("lb_dh")->text(), "");  // a further 保存 adds a row
        EXPECT_FALSE(entry->current_orderid.isEmpty());
    });
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    EXPECT_EQ(listedCodes(list), QStringList({"T01"}));
    EXPECT_EQ(list->query().field("ck_name").asString(), "边仓");
    EXPECT_EQ(list->query().field("hk_name").asString(), "特价");
    EXPECT_EQ(list->query().field("h_sl").asDouble(), 24);
    EXPECT_EQ(list->grid()->footerText(16), "60");
    EXPECT_EQ(scalar("select h_sl from jxc_kucun where doc_kind = 'jxc_kucun_csh'").toDouble(), 24);
}

// A base price and amount the entry works out (a box price over its ratio, quantity x
// price) are saved at their columns' places, which the server would refuse typed.
TEST_P(OpeningStockWindows, WorkedOutPriceAndAmountSaveAtTheirColumnsPlaces) {
    ScriptedMessages script;
    auto* list = openList();
    inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
        edit(entry, "Edit_lr")->setText("红");
        QTest::keyClick(edit(entry, "Edit_lr"), Qt::Key_Return);
        QTest::keyClick(entry->findChild<tl::ui::DataGrid*>("DBGridEh_tishi"), Qt::Key_Return);
        combo(entry, "combox_ckid")->setCurrentText("边仓");
        combo(entry, "combox_hkid")->setCurrentText("特价");
        combo(entry, "combox_jy_hjid")->setCurrentText("箱");
        edit(entry, "Edit_jy_h_sl")->setText("2.5");
        edit(entry, "Edit_jy_h_dj")->setText("10.00001");
        click(entry, "BitBtn1");
        EXPECT_TRUE(entry->line_saved) << errorText(entry).toStdString();
        EXPECT_EQ(edit(entry, "Edit_h_dj")->text(), "0.833334");
        EXPECT_EQ(edit(entry, "Edit_h_je")->text(), "25");
    });
    EXPECT_EQ(script.texts(), QStringList({"保存成功！"}));
    const tl::db::ResultSet row = tl::shell::DM->adoc_main->select("select h_sl, h_dj, h_je, jy_h_dj from jxc_kucun_csh");
    ASSERT_EQ(row.rows.size(), 1);
    EXPECT_EQ(row.rows[0][0].toDouble(), 30);
    EXPECT_EQ(row.rows[0][1].toDouble(), 0.833334);
    EXPECT_EQ(row.rows[0][2].toDouble(), 25);
    EXPECT_EQ(row.rows[0][3].toDouble(), 10.00001);
}

// The unit decides what the quantity and price become: a unit without a ratio leaves the
// base quantity and price as typed and cannot take a ratio; goods without units offer
// their base unit at ratio 1.
TEST_P(OpeningStockWindows, UnitWithoutRatioLeavesBaseValuesAsTyped) {
    const QString dh = saveRow(tea, mainStore, 5, 2);
    auto* list = openList();
    inEntry(list, "Action_edit", [&](Tfrm_csh_kucun_mx* entry) {
        EXPECT_EQ(edit(entry, "Edit_h_codename")->text(), "T01红茶");
        EXPECT_EQ(combo(entry, "combox_jy_hjid")->currentText(), "个");
        EXPECT_EQ(combo(entry, "combox_ckid")->currentText(), "主仓");
        combo(entry, "combox_jy_hjid")->setCurrentText("包");
        EXPECT_EQ(entry->jy_hj_kind, "无比例关系");
        EXPECT_FALSE(combo(entry, "combox_jy_h_bv")->isEnabled());
        edit(entry, "Edit_h_sl")->setText("7");
        edit(entry, "Edit_jy_h_sl")->setText("2");
        edit(entry, "Edit_jy_h_dj")->setText("4");
        entry->Action_jisuanExecute();
        EXPECT_EQ(edit(entry, "Edit_h_sl")->text(), "7");
        EXPECT_EQ(edit(entry, "Edit_h_je")->text(), "8");
    });
    exec("insert into zl_hp (h_code, h_name, h_kindid, h_Pid, h_Jid, h_kmid) values ('B01', '白茶', 1, 1, ?, 1)",
         {box});
    inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
        edit(entry, "Edit_lr")->setText("B01");
        entry->Action_zl_hp_tishiExecute();
        entry->Action_zl_hp_fillExecute();
        EXPECT_EQ(combo(entry, "combox_jy_hjid")->count(), 1);
        combo(entry, "combox_jy_hjid")->setCurrentText("箱");
        EXPECT_EQ(combo(entry, "combox_jy_h_bv")->currentText(), "1");
        EXPECT_EQ(entry->jy_hj_kind, "固定比例");
    });
}

// 修改 changes the row in place and keeps its number; after the save the dialog holds
// the row's number, so that a second 保存 changes it again instead of adding another.
TEST_P(OpeningStockWindows, EditChangesTheRowInPlace) {
    ScriptedMessages script;
    const QString dh = saveRow(tea, mainStore, 5, 2);
    auto* list = openList();
    inEntry(list, "Action_edit", [&](Tfrm_csh_kucun_mx* entry) {
        EXPECT_EQ(entry->findChild<QLabel*>("lb_dh")->text(), dh);
        EXPECT_EQ(edit(entry, "Edit_jy_h_sl")->text(), "5");
        edit(entry, "Edit_jy_h_sl")->setText("8");
        entry->Action_jisuanExecute();
        click(entry, "BitBtn1");
        edit(entry, "Edit_jy_h_sl")->setText("9");
        entry->Action_jisuanExecute();
        click(entry, "BitBtn1");
        EXPECT_EQ(entry->findChild<QLabel*>("lb_dh")->text(), dh);
    });
    EXPECT_EQ(script.texts(), QStringList({"保存成功！", "保存成功！"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_csh").toInt(), 1);
    EXPECT_EQ(scalar("select h_sl from jxc_kucun_csh where dh = ?", {dh}).toDouble(), 9);
    EXPECT_EQ(scalar("select kc_sl from zl_hp where autoid = ?", {tea}).toDouble(), 9);
    EXPECT_EQ(list->query().field("h_sl").asDouble(), 9);
}

// Rows saved one after another in one dialog are rows of their own: after a save, the
// next goods item (or the same one in another warehouse) goes into a new row, also in a
// dialog opened with 修改, whose row keeps what it was saved with.
TEST_P(OpeningStockWindows, EachSaveAfterASaveAddsARowAndOnlyTheEditedRowChangesInPlace) {
    ScriptedMessages script;
    const auto enter = [](Tfrm_csh_kucun_mx* entry, const char* goods, const char* warehouse, const char* quantity) {
        edit(entry, "Edit_lr")->setText(goods);
        entry->Action_zl_hp_tishiExecute();
        entry->Action_zl_hp_fillExecute();
        combo(entry, "combox_ckid")->setCurrentText(warehouse);
        combo(entry, "combox_hkid")->setCurrentText("无");
        combo(entry, "combox_jy_hjid")->setCurrentText("个");
        edit(entry, "Edit_jy_h_sl")->setText(quantity);
        edit(entry, "Edit_h_pihao")->setText("B1");
        click(entry, "BitBtn1");
        EXPECT_TRUE(entry->line_saved) << goods << " " << warehouse << " " << errorText(entry).toStdString();
    };
    auto* list = openList();
    inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
        enter(entry, "T01", "主仓", "5");
        enter(entry, "C01", "主仓", "3");
        combo(entry, "combox_ckid")->setCurrentText("边仓");
        click(entry, "BitBtn1");
        EXPECT_TRUE(entry->line_saved);
    });
    const QString teaRow = scalar("select dh from jxc_kucun_csh where hid = ?", {tea}).toString();
    ASSERT_TRUE(list->query().locate("dh", teaRow));
    inEntry(list, "Action_edit", [&](Tfrm_csh_kucun_mx* entry) {
        edit(entry, "Edit_jy_h_sl")->setText("6");
        click(entry, "BitBtn1");
        enter(entry, "P01", "主仓", "1");
    });
    EXPECT_EQ(script.texts(), QStringList(5, "保存成功！"));
    const auto rows = tl::shell::DM->adoc_main->select(
        "select H.h_code, C.name, K.h_sl from jxc_kucun_csh K join zl_hp H on H.autoid = K.hid "
        "join zl_ck C on C.autoid = K.ckid order by H.h_code, C.name");
    QStringList stored;
    for (const QVariantList& r : rows.rows) stored << r[0].toString() + r[1].toString() + r[2].toString();
    EXPECT_EQ(stored, QStringList({"C01主仓3", "C01边仓3", "P01主仓1", "T01主仓6"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun").toInt(), 4);
}

// A save the server or the dialog refuses says why in the red label and writes nothing.
TEST_P(OpeningStockWindows, RefusedSaveSaysWhyAndWritesNothing) {
    saveRow(tea, mainStore, 5, 2);
    tl::db::call(*tl::shell::DM->adoc_main, "jxc_jiezhang", {"2024-03-31 23:59:59"});
    auto* list = openList();
    const struct {
        const char* what;
        const char* goods;
        const char* warehouse;
        const char* quantity;
        const char* batch;
        QString error;
        QDate day = QDate::currentDate();
    } cases[] = {
        {"a day in a closed period", "T01", "边仓", "1", "", "本数据已经结帐，如要操作请进行反结帐。", {2024, 3, 5}},
        {"second row of one item", "T01", "主仓", "1", "", "保存失败，仓库，属性，货品 相同的信息已经录入过了"},
        {"no goods", "", "主仓", "1", "", "货品不存在，请重新选择"},
        {"unknown warehouse", "T01", "无此仓", "1", "", "仓库不存在，请重新选择"},
        {"quantity not a number", "T01", "边仓", "x", "", "交易数量不是数值格式"},
        {"batch-tracked goods without batch", "C01", "主仓", "1", "", "C01茶杯的批号/生产批号不能为空"},
    };
    for (const auto& c : cases) {
        inEntry(list, "Action_add", [&](Tfrm_csh_kucun_mx* entry) {
            if (*c.goods) {
                edit(entry, "Edit_lr")->setText(c.goods);
                entry->Action_zl_hp_tishiExecute();
                entry->Action_zl_hp_fillExecute();
            }
            entry->findChild<QDateEdit*>("dtp_rq")->setDate(c.day);
            combo(entry, "combox_ckid")->setCurrentText(c.warehouse);
            combo(entry, "combox_hkid")->setCurrentText("无");
            combo(entry, "combox_jy_hjid")->setCurrentText("个");
            edit(entry, "Edit_jy_h_sl")->setText(c.quantity);
            edit(entry, "Edit_h_pihao")->setText(c.batch);
            click(entry, "BitBtn1");
            EXPECT_EQ(errorText(entry), c.error) << c.what;
            EXPECT_FALSE(entry->line_saved) << c.what;
        });
    }
    EXPECT_EQ(scalar("select count(*) from jxc_kucun_csh").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from jxc_kucun").toInt(), 1);
}

// 删除 asks first; a used or closed row is refused with its reason before any question,
// and so is its change.
TEST_P(OpeningStockWindows, DeleteAsksAndUsedOrClosedRowsAreRefused) {
    const QString used = saveRow(tea, mainStore, 5, 2);
    const QString closed = saveRow(tea, sideStore, 1, 2);
    const QString free = saveRow(cup, mainStore, 3, 1);
    exec("update jxc_kucun set h_sl_c = 1 where dh = ?", {used});
    exec("update jxc_kucun_csh set bit_jz = 1 where dh = ?", {closed});
    ScriptedMessages script;
    auto* list = openList();
    const auto pick = [&](const QString& dh) { ASSERT_TRUE(list->query().locate("dh", dh)); };
    pick(used);
    trigger(list, "ToolButton3");
    inEntry(list, "Action_edit", [](Tfrm_csh_kucun_mx* entry) { click(entry, "BitBtn1"); });
    pick(closed);
    trigger(list, "ToolButton3");
    pick(free);
    script.answer(false);
    trigger(list, "ToolButton3");
    EXPECT_EQ(listedCodes(list).size(), 3);
    pick(free);
    script.answer(true);
    trigger(list, "ToolButton3");
    EXPECT_EQ(script.texts(),
              QStringList({"本数据已经被销售，无法反审核。", "本数据已经被销售，无法反审核。",
                           "本数据已经结帐，如要操作请进行反结帐。", "真的要删除吗？删除数据将不能恢复",
                           "真的要删除吗？删除数据将不能恢复"}));
    EXPECT_EQ(listedCodes(list), QStringList({"T01", "T01"}));
    EXPECT_EQ(scalar("select count(*) from jxc_kucun where dh = ?", {free}).toInt(), 0);
    EXPECT_EQ(scalar("select h_sl from jxc_kucun_csh where dh = ?", {used}).toDouble(), 5);
}

// Each filter narrows the list by its own columns; typed text is bound, never part of
// the statement.
TEST_P(OpeningStockWindows, FiltersNarrowTheListByTheirColumns) {
    saveRow(tea, mainStore, 5, 2);
    saveRow(cup, sideStore, 3, 1, other);
    saveRow(pot, mainStore, 1, 90);
    auto* list = openList();
    EXPECT_EQ(combo(list, "combox_ckid")->count(), 2);  // the outlet's warehouses only
    const struct {
        const char* filter;
        QString text;
        QStringList listed;
    } cases[] = {
        {"combox_ckid", "边仓", {"C01"}},
        {"Edit_h_code", "c0", {"C01"}},
        {"Edit_h_code", "690003", {"P01"}},
        {"Edit_h_code", "hc", {"T01"}},
        {"Edit_h_name", "茶", {"T01", "C01", "P01"}},
        {"Edit_h_name", "壶", {"P01"}},
        {"Edit_h_qt", "紫砂", {"P01"}},
        {"Edit_h_qt", "龙井", {"T01"}},
        {"combox_h_kindid", "茶具", {"C01", "P01"}},
        {"combox_hkid", "特价", {"C01"}},
        {"Edit_h_name", "' or 1=1 --", {}},
        {"", "", {"T01", "C01", "P01"}},
    };
    for (const auto& c : cases) {
        trigger(list, "Action_chong");
        if (*c.filter) {
            if (auto* box = list->findChild<QComboBox*>(c.filter)) box->setCurrentText(c.text);
            else edit(list, c.filter)->setText(c.text);
        }
        trigger(list, "Action_select");
        EXPECT_EQ(listedCodes(list), c.listed) << c.filter << " " << c.text.toStdString();
    }
}

// Without its right a command stays in sight but cannot run, 增加, 修改 and 删除 among them
// (a double click asks 修改 as the button does), and S/N码 shows only where S/N goods are kept.
TEST_P(OpeningStockWindows, RightsDisableEveryCommandButPreview) {
    using namespace tl::shell;
    cur_bit_select = cur_bit_excel = cur_bit_print = cur_bit_sheji = cur_bit_colset = false;
    cur_bit_add = cur_bit_edit = cur_bit_del = false;
    sys_bit_sn = false;
    auto* list = openList();
    const auto action = [list](const char* name) { return list->findChild<QAction*>(name); };
    for (const char* name : {"Action_select", "Action_excel", "Action_print", "Action_sheji", "Action_set",
                             "Action_add", "Action_edit", "ToolButton3"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("Action_select")->isVisible());
    EXPECT_TRUE(action("Action_prive")->isEnabled());
    EXPECT_FALSE(action("Action_xlh")->isVisible());
}

// The list prints the rows shown through its template, the total amount in capitals too.
TEST_P(OpeningStockWindows, TemplatePrintsTheRowsShown) {
    QDir(programDir.path()).mkpath("rep");
    const QString file = QStringLiteral("库存初始化.frf");
    ASSERT_TRUE(
        QFile::copy(QCoreApplication::applicationDirPath() + "/rep/" + file, programDir.filePath("rep/" + file)));
    tl::shell::register_report_functions();
    saveRow(tea, mainStore, 5, 2);
    saveRow(cup, sideStore, 3, 1);
    auto* list = openList();
    list->report()->setMasterDataset(list->grid()->dataset());
    QStringList texts;
    for (const auto& page : list->report()->prepare().pages)
        for (const auto& item : page.items) texts << item.text;
    const QString printed = texts.join('\n');
    for (const char* shown : {"存货初始化", "T01", "红茶", "茶杯", "边仓", "13.00", "合计金额（大写）：壹拾叁圆整"})
        EXPECT_TRUE(printed.contains(shown)) << shown << " in " << printed.toStdString();
    tl::report::unregister_function("SmallTOBig");
}

TL_ENGINES(OpeningStockWindows);

}  // namespace tl::test
