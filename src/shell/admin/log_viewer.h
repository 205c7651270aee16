#pragma once
#include "platform/db/sql_condition.h"
#include "platform/ui/list_window.h"

#include <QPointer>

class QDateEdit;
class QLineEdit;

namespace tl::shell {

// "系统日志": lists, filters, deletes and exports the operation log csys_log.
class Tfrm_csys_log : public tl::ui::ListWindow {
    Q_OBJECT
public:
    explicit Tfrm_csys_log(QWidget* owner);

    // 查询[&S]: the log between the two dates, narrowed by every filter box that is not empty.
    void Action_activeExecute();
    // 重置[&Z]: empties the five text boxes; the dates stay.
    void Action_chongzhiExecute();
    // 删除[&D]: deletes the rows on screen, after asking, and logs what it deleted.
    void Action_delExecute();
    // 导出[&E]
    void Action_excelExecute();

private:
    using Condition = tl::db::SqlCondition;
    Condition condition() const;
    void buildFilters();

    QLineEdit* usercode_;
    QLineEdit* username_;
    QDateEdit* from_;
    QDateEdit* to_;
    QLineEdit* action_text_;
    QLineEdit* ip_;
    QLineEdit* computer_;
    QString shown_range_;  // the dates of the rows on screen, for the log row of a delete
};

extern QPointer<Tfrm_csys_log> frm_csys_log;

}  // namespace tl::shell
