/*
 * Runs a dictionary window entirely from its DictionaryKind: the descriptor supplies the dataset,
 * the SQL, the columns and the extra actions, and the window supplies the commands. The
 * constructor builds actions and grid and prepares the dataset; the rows are first read when the
 * window is shown. Adding and saving work on the dataset's current row, while deleting and
 * toggling go by its autoid or its fields and then read the list again. The checkBoxGrid flag
 * splits most commands into two paths. The dataset belongs to DM_ZL, not to the window, so its
 * settings and position live there.
 */
#include "masterdata/dictionaries/dictionary_window.h"

#include "masterdata/dm_zl.h"
#include "masterdata/kit/master_rows.h"
#include "platform/db/dataset.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_routines.h"
#include "platform/ui/guarded.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/references.h"
#include "shell/rights.h"

namespace tl::masterdata {

using tl::ui::Striping;

// The query is kept as a member pointer and resolved against DM_ZL at each call, so a descriptor
// that lives as long as the program never holds a dataset pointer of its own.
DictionaryKind stated_rows_kind(const QString& table, const QString& caption, tl::db::Dataset* TDM_ZL::*query) {
    DictionaryKind k;
    k.table = table;
    k.windowName = "frm_" + table;
    k.caption = caption;
    k.query = [query] { return DM_ZL->*query; };
    // This is an inner join: a row whose bit_en has no match in czl_bit_en does not appear in the
    // list at all.
    k.sql = "select  Z.*,E.bit_name from " + table + " Z,czl_bit_en E where Z.bit_en=E.bit_en ";
    return k;
}

DictionaryWindow::DictionaryWindow(QWidget* owner, const DictionaryKind& kind)
    : ListWindow(owner, kind.windowName, kind.caption, {420, 460}), kind_(kind) {
    // The first read waits for the show, by which time the constructor has set the columns, the
    // read-only state and the update table.
    tl::ui::on_first_show(this, [this] { Action_activeExecute(); });
    actions()->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions()->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions()->add("Action_save", QStringLiteral("保存[&S]"), [this] { Action_saveExecute(); });
    if (!kind_.checkBoxGrid)
        actions()->add("Action_bit_en", QStringLiteral("状态[&Z]"), [this] { Action_bit_enExecute(); });
    for (const DictionaryAction& extra : kind_.extraActions) {
        // `run` is copied into the closure, and the window is handed to it as an argument, since
        // one descriptor serves whichever window is built over it.
        actions()->add(extra.name, extra.caption, [this, run = extra.run] { run(*this); });
        if (extra.right) tl::shell::apply_right(*actions(), extra.name, *extra.right);
    }
    actions()->add("Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    using tl::shell::Right;
    tl::shell::apply_rights(*actions(), {{"Action_add", Right::Add}, {"Action_del", Right::Delete}, {"Action_save", Right::Edit}});
    // The same condition as where the action is added: a check-box grid has no Action_bit_en to
    // apply a right to.
    if (!kind_.checkBoxGrid) tl::shell::apply_rights(*actions(), {{"Action_bit_en", Right::Edit}});
    setColumns(kind_.columns);
    grid()->setStriping(kind_.checkBoxGrid ? Striping::CellColour : Striping::DrawCell);
    setTitleSort(true);
    setEnterMovesColumn(true);
    tl::db::Dataset& rows = query();
    // the rows are typed into, and posted as the window closes, only under the 修改 right
    rows.setReadOnly(!tl::shell::granted(Right::Edit));
    // The list's SQL may join other tables, so the dataset is told which one a posted row is
    // written to.
    rows.setUpdateTable(kind_.table);
}

tl::db::Dataset& DictionaryWindow::query() const { return *kind_.query(); }

// Yields 0 both when the dataset is closed and when it has no current row, so callers can test one
// value.
qint64 DictionaryWindow::currentAutoid() const {
    const tl::db::Dataset& rows = query();
    if (!rows.isOpen() || rows.recNo() < 0) return 0;
    return rows.field("autoid").asLargeInt();
}

void DictionaryWindow::Action_activeExecute() { showRows(query(), kind_.sql); }

void DictionaryWindow::Action_addExecute() {
    if (kind_.checkBoxGrid) query().append();
    else tl::ui::grid_append_row(*grid());
}

void DictionaryWindow::Action_saveExecute() {
    if (kind_.checkBoxGrid) return saveCheckBoxRow();
    // The state has to be read before the post, because a posted row is no longer in Insert. An
    // edited row stops at the next line; an added one goes on to the re-read.
    const bool added = query().state() == tl::db::Dataset::State::Insert;
    if (!tl::ui::grid_post(*grid()) || !added) return;
    // A new row's state and other looked-up texts come from the list's query: read it again
    // and stay on the row.
    const QVariant id = query().field("autoid").value();
    // Reading again replaces the rows and the position, which is why the autoid was copied out
    // first.
    Action_activeExecute();
    if (!id.isNull()) query().locate("autoid", id);
}

void DictionaryWindow::saveCheckBoxRow() {
    tl::db::Dataset& rows = query();
    try {
        // With no edit pending the row is put into edit state first, so that the post below has a
        // row to work on.
        if (rows.state() == tl::db::Dataset::State::Browse) rows.edit();
        rows.post();
    } catch (const std::exception&) {
        tl::ui::show_message(QStringLiteral("保存失败！数据重复"), tl::ui::kTitleTip, tl::ui::Icon::Error);
        return;
    }
    tl::ui::show_message(QStringLiteral("保存成功！"), tl::ui::kTitleTip, tl::ui::Icon::Information);
}

void DictionaryWindow::Action_delExecute() {
    const qint64 id = currentAutoid();
    if (kind_.checkBoxGrid) askBeforeDelete(id);
    else delete_master_row(kind_.table, id, kind_.systemRowText, kind_.ownedRows);
    Action_activeExecute();
}

// The in/out kinds ask once more, after the checks and before the usual question (the
// delete then checks again, which the answer may have given another user time to change).
void DictionaryWindow::askBeforeDelete(qint64 id) {
    // Row 1 is the system row of these kinds; it is tested before the usage check, which has to
    // look at other tables.
    if (id == 1) refuse_with(kSystemRowText);
    if (tl::shell::row_in_use(kind_.table, id)) refuse_with(kRowInUseText);
    if (!tl::ui::ask_yes_no(QStringLiteral("真的要删除吗？删除数据将不能恢复"))) return;
    delete_master_row(kind_.table, id);
}

void DictionaryWindow::Action_bit_enExecute() {
    tl::db::Dataset& rows = query();
    if (!rows.isOpen() || rows.recNo() < 0) return;
    const QString name = kind_.rowName ? kind_.rowName(rows) : QString();
    // The state's text comes from the list's SQL, so a changed flag shows only after the rows are
    // read again.
    if (tl::ui::toggle_enabled(rows, kind_.table, *tl::shell::DM->adoq_pub, name)) Action_activeExecute();
}

}  // namespace tl::masterdata
