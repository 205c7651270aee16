/*
 * Runs the opening-stock list window. The constructor sets up the commands, filters and grid, and
 * the first show fills the combos, queries, loads the print template and applies the rights, in
 * that order. Each query turns the six filters into one statement and its parameters, which fill
 * the shared dataset query_; editing, deleting and the S/N command all act on that dataset's
 * current row. Adding and editing meet in openEntry, which passes current_dh to the modal entry,
 * so that member has to be set first.
 */
#include "masterdata/openings/opening_stock_list.h"

#include "docservices/column_layout_registry.h"
#include "masterdata/kit/picker_combo.h"
#include "masterdata/openings/opening_stock_entry.h"
#include "masterdata/openings/opening_stock_rows.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace tl::masterdata {

// Being a QPointer, it turns null by itself when the window is destroyed, so code that reads it
// later finds null and not a dangling address.
QPointer<Tfrm_csh_kucun_zhu> frm_csh_kucun_zhu;

namespace {

const QString kSerialDialog = QStringLiteral("Tfrm_csh_kucun_xlh");
const QString kDeleteQuestion = QStringLiteral("真的要删除吗？删除数据将不能恢复");

}  // namespace

Tfrm_csh_kucun_zhu::Tfrm_csh_kucun_zhu(QWidget* owner)
    : MasterListWindow(owner, QStringLiteral("frm_csh_kucun_zhu"), QStringLiteral("存货初始化"), {960, 560}),
      query_(new tl::db::Dataset(tl::shell::DM->adoc_main, this)) {
    // Waits for the first show, so no query runs during construction and the combos and actions
    // built below already exist when it does.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    query_->setObjectName(QStringLiteral("adoq_jxc_kucun_csh"));
    query_->setReadOnly(true);
    buildActions();
    buildFilters();
    // The order matches the select list of opening_stock_query, and the footer sums count
    // positions in it. The last two columns are hidden but still needed: mxid is the key a
    // deletion uses, and bit_xlh decides whether the S/N command applies.
    setColumns({{"ck_name", QStringLiteral("仓库"), 80},     {"h_code", QStringLiteral("货品编码"), 80},
                {"h_name", QStringLiteral("货品名称"), 120}, {"h_xh", QStringLiteral("型号"), 80},
                {"h_tm", QStringLiteral("条码"), 90},        {"h_pym", QStringLiteral("助记码"), 70},
                {"hk_name", QStringLiteral("属性"), 60},     {"h_kind", QStringLiteral("类别"), 80},
                {"h_pinpai", QStringLiteral("品牌"), 70},    {"jy_h_jldw", QStringLiteral("交易单位"), 60},
                {"jy_h_sl", QStringLiteral("交易数量"), 70}, {"jy_h_dj", QStringLiteral("交易价"), 70},
                {"jy_h_bv", QStringLiteral("比率"), 50},     {"h_jldw", QStringLiteral("基本单位"), 60},
                {"h_sl", QStringLiteral("库存数量"), 70},    {"h_dj", QStringLiteral("成本价"), 70},
                {"h_je", QStringLiteral("库存金额"), 80},    {"dh", QStringLiteral("单号"), 120},
                {"picino", QStringLiteral("批次"), 140},     {"mxid", QStringLiteral("mxid"), 0, false},
                {"bit_xlh", QStringLiteral("S/N"), 0, false}});
    // Positions count from 0: ck_name is 0, so 10 is jy_h_sl, 14 is h_sl and 16 is h_je. Inserting
    // a column before any of them means shifting these numbers too.
    setTotals({10, 14, 16});
    setLayoutFile(QStringLiteral("jxc_kucun_csh.ini"));
    setStriped(true);
    setTitleSort(true);
    onRowDoubleClicked(QStringLiteral("Action_edit"));
}

