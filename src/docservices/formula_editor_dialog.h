#pragma once
// "公式": the line formulas of one document kind, up to six rows of number, target
// column and formula. Rows typed in the grid stay on the client until 保存 sends them
// all in one transaction; a delete goes to the server at once. The document windows read
// the formulas when they show, so a save takes effect there at their next show.
#include "docservices/formula_editor_registry.h"
#include "platform/db/dataset.h"
#include "platform/ui/grid_layout.h"

#include <QDialog>
#include <QHash>

class QLabel;

namespace tl::ui {
class ActionBar;
class DataGrid;
}

namespace tl::docservices {

class FormulaEditorDialog : public QDialog {
    Q_OBJECT
public:
    // The operand labels are titled from the owner's layout file in `folder`.
    FormulaEditorDialog(FormulaEntry entry, QWidget* owner, QString folder = ui::layout_folder());

    const FormulaEntry& entry() const { return entry_; }
    tl::db::Dataset& rows() { return rows_; }
    tl::ui::DataGrid* grid() const { return grid_; }

    // Show: titles the labels (when the layout file exists) and reads every formula;
    // rows not saved are dropped.
    void Action_showExecute();
    // 增加[&A]: a new row, unless six are listed.
    void Action_addExecute();
    // 删除[&D]: the current row from the table after a question (a row never saved
    // names autoid 0, which deletes nothing); then Show, whatever the answer.
    void Action_delExecute();
    // 保存[&S]: checks the current row, then sends every pending row in one transaction;
    // a refusal of any part cancels them all.
    void Action_saveExecute();
    // 退出[&C]: drops what is not saved and closes.
    void Action_closeExecute();

private:
    QWidget* makeLabels();
    void titleLabels();
    QString currentText(const QString& field) const;
    void sendBatch();

    const FormulaEntry entry_;
    const QString folder_;
    tl::db::Dataset rows_;  // batch-optimistic over the kind's formula table
    tl::ui::ActionBar* actions_;
    tl::ui::DataGrid* grid_;
    QHash<QString, QLabel*> labels_;  // by operand name
};

// Whether the kind's formula table exists in the open account set: an editor opens only
// then. An editor class without an entry is never available.
bool formula_editor_available(const FormulaEntry& entry);
bool formula_editor_available(const QString& editorClass);
// Opens the entry's editor modally over the document window `owner` and frees it
// afterwards; while it is open, formula_editor(editorClass) holds it. The editor must be
// available.
void open_formula_editor(const FormulaEntry& entry, QWidget* owner, const QString& folder = ui::layout_folder());
void open_formula_editor(const QString& editorClass, QWidget* owner, const QString& folder = ui::layout_folder());
FormulaEditorDialog* formula_editor(const QString& editorClass);

}  // namespace tl::docservices
