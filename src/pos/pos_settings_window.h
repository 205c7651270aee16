#pragma once
// "POS系统设置": the till settings of this computer, set/pos_set.ini beside the program,
// section [pos]. The ports, the till number and counter group, the automatic batch choice
// and the five defaults (customer, warehouse, attribute, department, salesperson), each
// stored as its id with its name beside it; the parameter keys the window does not show
// are written back as they were read.
#include "platform/ui/tool_window.h"

#include <QPointer>
#include <QVector>

class QComboBox;
class QLineEdit;

namespace tl::pos {

class Tfrm_pos_set : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    explicit Tfrm_pos_set(QWidget* owner);

    // Show: fills the lists, then the boxes from the file when it exists.
    void Action_showExecute();
    // 保存: the five choices resolved to their rows, then the eighteen keys written.
    void Action_okExecute();

private:
    QComboBox* port(const char* name, const QString& initial);

    QComboBox* printer_;
    QComboBox* drawer_;
    QComboBox* display_;
    QLineEdit* till_;
    QLineEdit* counter_;
    QComboBox* autoBatch_;
    QLineEdit* drawerParameters_;
    QLineEdit* displayParameters_;
    QVector<QComboBox*> defaults_;  // in the order of pos_defaults()
};

extern QPointer<Tfrm_pos_set> frm_pos_set;

void register_pos_settings_window();

}  // namespace tl::pos