void Tfrm_csh_kucun_zhu::buildActions() {
    actions()->add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    actions()->add("Action_chong", QStringLiteral("清空[&Q]"), [this] { Action_chongExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_edit", tl::ui::lettered(QStringLiteral("修改")), [this] { Action_editExecute(); });
    actions()->add("ToolButton3", QStringLiteral("删除"), [this] { ToolButton3Click(); });
    addPrintActions(QStringLiteral("库存初始化.frf"), QStringLiteral("打印[&P]"));
    addExportAction();
    addColumnLayoutAction(QStringLiteral("Tfrm_csh_kucun_set"));
    addSaveWidthsAction();
    actions()->add("Action_xlh", QStringLiteral("S/N码"), [this] { Action_xlhExecute(); });
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    setPopupMenu({"Action_select", "Action_add", "Action_edit", "ToolButton3", "-", "Action_print", "Action_prive",
                  "Action_sheji", "Action_excel", "-", "Action_set", "N1"});
}

void Tfrm_csh_kucun_zhu::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 6);
    warehouse_ = panel->add(QStringLiteral("仓库："), make_picker_combo(), "combox_ckid");
    code_ = panel->add(QStringLiteral("编码："), new QLineEdit, "Edit_h_code");
    name_ = panel->add(QStringLiteral("名称："), new QLineEdit, "Edit_h_name");
    other_ = panel->add(QStringLiteral("其他："), new QLineEdit, "Edit_h_qt");
    category_ = panel->add(QStringLiteral("类别："), make_picker_combo(), "combox_h_kindid");
    attribute_ = panel->add(QStringLiteral("属性："), make_picker_combo(), "combox_hkid");
    addAboveGrid(panel);
    tl::ui::EnterMovesFocus::install(panel);
}

void Tfrm_csh_kucun_zhu::Action_showExecute() {
    // The combos are filled before the query because filter() reads their text.
    Action_show_fillExecute();
    Action_selectExecute();
    loadPrintTemplate();
    Action_qx_caozuoExecute();
}

void Tfrm_csh_kucun_zhu::Action_show_fillExecute() {
    using tl::shell::fill_combo;
    // Only the signed-in outlet's enabled warehouses are offered, while the statement itself
    // covers every outlet; with no warehouse chosen, other outlets' rows are listed too.
    // toLongLong() keeps the concatenated part a plain number, 0 if cur_wid is not numeric.
    fill_combo(*warehouse_, "select name as name from zl_ck where bit_en=1 and wid=" +
                                QString::number(tl::shell::cur_wid.toLongLong()));
    fill_combo(*attribute_, QStringLiteral("select name as name from zl_hk where bit_en=1"));
    // Offers captions, because the category filter compares with KD.caption; the grid's h_kind
    // column shows KD.name instead.
    fill_combo(*category_, QStringLiteral("select caption as name from zl_h_kind where bit_en=1"));
}

OpeningStockFilter Tfrm_csh_kucun_zhu::filter() const {
    // The values fill OpeningStockFilter by position and all are strings, so a swapped pair would
    // compile and search the wrong columns. Trimming makes a box holding only blanks count as
    // empty, and " A1 " is searched as "%A1%".
    return {picked_text(*warehouse_), code_->text().trimmed(), name_->text().trimmed(),
            other_->text().trimmed(), picked_text(*category_), picked_text(*attribute_)};
}

void Tfrm_csh_kucun_zhu::Action_selectExecute() {
    const OpeningStockQuery q = opening_stock_query(filter());
    showRows(*query_, q.sql, q.params);
}

