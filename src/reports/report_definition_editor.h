#pragma once
// "报表自定义": the rows of one report-definition table, picked from the list of those
// tables that this account set has. The boxes below the grid edit the current row's
// rep, sum1..sum8, sqlstr and groupstr; the row is written when the focus leaves a box
// (and when the window closes), Ctrl+Delete deletes the current row after a question,
// and every change is written to the operation log in the same transaction. Only an
// operator whose role holds the menu item m_910110 opens it.
#include "platform/ui/list_window.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tl::reports {

class Tfrm_rep_set : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_rep_set(QWidget* owner);

    // The combo's text changed: a listed table opens; any other text closes the rows.
    void combox_tableChange();
    // Writes the boxes into the current row when they differ from it.
    void postEdits();
    // Ctrl+Delete in the grid.
    void deleteCurrentRow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildEditors();
    void loadEdits();
    void openTable(const QString& table);

    QComboBox* table_;
    QLabel* refusal_;
    QVector<QPair<QString, QLineEdit*>> lines_;
    QVector<QPair<QString, QPlainTextEdit*>> memos_;
};

extern QPointer<Tfrm_rep_set> frm_rep_set;

// Registers the editor as a window that opens only for an operator with its menu right.
void register_report_definition_editor();

}  // namespace tl::reports
