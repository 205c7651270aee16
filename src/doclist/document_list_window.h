#pragma once
// "单据查询": the list of one goods-document kind's documents, configured by the kind's
// list descriptor. Filters (dates, number, partner, text filters), the rows with footer
// sums in DBGridEh1, printing of the rows shown through the list's template, export,
// column layout and widths, title sort, and opening the chosen document in the kind's
// document window. Created by the document window's 查询 with that window as owner.
#include "doclist/document_list_kind.h"
#include "platform/ui/list_window.h"

#include <QHash>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;

namespace tl::report {
class Report;
}

namespace tl::doclist {

struct ListFilterValues;

class DocumentListWindow : public tl::ui::ListWindow {
    Q_OBJECT
public:
    DocumentListWindow(QWidget* owner, const DocumentListKind& kind);

    const DocumentListKind& kind() const { return kind_; }
    tl::report::Report* report() const { return report_; }
    // The filters as they stand.
    ListFilterValues filterValues() const;

    // Start-up: the drop-downs, both dates today, the query, the template.
    Q_INVOKABLE void Action_showExecute();
    // 查询: the rows of the filters under the layout file's columns (the column-layout
    // dialog runs it after a save).
    Q_INVOKABLE void Action_selectExecute();
    // 重置: dates today, filters empty; the rows stay until the next query.
    void Action_chongExecute();
    // 查看单据 and double click: the current document in the kind's document window.
    void Action_okExecute();
    // Print, preview, design: the rows shown, in their order; no query runs.
    void Action_printExecute();
    void Action_prieveExecute();
    void Action_shejiExecute();
    void Action_excelExecute();
    void tb_setClick();  // 列设置
    void Action_closeExecute();

private:
    void buildFilters();
    void buildActions();
    void fillChoice(const ListFilter& filter, const QString& narrowing);
    // Before a print or an export, which show every row.
    void readEveryRow();
    // Every row for the template, with the dates of the list and who prints it.
    tl::report::Report& listReport();

    const DocumentListKind& kind_;
    QDateEdit* begin_ = nullptr;
    QDateEdit* end_ = nullptr;
    QHash<QString, QLineEdit*> edits_;
    QHash<QString, QComboBox*> choices_;
    QMenu* printMenu_ = nullptr;
    tl::report::Report* report_ = nullptr;
};

}  // namespace tl::doclist