void Tfrm_csh_kucun_zhu::Action_chongExecute() {
    // Empties the filters without running a query here; the next 查询 reads them.
    for (QComboBox* box : {warehouse_, category_, attribute_}) {
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    for (QLineEdit* box : {code_, name_, other_}) box->clear();
}

void Tfrm_csh_kucun_zhu::Action_addExecute() {
    // The check comes first, so a refusal leaves current_dh as it was and opens nothing.
    if (!recent_serials_in_order(this)) return;
    current_dh.clear();
    openEntry();
}

void Tfrm_csh_kucun_zhu::Action_editExecute() {
    current_dh = query_->isOpen() && !query_->isEmpty() ? query_->field("dh").asString() : QString();
    openEntry();
}

void Tfrm_csh_kucun_zhu::openEntry() {
    // The entry lives on the stack and exec() blocks until it is closed. The global QPointer
    // therefore refers to it only for that time and is null again once this method returns.
    Tfrm_csh_kucun_mx entry(this, current_dh);
    frm_csh_kucun_mx = &entry;
    entry.exec();
}

void Tfrm_csh_kucun_zhu::ToolButton3Click() {
    if (!query_->isOpen() || query_->isEmpty()) return;
    const qint64 id = query_->field("mxid").asLargeInt();
    // The refusal is looked up by dh, while the deletion goes by autoid (mxid). It comes before
    // the question, so the user is not asked to confirm a deletion that would be turned down.
    const QString refusal = opening_row_refusal(query_->field("dh").asString());
    if (!refusal.isEmpty()) {
        tl::ui::show_message(refusal, tl::ui::kTitleTipInfo, tl::ui::Icon::Information, this);
        return;
    }
    if (!tl::ui::ask_yes_no(kDeleteQuestion, tl::ui::kTitleTipInfo, this)) return;
    try {
        delete_opening_row(id);
    } catch (const tl::db::DbError& e) {
        tl::ui::show_message(e.text(), tl::ui::kTitleTipInfo, tl::ui::Icon::Warning, this);
    }
    // Runs after a failed deletion as well, so the grid shows what the database now holds.
    Action_selectExecute();
}

void Tfrm_csh_kucun_zhu::Action_xlhExecute() {
    if (!query_->isOpen() || query_->isEmpty() || query_->field("dh").asString().isEmpty()) return;
    // Does nothing, without a message, for goods that are not flagged for S/N or while no window
    // is registered under the dialog's name.
    if (query_->field("bit_xlh").asInt() != 1 || !tl::shell::window_registered(kSerialDialog)) return;
    tl::shell::open_registered_window(kSerialDialog, this);
}

// Without a right its command stays visible but cannot be used, however it is run; S/N码
// shows only where S/N goods are kept.
void Tfrm_csh_kucun_zhu::Action_qx_caozuoExecute() {
    using tl::shell::Right;
    const std::pair<const char*, Right> gated[] = {{"Action_add", Right::Add},      {"Action_edit", Right::Edit},
                                                   {"ToolButton3", Right::Delete},  {"Action_select", Right::Select},
                                                   {"Action_excel", Right::Excel},  {"Action_print", Right::Print},
                                                   {"Action_sheji", Right::Design}, {"Action_set", Right::ColumnSet}};
    for (const auto& [name, right] : gated) {
        // The init-capture gives each lambda its own copy of the right: the array is gone when the
        // gate is asked later, and C++17 does not let a lambda capture a structured binding
        // directly.
        actions()->gate(QString::fromLatin1(name), [right = right] { return tl::shell::right_refusal(right); });
        actions()->action(name)->setEnabled(tl::shell::granted(right));
    }
    // S/N码 depends on this system setting alone and is not among the gated commands above.
    actions()->action("Action_xlh")->setVisible(tl::shell::sys_bit_sn);
}

void register_opening_stock_windows() {
    tl::shell::register_window(QStringLiteral("Tfrm_csh_kucun_zhu"), frm_csh_kucun_zhu);
    // The lambda reads the global at each call, so it gives the window open at that moment, or
    // null if there is none.
    tl::docservices::register_layout_owner(QStringLiteral("Tfrm_csh_kucun_zhu"),
                                           [] { return frm_csh_kucun_zhu.data(); });
}

}  // namespace tl::masterdata
