/*
 * Lists the prepayments of one kind and runs the commands on its current row. The constructor only
 * builds the widgets; the first show fills the tree and the filter lists, queries and applies the
 * rights. Every query turns the filters into an SQL fragment with matching parameters and shows
 * the result through a dataset owned by the kind's data module. Edit, delete, approve, reverse and
 * print take their document from that dataset's current row. Deletion and approval changes run
 * stored procedures named after the kind's key and then query again, so the rows follow the
 * database.
 */
#include "money/prepayment_list.h"

#include "masterdata/kit/picker_combo.h"
#include "money/money_form.h"
#include "money/prepayment_editor.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/error.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "platform/os/program_dir.h"
#include "platform/report/report.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/command_letters.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/enter_focus.h"
#include "platform/ui/filter_panel.h"
#include "platform/ui/first_show.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/data_modules.h"
#include "shell/dm.h"
#include "shell/rights.h"
#include "shell/sign_in_context.h"
#include "shell/tree/node_chosen.h"
#include "shell/tree/tree_loader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace tl::money {

namespace {

// Selects the entry equal to the text, or shows the text unselected when the list lacks it. The
// index is set first because changing it replaces the edit text. An empty text clears the box this
// way even if the list has no blank entry.
void choose(QComboBox& box, const QString& text) {
    const int at = box.findText(text);
    box.setCurrentIndex(at);
    if (at < 0) box.setEditText(text);
}

}  // namespace

PrepaymentListWindow::PrepaymentListWindow(QWidget* owner, const PrepaymentKind& kind)
    : MasterListWindow(owner, kind.listName(), kind.caption, {900, 520}),
      kind_(kind),
      tree_(new QTreeWidget),
      classes_(new tl::db::Dataset(tl::shell::DM->adoc_main, this)) {
    // The database work waits for the first show, when the actions, filters and tree it fills
    // already exist.
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    buildActions();
    buildFilters();
    buildTree();
    setColumns({{"dh", QStringLiteral("单号"), 130},
                {"rq", QStringLiteral("日期"), 140},
                {"K_name", kind.listPartnerLabel, 160},
                {"zhaiyao", QStringLiteral("摘要"), 160},
                {"je", QStringLiteral("金额"), 90},
                {"zhname", QStringLiteral("账户"), 90},
                {"fsname", QStringLiteral("方式"), 80},
                {"bit_en", QStringLiteral("审核"), 50}});
    // Column 4, counting from 0, is je, the amount. A column inserted before it shifts this
    // number.
    setTotals({4});
    setStriped(kind.striped && tl::shell::sys_bit_2);
    setTitleSort(true);
    setLayoutFile(kind.layoutFile());
    onRowDoubleClicked(QStringLiteral("Action_edit"));
    // These names are the ones buildActions gave its actions, so it has to run before this line.
    setPopupMenu({"Action_print", "Action_prive", "Action_sheji", "N2"}, nullptr);
    rows().setReadOnly(true);
}

// Looks the dataset up by name in the kind's module, for the supplier kind "adoq_jxc_cg_yf_zhu" in
// "DM_JXC_CG". The window does not own it.
tl::db::Dataset& PrepaymentListWindow::rows() const {
    return tl::shell::module_dataset(kind_.module, kind_.listQuery());
}

void PrepaymentListWindow::buildActions() {
    tl::ui::ActionBar& bar = *actions();
    bar.add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    bar.add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    bar.add("Action_edit", tl::ui::lettered(QStringLiteral("修改")), [this] { Action_editExecute(); });
    // The button exists only for kinds that approve from the list; Action_showExecute tests the
    // same flag before it applies a right to it.
    if (kind_.listApproves) bar.add("tb_bit_en", QStringLiteral("审核"), [this] { tb_bit_enClick(); });
    bar.add("tb_bit_shf", QStringLiteral("反审核"), [this] { tb_bit_shfClick(); });
    report_ = new tl::report::Report(this);
    report_->setObjectName(QStringLiteral("frReport1"));
    bar.addButton("tb_print", "Action_print", QStringLiteral("打印[&L]"), [this] { Action_printExecute(); });
    bar.addHidden("Action_prive", QStringLiteral("预览"), [this] { Action_priveExecute(); });
    bar.addHidden("Action_sheji", QStringLiteral("设计"), [this] { Action_shejiExecute(); });
    bar.addHidden("N2", QStringLiteral("保存列宽"), [this] { saveColumnWidths(); });
    // The menu refers to actions by name, so it comes after the three hidden ones are added.
    bar.setButtonMenu("Action_print", bar.menu(this, QStringLiteral("PopupMenu_print"),
                                               {"Action_print", "Action_prive", "Action_sheji", "N2"}));
    addExportAction();
    bar.add("Action_select", QStringLiteral("查询[&S]"), [this] { Action_selectExecute(); });
    bar.add("Action_chonglu", QStringLiteral("重录[&Q]"), [this] { Action_chongluExecute(); });
    addColumnLayoutAction(kind_.layoutDialog());
    bar.add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
}

