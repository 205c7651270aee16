/*
 * Declares the hooks through which a transfer between two accounts plugs into
 * MoneyDocumentWindow's sequence of showing, checking, writing and printing.
 */
#pragma once
// "银行存取款": an amount moved from one money account (转出账户) into another (转入账户).
#include "money/money_document_window.h"

#include <QPointer>

namespace tl::money {

class Tfrm_a_bank_zhu : public MoneyDocumentWindow {
    Q_OBJECT
public:
    explicit Tfrm_a_bank_zhu(QWidget* owner);

protected:
    void buildFields(FormGrid& form) override;
    void showFields() override;
    void clearForNew() override;
    QString storedColumns() const override;
    QString storedJoins() const override;
    void showStored(const tl::db::Dataset& row) override;
    void checkBeforeSave() override;
    void write(const QString& dh, const QString& rq) override;
    QString printSql() const override;

private:
    // Looks the account up by the name in the box; 0 is treated as no valid account.
    qint64 accountId(const QComboBox* box) const;

    // These four stay null until build() has called buildFields().
    QComboBox* outOf_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QComboBox* into_ = nullptr;
    QLineEdit* invoice_ = nullptr;
};

extern QPointer<Tfrm_a_bank_zhu> frm_a_bank_zhu;

void register_bank_window();

}  // namespace tl::money
