#pragma once
// "会员充值": the member top-ups between two dates, narrowed by card type, card or mobile,
// name, number or remark and approval, within the operator's outlet and those below it.
// 增加 and 修改 open the entry dialog; 删除 and 反审核 act on the current row. The rows
// come from the base query of "set/h_chong.ini".
#include "masterdata/kit/master_list_window.h"
#include "platform/db/sql_condition.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tl::members {

// The list and the entry dialog read their rows through this file's base query.
inline const QString kTopUpQueryFile = QStringLiteral("h_chong.ini");

class Tfrm_h_chong : public tl::masterdata::MasterListWindow {
    Q_OBJECT
public:
    explicit Tfrm_h_chong(QWidget* owner);

    // The number the entry dialog opens (empty: a new top-up) and the current row's
    // approval.
    QString current_dh;
    bool doc_bit_en = false;

    Q_INVOKABLE void Action_showExecute();
    void Action_selectExecute();
    // 重录: empties every filter but the dates.
    void Action_chongluExecute();
    void Action_addExecute();
    void Action_editExecute();
    void Action_delExecute();
    // 反审核: takes the current row's approval back after asking.
    void tb_bit_shfClick();

private:
    using Condition = tl::db::SqlCondition;
    Condition condition() const;
    void buildFilters();
    void openEntry();
    void followCurrentRow();
    void applyRights();
    QString currentDh() const;
    static bool refusedAsClosed(const QString& dh);

    QDateEdit* begin_;
    QDateEdit* end_;
    QComboBox* kind_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* memo_;
    QComboBox* approved_;
};

extern QPointer<Tfrm_h_chong> frm_h_chong;

void register_top_up_list();

}  // namespace tl::members
