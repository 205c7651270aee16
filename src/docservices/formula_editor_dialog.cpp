/*
 * Edits the table of calculation formulas of one document kind in a modal dialog. The entry
 * supplies the table, the operands and the permitted target columns; the constructor builds the
 * grid over a dataset, and the first show titles the operand labels and loads the rows. Edits stay
 * pending in the dataset until a save checks the current row and sends the batch in one
 * transaction. Deleting is different: it runs its own statement and then reloads. The open
 * functions refuse an editor whose table does not exist in the database.
 */
#include "docservices/formula_editor_dialog.h"

#include "docservices/formula_editor_rules.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/first_show.h"
#include "platform/ui/grid_routines.h"
#include "platform/ui/guarded.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"
#include "server/table_names.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/rights.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tl::docservices {

namespace {

using tl::shell::DM;

const QString kRule =
    QStringLiteral("公式录入规则例子：列名jy_h_sl   公式canshua,+,canshub,-,canshuc   符号：+-*/  公式号：1到6整数");

// Holds guarded pointers to dialogs that live on the stack, so an entry left behind after closing
// reads as null.
QHash<QString, QPointer<FormulaEditorDialog>>& open_editors() {
    static QHash<QString, QPointer<FormulaEditorDialog>> map;
    return map;
}

void tell(const QString& text, QWidget* parent, ui::Icon icon = ui::Icon::Information) {
    ui::show_message(text, ui::kTitleTip, icon, parent);
}

Qt::WindowFlags title_bar(bool minMax) {
    // CustomizeWindowHint switches off the default title-bar hints, so just the buttons named here
    // appear.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return minMax ? flags | Qt::WindowMinMaxButtonsHint : flags;
}

}  // namespace

FormulaEditorDialog::FormulaEditorDialog(FormulaEntry entry, QWidget* owner, QString folder)
    : QDialog(owner),
      entry_(std::move(entry)),
      folder_(std::move(folder)),
      rows_(DM->adoc_main),
      actions_(new ui::ActionBar(this)),
      grid_(new ui::DataGrid(this)) {
    tl::ui::on_first_show(this, [this] {
        // Subtracting half the dialog from the centre of the free screen area gives the top left
        // corner: for an area of 1920 by 1040 at 0,0 and a dialog of 600 by 430, 959,519 less
        // 299,214 is 660,305.
        if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
        Action_showExecute();
    });
    setObjectName(entry_.instanceName());
    setWindowTitle(entry_.caption);
    setWindowFlags(title_bar(entry_.minMaxButtons));
    resize(600, 430);
    // Posted rows are held back until applyUpdates, which is what lets sendBatch save or drop them
    // together.
    rows_.setBatchOptimistic(true);
    rows_.setUpdateTable(tl::server::checked_identifier(entry_.table));
    actions_->add("Action_add", QStringLiteral("增加[&A]"), [this] { Action_addExecute(); });
    actions_->add("Action_del", QStringLiteral("删除[&D]"), [this] { Action_delExecute(); });
    actions_->add("Action_save", QStringLiteral("保存[&S]"), [this] { Action_saveExecute(); });
    actions_->add("Action_close", QStringLiteral("退出[&C]"), [this] { Action_closeExecute(); });
    // The formulas are the kind's, every operator's: whichever window opened the dialog.
    using tl::shell::Right;
    tl::shell::apply_rights(*actions_,
                            {{"Action_add", Right::Add}, {"Action_del", Right::Delete}, {"Action_save", Right::Edit}});

    grid_->setObjectName(QStringLiteral("DBGrid1"));
    ui::GridColumn target{"field", QStringLiteral("列名"), 84};
    target.pickList = entry_.targetPicks();
    grid_->setColumns({{"order1", QStringLiteral("公式号"), 45}, target, {"gongshi", QStringLiteral("公式"), 433}});
    grid_->setDataset(&rows_);
    // Enter moves on through a row as the clerk types it; past its formula it starts the next
    // row as 增加 does, held to its right and to six rows.
    grid_->setEnterMovesColumn(true);
    grid_->setEnterHandler([this] {
        // Returning false leaves the key to the grid's own move to the next column; the handler
        // takes it over in the last column alone.
        if (grid_->currentColumn() != grid_->columnCount() - 1) return false;
        actions_->run(QStringLiteral("Action_add"));
        return true;
    });

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    auto* rule = new QLabel(kRule, status);
    rule->setFixedWidth(500);
    status->addWidget(rule);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(actions_);
    layout->addWidget(makeLabels());
    layout->addWidget(grid_, 1);
    layout->addWidget(status);
}

