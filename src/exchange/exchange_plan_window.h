#pragma once
// "换购设置": the exchange plans. A plan names goods with the money price and the points a
// member gives per unit, valid between two days; once approved, its lines marked valid are
// what exchange sales may sell. A save checks everything first, then numbers a new plan and
// replaces all its lines in one transaction.
#include "platform/ui/tool_window.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;

namespace tl::docengine {
class GoodsPopup;
}
namespace tl::report {
class Report;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::exchange {

class Tfrm_h_huan_set : public tl::ui::ToolWindow {
    Q_OBJECT
public:
    explicit Tfrm_h_huan_set(QWidget* owner);

    int doc_bit_en = 0;  // 1 while the plan shown is approved

    QString number() const;
    QString statusText() const;
    tl::ui::DataGrid* grid() const { return grid_; }

    Q_INVOKABLE void Action_showExecute();
    void Action_addExecute();
    void Action_delExecute();
    void Action_saveExecute();
    void Action_enExecute();
    void Action_shfExecute();
    void Action_rowaddExecute();
    void Action_rowdelExecute();
    // The goods browser's picks under the label "换购设置": the current line, or one line each.
    void Action_zl_hp_fill_xuanzeExecute();
    void Action_zl_hp_fill_xuanze_duoExecute();
    // Shows the plan numbered `dh`.
    void showPlan(const QString& dh);

private:
    void buildHeader();
    void buildFooter();
    void applyRights();
    void say(const QString& text);
    [[noreturn]] void refuse(const QString& text);
    QString stampTime() const;
    void checkBeforeSave();
    void writePlan();
    bool saveWhenModified();
    void lookUpTypedCode();
    void fillFromPopup();
    // The goods item `code` onto the current line with its unit and first attribute.
    void putGoods(const QString& code, double quantity, const QVariant& valid);
    tl::report::Report& planReport();

    QLineEdit* name_;
    QDateEdit* begins_;
    QDateEdit* ends_;
    QLineEdit* number_;
    QDateTimeEdit* entered_;
    QLineEdit* state_;
    QLineEdit* outlet_;
    QComboBox* department_;
    QComboBox* employee_;
    QLineEdit* summary_;
    QLineEdit* maker_;
    QLineEdit* approver_;
    QLineEdit* approvedAt_;
    QLabel* status_;
    tl::ui::DataGrid* grid_;
    tl::docengine::GoodsPopup* popup_;
    tl::report::Report* report_;
};

extern QPointer<Tfrm_h_huan_set> frm_h_huan_set;

// The window for the menu (换购设置), its column-layout dialog, the goods browser's picks
// under its label, and its list.
void register_exchange_plans();

}  // namespace tl::exchange
