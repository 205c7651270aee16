#pragma once
// The windows of other income ("其他收入"), expenses ("费用开支") and other funds ("其他款项"):
// the account and method (and for expenses the customer) above, one line per kind and
// amount, picked by typing part of a kind's code or name.
#include "money/money_document_window.h"
#include "money/other_money_kind.h"

#include <QPointer>

namespace tl::ui {
class DataGrid;
}
namespace tl::docengine {
class GoodsPopup;
}

namespace tl::money {

class OtherMoneyWindow : public MoneyDocumentWindow {
    Q_OBJECT
public:
    tl::ui::DataGrid* grid() const { return grid_; }

    void Action_rowaddExecute();
    void Action_rowdelExecute();
    // The kinds matching the text typed in the line's code cell.
    void Action_zl_kind_tishiExecute();
    // Takes the picked kind into the current line.
    void Action_zl_kind_fillExecute();

protected:
    OtherMoneyWindow(QWidget* owner, const OtherMoneyKind& kind);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void buildFields(FormGrid& form) override;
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
    QWidget* buildLines();
    void showLines();
    qint64 customerId() const;
    void findKinds(const QString& typed);
    void enterInCodeCell();

    const OtherMoneyKind& other_;
    tl::db::Dataset& lines_;
    tl::ui::DataGrid* grid_ = nullptr;
    tl::docengine::GoodsPopup* kinds_ = nullptr;
    QComboBox* customer_ = nullptr;
    QComboBox* account_ = nullptr;
    QComboBox* method_ = nullptr;
    QLineEdit* invoice_ = nullptr;
};

class Tfrm_a_qtsr_zhu : public OtherMoneyWindow {
    Q_OBJECT
public:
    explicit Tfrm_a_qtsr_zhu(QWidget* owner);
};

class Tfrm_a_fykz_zhu : public OtherMoneyWindow {
    Q_OBJECT
public:
    explicit Tfrm_a_fykz_zhu(QWidget* owner);
};

class Tfrm_a_qtkx_zhu : public OtherMoneyWindow {
    Q_OBJECT
public:
    explicit Tfrm_a_qtkx_zhu(QWidget* owner);
};

extern QPointer<Tfrm_a_qtsr_zhu> frm_a_qtsr_zhu;
extern QPointer<Tfrm_a_fykz_zhu> frm_a_fykz_zhu;
extern QPointer<Tfrm_a_qtkx_zhu> frm_a_qtkx_zhu;

void register_other_money_windows();

}  // namespace tl::money
