#pragma once
// The bill-of-materials editor "BOM编辑": a product, the quantity of it the BOM is stated
// for, and its component lines.
#include "planning/plan_editor.h"

#include <QPointer>

namespace tl::planning {

class Tfrm_zl_bom_mx : public PlanEditor {
    Q_OBJECT
public:
    explicit Tfrm_zl_bom_mx(QWidget* owner);

protected:
    void showHeader(const QString& dh) override;
    void checkHeader() override;
    void productFilled() override;
    void saveLine(tl::db::Connection& c, const QString& dh, qint64 productId, int row) override;
    void deleteDocument(const QString& dh, qint64 productId) override;
    void deleteLine(const QString& dh, qint64 hid) override;
    void documentDeleted() override;

private:
    QLineEdit* quantity_;
};

extern QPointer<Tfrm_zl_bom_mx> frm_zl_bom_mx;

}  // namespace tl::planning