void PrepaymentListWindow::buildFilters() {
    auto* panel = new tl::ui::FilterPanel(QStringLiteral("查询条件"), nullptr, 5);
    class_ = panel->add(QStringLiteral("区域："), tl::masterdata::make_picker_combo(), "combox_qyid");
    partner_ =
        panel->add(kind_.listPartnerLabel + QStringLiteral("："), tl::masterdata::make_picker_combo(), "combox_kid");
    from_ = panel->add(QStringLiteral("起始日期："), date_picker(), "dtp_begrq");
    to_ = panel->add(QStringLiteral("终止日期："), date_picker(), "dtp_endrq");
    account_ = panel->add(QStringLiteral("账户："), tl::masterdata::make_picker_combo(), "combox_zhid");
    method_ = panel->add(QStringLiteral("方式："), tl::masterdata::make_picker_combo(), "combox_fsid");
    summary_ = panel->add(QStringLiteral("摘要："), new QLineEdit, "edit_zhaiyao");
    month_ = panel->add(QStringLiteral("终止帐月："), new QLineEdit, "Edit_rq_ym");
    // number_ stays null for a kind without this filter, so code that reads or clears it has to
    // test it first.
    if (kind_.numberFilter) number_ = panel->add(QStringLiteral("单号："), new QLineEdit, "Edit_dh");
    approved_ = panel->add(QStringLiteral("审核："), new QComboBox, "combox_bit_en");
    // The blank entry at index 0 means no approval filter, and 重录 returns to it. condition()
    // compares the other two by their text, so a changed wording must change there too.
    approved_->addItems({QString(), QStringLiteral("是"), QStringLiteral("否")});
    tl::ui::EnterMovesFocus::install(panel);
    addAboveGrid(panel);
}

// The tree stands left of the rows; choosing a class, by click or by keys, lists the
// documents of its partners.
void PrepaymentListWindow::buildTree() {
    tl::shell::on_node_chosen(*tree_, this, [this](const QTreeWidgetItem& node) {
        // The class goes through the filter box rather than straight into the query, so the box
        // shows what the rows are limited to and the other filters still apply.
        choose(*class_, node.text(0));
        Action_selectExecute();
    });
    addTreeBesideGrid(tree_, 170, 900);
}

// Runs on the first show and again whenever the editor reports a save or an approval. Each run
// puts both dates back to today before it queries, while the text filters are not cleared here.
void PrepaymentListWindow::Action_showExecute() {
    {
        // Loading must not count as choosing a node: the tree's handler would set the class filter
        // and query while the lists are still being filled.
        const QSignalBlocker quiet(tree_);
        tl::shell::load_tree(*classes_, QStringLiteral("select * from zl_qy order by code asc"), *tree_);
    }
    using tl::shell::fill_combo;
    fill_combo(*class_, QStringLiteral("select caption as name from zl_qy order by code asc"));
    fill_combo(*partner_, "select caption as name from " + kind_.partnerTable + " order by k_code asc");
    fill_combo(*account_, QStringLiteral("select name as name from zl_zhanghu"));
    fill_combo(*method_, QStringLiteral("select name as name from zl_fangshi"));
    from_->setDate(QDate::currentDate());
    to_->setDate(QDate::currentDate());
    // The query reads the filter boxes, so it follows the filling of the lists and the setting of
    // the dates.
    Action_selectExecute();
    using tl::shell::Right;
    if (kind_.listApproves) tl::shell::apply_rights(*actions(), {{"tb_bit_en", Right::Approve}});
    tl::shell::apply_rights(*actions(), {{"Action_add", Right::Add},
                                         {"Action_del", Right::Delete},
                                         {"Action_edit", Right::Edit},
                                         {"tb_bit_shf", Right::ReverseApprove},
                                         {"Action_select", Right::Select},
                                         {"Action_excel", Right::Excel},
                                         {"Action_print", Right::Print},
                                         {"Action_sheji", Right::Design},
                                         {"Action_set", Right::ColumnSet}});
}

