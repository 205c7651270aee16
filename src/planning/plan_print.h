#pragma once
// 打印, 预览 and 设计 of the BOM and task lists: the document of the list's current row,
// read into the production data module's print query, over the list's template.
#include <QObject>
#include <QString>

namespace tl::ui {
class ListWindow;
}
namespace tl::report {
class Report;
}

namespace tl::planning {

class PlanPrint : public QObject {
    Q_OBJECT
public:
    // `sql` reads the print rows of one document, its number the one parameter.
    PlanPrint(tl::ui::ListWindow* list, const QString& templateFile, const char* printQuery, const QString& sql);

    // Action_print (button tb_print, 打印[&L]), N_prieve (预览) and N_sheji (设计).
    void addActions();
    // The template and the current document's rows; null when that document has none,
    // which prints nothing.
    tl::report::Report* loaded();

private:
    tl::ui::ListWindow* list_;
    tl::report::Report* report_;
    QString templateFile_;
    const char* printQuery_;
    QString sql_;
};

}  // namespace tl::planning
