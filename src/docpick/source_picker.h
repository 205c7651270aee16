#pragma once
// The source-document picker: the operator searches the source documents of the opening
// document window's partner, looks at the lines of one (double click) and confirms one;
// the opening window then shows that document taken over as a new, unsaved document of
// its own kind. The member's descriptor says which documents and columns.
#include "docpick/source_picker_kind.h"
#include "platform/ui/tool_window.h"

#include <QPointer>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tl::db {
class Dataset;
}
namespace tl::docengine {
class GoodsDocumentWindow;
}
namespace tl::report {
class Report;
}
namespace tl::ui {
class ActionBar;
class DataGrid;
}  // namespace tl::ui

namespace tl::docpick {

struct PickerFilter;

class SourcePicker : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    // `documents` and `lines` are the member's datasets of its data module; `opener` the
    // document window that takes the chosen document over.
    SourcePicker(const SourcePickerKind& kind, tl::db::Dataset& documents, tl::db::Dataset& lines,
                 tl::docengine::GoodsDocumentWindow& opener);

    // The window a picker left open takes its documents over to when opened again.
    void setOpener(tl::docengine::GoodsDocumentWindow& opener);

    void Action_showExecute();       // the opener's partner, today's documents
    void Action_selectExecute();     // 查询
    void Action_mx_selectExecute();  // the lines of the current document (double click)
    void Action_chongExecute();      // 重置: today, empty filters
    void Action_okExecute();         // 确定: the current document into the opener
    void Action_excelExecute();      // 导出: the documents grid
    void Action_printExecute();      // 打印, 预览 and 设计: the documents found, when the member prints
    void Action_prieveExecute();
    void Action_shejiExecute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFilters();
    void buildGrids();
    void buildPrinting();
    tl::report::Report& printedDocuments();
    void fill_people(const QString& department);
    PickerFilter filter() const;

    const SourcePickerKind& kind_;
    tl::db::Dataset& documents_;
    tl::db::Dataset& lines_;
    QPointer<tl::docengine::GoodsDocumentWindow> opener_;  // gone once it has closed
    QLineEdit* number_ = nullptr;
    QLineEdit* contact_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* partner_ = nullptr;  // a source without a partner has department_ and person_ instead
    QComboBox* department_ = nullptr;
    QComboBox* person_ = nullptr;
    QLineEdit* goods_ = nullptr;
    QLineEdit* people_ = nullptr;
    QLineEdit* warehouse_ = nullptr;
    QLineEdit* memo_ = nullptr;
    QCheckBox* openLines_ = nullptr;
    tl::ui::DataGrid* documentsGrid_ = nullptr;
    tl::ui::DataGrid* linesGrid_ = nullptr;
    tl::report::Report* report_ = nullptr;
};

// The datasets a member's picker shows, found when it opens (the data module is made at
// start-up).
struct PickerDatasets {
    tl::db::Dataset* documents;
    tl::db::Dataset* lines;
};

// Registers the member under its window class: opened by a goods document window (its
// 选择订单-style menu item), it runs modally over that window and is freed when it closes;
// a member `inHost` opens once inside the main window instead, and lives until closed.
void register_source_picker(const SourcePickerKind& kind, std::function<PickerDatasets()> datasets);

}  // namespace tl::docpick