// The outlet and those below it, the dates, the class chosen (its code before the first
// "-"), and each filter that is not empty.
PrepaymentListWindow::Condition PrepaymentListWindow::condition() const {
    // The three opening conditions always apply. The pattern is the outlet's code plus "%", so
    // code "01" also takes "0102". The end date runs to 23:59:59: the same day in both boxes
    // covers that whole day.
    Condition c{QStringLiteral(" and W.code like ? and ZH.rq>=? and ZH.rq<=?"),
                {tl::shell::cur_wcode + "%", from_->date().toString(tl::db::kDateFormat) + " 00:00:00",
                 to_->date().toString(tl::db::kDateFormat) + " 23:59:59"}};
    const QString classText = tl::masterdata::picked_text(*class_);
    // A text without "-" carries no code, so it sets no class filter. From "03-North" the code
    // compared is "03".
    if (classText.contains('-')) {
        // the class itself: neither its sub-classes nor a class whose code ends the same
        c.sql += QStringLiteral(" and QY.code=?");
        c.params << classText.section('-', 0, 0);
    }
    // Each pair is a column, under its alias in Action_selectExecute, and the text it must
    // contain. The texts travel as parameters and only these fixed column names enter the SQL.
    const std::pair<QString, QString> contains[] = {{"K.caption", tl::masterdata::picked_text(*partner_)},
                                                    {"Z.name", tl::masterdata::picked_text(*account_)},
                                                    {"F.name", tl::masterdata::picked_text(*method_)},
                                                    {"ZH.zhaiyao", summary_->text()},
                                                    {"ZH.dh", number_ ? number_->text() : QString()}};
    for (const auto& [column, text] : contains) {
        if (text.trimmed().isEmpty()) continue;
        // The placeholders are positional, so each "?" added to the SQL needs its parameter added
        // in the same order. A summary of " rent " gives "ZH.zhaiyao like ?" with "%rent%".
        c.sql += " and " + column + " like ?";
        c.params << "%" + text.trimmed() + "%";
    }
    if (!month_->text().trimmed().isEmpty()) {
        c.sql += QStringLiteral(" and ZH.rq_ym=?");
        c.params << month_->text().trimmed();
    }
    if (approved_->currentText() == u"是") c.sql += QStringLiteral(" and ZH.bit_en=1");
    if (approved_->currentText() == u"否") c.sql += QStringLiteral(" and ZH.bit_en=0");
    return c;
}

// Joins the tables under the aliases condition() uses: ZH, K, Z, F, QY and W. The left joins keep
// a document whose partner, account or method is not found, unless a filter tests that column. The
// outlet condition is always present, so a document without a matching outlet drops out. "1=1"
// lets every fragment begin with "and".
void PrepaymentListWindow::Action_selectExecute() {
    const Condition c = condition();
    showRows(rows(),
             "select ZH.dh,ZH.rq,K.caption K_name,ZH.zhaiyao,ZH.je,Z.name zhname,F.name fsname,ZH.bit_en from " +
                 kind_.table() + " ZH left join " + kind_.partnerTable +
                 " K on ZH.kid=K.autoid left join zl_zhanghu Z on ZH.zhid=Z.autoid"
                 " left join zl_fangshi F on ZH.fsid=F.autoid left join zl_qy QY on K.qyid=QY.autoid"
                 " left join csys_wd W on ZH.wid=W.autoid where 1=1" +
                 c.sql + " order by ZH.rq, ZH.dh",
             c.params);
}

// Only resets the boxes; the rows stay as they are until the next query.
void PrepaymentListWindow::Action_chongluExecute() {
    for (QComboBox* box : {class_, partner_, account_, method_}) choose(*box, QString());
    for (QLineEdit* box : {summary_, month_, number_})
        if (box) box->clear();
    approved_->setCurrentIndex(0);
}

// An empty result stands for no current document, whether the dataset is not open yet or has no
// rows.
QString PrepaymentListWindow::currentNumber() const {
    const tl::db::Dataset& ds = rows();
    if (!ds.isOpen() || ds.isEmpty()) return {};
    return ds.field("dh").asString();
}

// The editor is modal and lives on the stack, so it is gone before this returns and its callback
// cannot outlive the window. The callback runs while the editor is still open.
void PrepaymentListWindow::openEditor(const QString& dh) {
    PrepaymentEditor editor(this, kind_, dh, [this] { Action_showExecute(); });
    editor.exec();
}

void PrepaymentListWindow::Action_addExecute() { openEditor(QString()); }

void PrepaymentListWindow::Action_editExecute() { openEditor(currentNumber()); }

