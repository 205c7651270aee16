#pragma once
// The POS hand-over window "POS交款管理" (pos_jk, "PJ"): the outlet whose tills hand their
// takings over, and one line per money account and settlement method with its amount,
// both picked from their enabled names. A save replaces every stored line in the one
// transaction that numbers a new hand-over.
#include "money/money_document_window.h"

#include <QPointer>

namespace tl::ui {
class DataGrid;
}

namespace tl::pos {

class Tfrm_pos_jk_zhu : public tl::money::MoneyDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_pos_jk_zhu(QWidget* owner);

    tl::ui::DataGrid* grid() const { return grid_; }
    // 增加行: a line of amount 0, at its account.
    void Action_rowaddExecute();
    // 删除行
    void Action_rowdelExecute();

protected:
    void buildFields(tl::money::FormGrid& form) override;
    void addActions() override;
    void showFields() override;
    QString storedColumns() const override;
    QString storedJoins() const override;
    void showStored(const tl::db::Dataset& row) override;
    void checkBeforeSave() override;
    QList<std::pair<QString, QVariant>> numberKeys() const override;
    void write(const QString& dh, const QString& rq) override;
    void afterSave() override { showLines(); }
    bool unsaved() const override;
    void applyKindRights() override;
    QString printSql() const override;

private:
    void showLines();
    // The enabled outlet named in 网点名称; 0 when none is.
    qint64 handingOutlet() const;

    tl::db::Dataset& lines_;
    tl::ui::DataGrid* grid_ = nullptr;
    QComboBox* outlet_ = nullptr;
};

extern QPointer<Tfrm_pos_jk_zhu> frm_pos_jk_zhu;

void register_handover_window();

}  // namespace tl::pos