// "公式说明": one label per operand, the parameters in rows of three, then the
// quantities and prices, then the kind's own operands.
QWidget* FormulaEditorDialog::makeLabels() {
    auto* box = new QGroupBox(QStringLiteral("公式说明"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(box);
    auto addRow = [&](const QVector<FormulaOperand>& operands) {
        // An empty QGridLayout already counts one row, so the first operands go to row 1 and each
        // later call goes one row further down.
        const int row = grid->rowCount();
        for (int column = 0; column < operands.size(); ++column) {
            auto* label = new QLabel(operands[column].name, box);
            label->setObjectName(operands[column].label);
            grid->addWidget(label, row, column);
            // Indexed by operand name so that titleLabels can find the label again and replace its
            // text.
            labels_.insert(operands[column].name, label);
        }
    };
    const QVector<FormulaOperand> parameters = entry_.parameters();
    addRow(parameters.mid(0, 3));
    // Takes everything after the third parameter: with six, the rows hold 0 to 2 and 3 to 5.
    addRow(parameters.mid(3));
    addRow(entry_.quantities());
    if (!entry_.kindOperands.isEmpty()) addRow(entry_.kindOperands);
    return box;
}

void FormulaEditorDialog::Action_showExecute() {
    titleLabels();
    rows_.open("select * from " + entry_.table);
}

// Each label reads "<title> <field name>" of its operand's column in the owner's grid.
void FormulaEditorDialog::titleLabels() {
    const QString path = ui::layout_path(entry_.layoutFile, folder_);
    // Without a layout file the labels keep the plain operand names they were built with.
    if (!QFileInfo(path).isFile()) return;
    const ui::IniFile ini(path);
    for (const FormulaOperand& o : entry_.operands()) {
        const QString section = ui::layout_section(o.section);
        // The lookup has no null check, so every operand from operands() must have got a label in
        // makeLabels. A new group of operands has to be added in both places.
        labels_.value(o.name)->setText(ini.readString(section, QStringLiteral("Title")) + u' ' +
                                       ini.readString(section, QStringLiteral("fieldname")));
    }
}

void FormulaEditorDialog::Action_addExecute() {
    // Checked before the append, so six rows are the most the grid can be brought to from here, by
    // button or by Enter.
    if (rows_.recordCount() >= 6) return tell(QStringLiteral("最多定义6个公式"), this);
    if (ui::grid_append_row(*grid_)) grid_->setFocus();
}

void FormulaEditorDialog::Action_delExecute() {
    // An empty dataset has no current row to read the key from, so 0 is passed instead.
    const qint64 autoid = rows_.isEmpty() ? 0 : rows_.field("autoid").asLargeInt();
    tl::shell::confirm_and_exec("delete from " + entry_.table + " where autoid=?", {autoid});
    // Read again because the delete goes straight to the database and bypasses the dataset.
    Action_showExecute();
}

QString FormulaEditorDialog::currentText(const QString& field) const { return rows_.field(field).asString(); }

void FormulaEditorDialog::Action_saveExecute() {
    // What was typed into the current row joins the pending rows, and the row stays in
    // edit as the operator left it.
    rows_.edit();
    // Posting comes first so that the check below sees the values just typed.
    rows_.post();
    rows_.edit();
    const QString problem =
        formula_row_problem(entry_, currentText("field"), currentText("order1"), currentText("gongshi"));
    // A problem ends the save before anything is sent; the row remains in edit and can be
    // corrected.
    if (!problem.isEmpty()) return tell(problem, this);
    sendBatch();
}

void FormulaEditorDialog::sendBatch() {
    try {
        // The transaction is local to the try block, so on an exception it is destroyed, and
        // rolled back, before the handler runs. Moving it outside would let cancelUpdates run
        // first, and the rollback would then restore the pending changes.
        tl::db::Transaction all(*DM->adoc_main);
        rows_.applyUpdates();
        all.commit();
    } catch (const std::exception&) {
        rows_.cancelUpdates();  // after the rollback, which gave the rows their pending changes back
        return tell(QStringLiteral("保存失败"), this, ui::Icon::Error);
    }
    // Reached only after the commit, since the handler above returns.
    tell(entry_.savedMessage, this);
}

void FormulaEditorDialog::Action_closeExecute() {
    rows_.close();
    close();
}

bool formula_editor_available(const FormulaEntry& entry) {
    // Availability depends on the connected database, so the same entry can be available on one
    // and not on another.
    return tl::server::table_exists(*DM->adoc_main, entry.table);
}

bool formula_editor_available(const QString& editorClass) {
    const FormulaEntry* entry = find_formula_entry(editorClass);
    // An unknown class simply counts as not available here, whereas opening it throws.
    return entry && formula_editor_available(*entry);
}

void open_formula_editor(const FormulaEntry& entry, QWidget* owner, const QString& folder) {
    // Checked before the dialog is built, since its first show selects from this table.
    if (!formula_editor_available(entry))
        throw std::logic_error(
            QStringLiteral("no formula table %1 for %2").arg(entry.table, entry.editorClass).toStdString());
    FormulaEditorDialog editor(entry, owner, folder);
    // Entered before exec() blocks, so formula_editor can return the dialog while it is open.
    open_editors().insert(entry.editorClass, &editor);
    editor.exec();
}

void open_formula_editor(const QString& editorClass, QWidget* owner, const QString& folder) {
    const FormulaEntry* entry = find_formula_entry(editorClass);
    if (!entry) throw std::logic_error(QStringLiteral("no formula editor %1").arg(editorClass).toStdString());
    open_formula_editor(*entry, owner, folder);
}

// Null when the class was never opened or its dialog is gone.
FormulaEditorDialog* formula_editor(const QString& editorClass) { return open_editors().value(editorClass); }

}  // namespace tl::docservices
