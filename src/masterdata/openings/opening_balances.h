#pragma once
// The three windows in which the opening amounts are typed when the system is taken into
// use: each money account's opening balance, what is owed to each supplier and what each
// customer owes. One grid edited in place over the master rows themselves (`qc_rq`,
// `qc_je`); an OpeningBalanceKind says which table, columns and texts.
#include "platform/ui/list_window.h"

#include <QPointer>

namespace tl::db {
class Dataset;
}

namespace tl::masterdata {

struct OpeningBalanceKind {
    QString windowClass;  // "Tfrm_csh_zl_zhanghu"
    QString queryName;    // objectName of the window's query, "adoq_csh_zl_zhanghu"
    QString caption;      // "账户初始"
    QString table;        // "zl_zhanghu"
    QVector<tl::ui::GridColumn> columns;
    bool dateTyped;  // the opening date is typed here with the amount
};

class OpeningBalanceWindow : public tl::ui::ListWindow {
    Q_OBJECT
public:
    OpeningBalanceWindow(QWidget* owner, const OpeningBalanceKind& kind);
    tl::db::Dataset& query() const { return *query_; }

    // Show and refresh: every row of the table, in use or not.
    void Action_activeExecute();
    // 保存[&S]: posts the current row.
    void Action_saveExecute();
    // 退出[&C]: closes the query and the window.
    void Action_closeExecute();

private:
    const OpeningBalanceKind& kind_;
    tl::db::Dataset* query_;
};

// 账户初始, 供应商应付初始, 客户应收初始.
class Tfrm_csh_zl_zhanghu : public OpeningBalanceWindow {
    Q_OBJECT
public:
    explicit Tfrm_csh_zl_zhanghu(QWidget* owner);
};
class Tfrm_csh_zl_qy_gys : public OpeningBalanceWindow {
    Q_OBJECT
public:
    explicit Tfrm_csh_zl_qy_gys(QWidget* owner);
};
class Tfrm_csh_zl_qy_kehu : public OpeningBalanceWindow {
    Q_OBJECT
public:
    explicit Tfrm_csh_zl_qy_kehu(QWidget* owner);
};

extern QPointer<Tfrm_csh_zl_zhanghu> frm_csh_zl_zhanghu;
extern QPointer<Tfrm_csh_zl_qy_gys> frm_csh_zl_qy_gys;
extern QPointer<Tfrm_csh_zl_qy_kehu> frm_csh_zl_qy_kehu;

void register_opening_balance_windows();

}  // namespace tl::masterdata
