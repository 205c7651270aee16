#pragma once
// The window of a plain dictionary (departments, units, attributes, brands, payment
// methods, in/out kinds): its table in a grid edited in place. 增加 appends a row and
// Enter walks the columns (appending after the last), 保存 posts the current row, 状态
// enables or disables it, 删除 deletes it unless it is the system row or another table
// still names it. What differs per dictionary is its DictionaryKind; a dictionary is a
// descriptor and a small subclass that gives the window its class.
#include "masterdata/kit/master_rows.h"
#include "platform/ui/list_window.h"
#include "shell/rights.h"

#include <functional>
#include <optional>

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

class DictionaryWindow;
class TDM_ZL;

// A tool-bar action of one dictionary only (采购默认 of the attributes), after 状态.
struct DictionaryAction {
    QString name;  // objectName
    QString caption;
    std::function<void(DictionaryWindow&)> run;
    std::optional<tl::shell::Right> right;  // what it asks of the role; none: nothing
};

struct DictionaryKind {
    QString table;       // "zl_bumen"
    QString windowName;  // objectName, "frm_zl_bumen"
    QString caption;     // "部门资料"
    // The data module's query the grid shows.
    std::function<tl::db::Dataset*()> query;
    // The rows: the table's columns and the texts of its flags.
    QString sql;
    QVector<tl::ui::GridColumn> columns;
    QVector<DictionaryAction> extraActions;
    // What 状态's question calls the current row; empty: its `name`.
    std::function<QString(const tl::db::Dataset&)> rowName;
    // 删除: the row that may never go (empty: none), and the rows that go with a row.
    QString systemRowText = kSystemRowText;
    QVector<OwnedRows> ownedRows;
    // The in/out kinds are built otherwise: their flags are check-box columns, so there
    // is no 状态; rows stripe in the other phase; 增加 says nothing of duplicates; a
    // failed save says the data repeats; a delete asks once more before the question.
    bool checkBoxGrid = false;
};

// The kind of `table`'s dictionary, window "frm_<table>": every row with its state's text
// (bit_name), in DM_ZL's `query`.
DictionaryKind stated_rows_kind(const QString& table, const QString& caption, tl::db::Dataset* TDM_ZL::*query);

class DictionaryWindow : public tl::ui::ListWindow {
    Q_OBJECT
public:
    const DictionaryKind& kind() const { return kind_; }
    tl::db::Dataset& query() const;
    // The current row's autoid; 0 when the list has no row.
    qint64 currentAutoid() const;

    // Show and refresh: reads the rows again.
    void Action_activeExecute();
    // 增加[&A]: a new row at the end.
    void Action_addExecute();
    // 保存[&S]: posts the current row.
    void Action_saveExecute();
    // 删除[&D]: deletes the current row after the checks and the question(s).
    void Action_delExecute();
    // 状态[&Z]: asks and flips the current row's bit_en.
    void Action_bit_enExecute();

protected:
    // `kind` is kept by reference: a dictionary's descriptor lives as long as the program.
    DictionaryWindow(QWidget* owner, const DictionaryKind& kind);

private:
    void saveCheckBoxRow();
    void askBeforeDelete(qint64 id);

    const DictionaryKind& kind_;
};

}  // namespace tl::masterdata
