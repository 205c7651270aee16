#pragma once
// The windows of other income ("其他收入"), expenses ("费用开支") and other funds ("其他款项"):
// the account and method (and for expenses the customer) above, one line per kind and
// amount, picked by typing part of a kind's code or name.
#include "money/money_lines_window.h"
#include "money/other_money_kind.h"

#include <QPointer>

namespace tl::money {

class OtherMoneyWindow : public MoneyLinesWindow {
    Q_OBJECT
public:
    // The kinds matching the text typed in the line's code cell.
    void Action_zl_kind_tishiExecute() { openPicker(); }
    // Takes the picked kind into the current line.
    void Action_zl_kind_fillExecute();

protected:
    OtherMoneyWindow(QWidget* owner, const OtherMoneyKind& kind);

    void buildFields(FormGrid& form) override;
    void showFields() override;
    QString storedColumns() const override;
    QString storedJoins() const override;
    void showStored(const tl::db::Dataset& row) override;
    void checkBeforeSave() override;
    QList<std::pair<QString, QVariant>> numberKeys() const override;
    void write(const QString& dh, const QString& rq) override;
    void afterSave() override { showLines(); }
    QString printSql() const override;
    void findPicks(const QString& typed) override;
    void pick() override { Action_zl_kind_fillExecute(); }

private:
    void showLines();
    qint64 customerId() const;
    // ", M.bit_zh, M.bit_lr": the kind's line flags as columns of the lines M.
    QString flagColumns() const;

    const OtherMoneyKind& other_;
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