void PrepaymentListWindow::Action_delExecute() {
    const QString dh = currentNumber();
    if (dh.isEmpty()) {
        tl::ui::show_message(QStringLiteral("列表中没有单据，没有可删除的数据。"));
        return;
    }
    // An approved document has to be reversed first; the refusal comes before anything is asked or
    // sent to the database.
    if (rows().field("bit_en").asInt() == 1) {
        tl::ui::show_message(QStringLiteral("本单是审核过的数据，请反审核后才能删除。"));
        return;
    }
    // Set up after the refusals, so they leave the list alone. From here the list is queried again
    // however the function ends, also when the deletion is declined or throws.
    const auto requery = qScopeGuard([this] { Action_selectExecute(); });
    tl::shell::confirm_and_exec([&] {
        tl::db::call(*tl::shell::DM->adoc_main, kind_.procedure("_zhu_del"), tl::db::NamedArgs{{"dh", dh}});
    });
}

// The current row approved as its editor approves it; an approved row is not asked about.
void PrepaymentListWindow::tb_bit_enClick() {
    const QString dh = currentNumber();
    if (dh.isEmpty() || rows().field("bit_en").asInt() == 1) return;
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要审核吗？请确认数据是否正确"))) return;
    try {
        // For key "jxc_xs_ys" this calls "jxc_xs_ys_zhu_en" with the document, the signed-in user
        // and this computer's clock, not the server's.
        tl::db::call(*tl::shell::DM->adoc_main, kind_.procedure("_zhu_en"),
                     tl::db::NamedArgs{{"dh", dh}, {"uid", tl::shell::cur_uid}, {"rq", QDateTime::currentDateTime().toString(tl::db::kDateFormat + " hh:mm:ss")}});
    } catch (const tl::db::DbError& e) {
        // On failure the database's reason is shown and the rows are not queried again.
        tl::ui::show_message(tl::ui::with_reason(QStringLiteral("审核失败,请重新操作"), e.text()));
        return;
    }
    Action_selectExecute();
    tl::ui::show_message(QStringLiteral("审核成功"));
}

void PrepaymentListWindow::tb_bit_shfClick() {
    const QString dh = currentNumber();
    if (!tl::ui::ask_yes_no(QStringLiteral("真的反要审核吗？请确认数据是否正确"))) return;
    try {
        // Takes the same three arguments as the approval, but the procedure ends in "_zhu_en_f".
        tl::db::call(
            *tl::shell::DM->adoc_main, kind_.procedure("_zhu_en_f"),
            tl::db::NamedArgs{{"dh", dh},
                              {"uid", tl::shell::cur_uid},
                              {"rq", QDateTime::currentDateTime().toString(tl::db::kDateFormat + " hh:mm:ss")}});
    } catch (const tl::db::DbError& e) {
        tl::ui::show_message(tl::ui::with_reason(QStringLiteral("反审核失败。"), e.text()));
        return;
    }
    Action_selectExecute();
    tl::ui::show_message(QStringLiteral("反审核成功。"));
}

// Opens a separate dataset on the current document alone, so the list keeps its rows and position.
// The selected columns repeat those of Action_selectExecute; the class and outlet joins are left
// out because nothing here filters on them. The data module owns the result, and the next call
// refills it.
tl::db::Dataset* PrepaymentListWindow::printRows() const {
    tl::db::Dataset& ds = tl::shell::module_dataset(kind_.module, kind_.printQuery());
    ds.open("select ZH.dh,ZH.rq,K.caption K_name,ZH.zhaiyao,ZH.je,Z.name zhname,F.name fsname,ZH.bit_en from " +
                kind_.table() + " ZH left join " + kind_.partnerTable +
                " K on ZH.kid=K.autoid left join zl_zhanghu Z on ZH.zhid=Z.autoid"
                " left join zl_fangshi F on ZH.fsid=F.autoid where ZH.dh=?",
            {currentNumber()});
    return &ds;
}

// Prepares the one report object that print, preview and design share. The template is read from
// "rep/" beside the program on every call, so a changed file takes effect the next time, and the
// data is fetched anew for the row that is current now.
tl::report::Report& PrepaymentListWindow::documentReport() {
    const QString file = tl::os::beside_program("rep/" + kind_.templateFile);
    report_->setFileName(file);
    report_->loadFromFile(file);
    report_->setMasterDataset(printRows());
    report_->setPrintedSubject(currentNumber());
    return *report_;
}

void PrepaymentListWindow::Action_printExecute() { documentReport().print(); }

void PrepaymentListWindow::Action_priveExecute() { documentReport().showPreview(this); }

void PrepaymentListWindow::Action_shejiExecute() { documentReport().design(this); }

}  // namespace tl::money
