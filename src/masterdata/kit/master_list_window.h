#pragma once
// What the master lists (goods, partners, employees, warehouses, the goods browser)
// add to a list window: printing the rows shown through the list's template, export,
// the column-layout dialog, 保存列宽, a pop-up menu of the window's actions, and the
// standard delete of a master row. A list is then its filters, its SQL and its editor.
#include "platform/ui/command_letters.h"
#include "platform/ui/list_window.h"

#include <QStringList>

class QMenu;

namespace tl::report {
class Report;
}

namespace tl::masterdata {

class MasterListWindow : public tl::ui::ListWindow {
    Q_OBJECT
public:
    tl::report::Report* report() const { return report_; }
    QMenu* popupMenu() const { return popup_; }

    // 打印: the template over the rows shown, to the printer; 预览; 设计 (the designer
    // saves into the template's file).
    void Action_printExecute();
    void Action_priveExecute();
    void Action_shejiExecute();
    // 导出: the grid to a workbook.
    void Action_excelExecute();
    // 列设置: the list's column-layout dialog.
    void Action_setExecute();

protected:
    MasterListWindow(QWidget* owner, const QString& instanceName, const QString& caption, QSize size);

    // 打印 on the tool bar ("打印[&L]" unless told otherwise); 预览 and 设计 as pop-up items
    // only. `templateFile` is a file of rep/ ("zl_hp.frf"); it is loaded by loadPrintTemplate().
    void addPrintActions(const QString& templateFile, const QString& caption = QStringLiteral("打印[&L]"));
    // Loads the template again (show, refresh); a missing file keeps what was loaded.
    void loadPrintTemplate();
    // 导出 on the letter every window gives it: the lists' own "导出[&Q]" meets their 重录[&Q].
    void addExportAction(const QString& caption = tl::ui::lettered(QStringLiteral("导出")));
    // 列设置 (Action_set) opening the column-layout dialog `dialogClass`.
    void addColumnLayoutAction(const QString& dialogClass);
    // 保存列宽 (N1) as a pop-up item.
    void addSaveWidthsAction(const QString& caption = QStringLiteral("保存列宽"));
    // The pop-up menu of the grid (and of `also`, e.g. a tree): the named actions in
    // order, "-" for a separator. Hidden actions stay out of the menu.
    void setPopupMenu(const QStringList& actionNames, QWidget* also = nullptr);

    // The rights of the master lists: 增加, 修改, 删除, 查询, 导出, 打印, 设计 and 列设置
    // (whichever the list has) shown only when the role grants them.
    void applyListRights();

    // The current row's autoid, 0 when the list has no row.
    qint64 currentAutoid() const;

private:
    tl::report::Report* report_ = nullptr;
    QString templateFile_;
    QString layoutDialog_;
    QMenu* popup_ = nullptr;
};

}  // namespace tl::masterdata
