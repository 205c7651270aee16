#pragma once
// The production-task editor "编辑生产任务": the product with its planned and actual
// quantities and dates, the department and employee in charge, the sales order it
// serves, 已完工, and the material lines; filled by typed codes, the goods browser, a
// BOM or a sales order.
#include "planning/materials.h"
#include "planning/plan_editor.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace tl::planning {

class Tfrm_jxc_scrw_mx : public PlanEditor {
    Q_OBJECT
public:
    explicit Tfrm_jxc_scrw_mx(QWidget* owner);

    // What the BOM picker and the sales-order import write: the product planned at
    // `quantity` (actual 0), `orderNumber` unless empty, and one line per material
    // appended to those the task has.
    void takeProduct(const QString& code, double quantity, const QVector<Material>& materials,
                     const QString& orderNumber);
    void Action_zl_hp_fill_xuanze_duoExecute();

protected:
    void showHeader(const QString& dh) override;
    void checkHeader() override;
    void productFilled() override;
    void saveLine(tl::db::Connection& c, const QString& dh, qint64 productId, int row) override;
    void deleteDocument(const QString& dh, qint64 productId) override;
    void deleteLine(const QString& dh, qint64 hid) override;
    void documentDeleted() override;

private:
    QString dateText(const QDateEdit* picker) const;
    void fillEmployees(const QString& department);

    QDateEdit* begins_;
    QDateEdit* plannedEnd_;
    QDateEdit* actualEnd_;
    // The stored date-times the pickers show, by picker: a date left as it was keeps its time.
    QHash<const QDateEdit*, QDateTime> storedTimes_;
    QLineEdit* planned_;
    QLineEdit* actual_;
    QCheckBox* finished_;
    QLineEdit* order_;
    QLineEdit* outlet_;
    QLineEdit* maker_;
    QComboBox* department_;
    QComboBox* employee_;
    QLineEdit* summary_;
};

extern QPointer<Tfrm_jxc_scrw_mx> frm_jxc_scrw_mx;

}  // namespace tl::planning
