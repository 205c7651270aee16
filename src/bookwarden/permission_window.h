#pragma once
#include "bookwarden/operators.h"

#include <QDialog>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tl::bookwarden {

// 权限设置: the function tree (modules, their categories, their functions) with the
// functions granted to the operator chosen on the left ticked.
class TFrm_QuanXian : public QDialog {
    Q_OBJECT
public:
    TFrm_QuanXian(tl::db::Connection& set, QWidget* owner = nullptr);
    void BitBtn_okClick();         // 保存权限
    void BitBtn_selectallClick();  // 全部选中
    // The codes of the ticked functions, each followed by ",".
    QString collect_checked_function_codes() const;

private:
    void build_tree();
    void Action_RefreshExecute();  // ticks the chosen operator's functions
    QString chosen() const;
    Operators operators_;
    QListWidget* operators_list_;
    QTreeWidget* tree_;
    QVector<QTreeWidgetItem*> leaves_;
};

}  // namespace tl::bookwarden
