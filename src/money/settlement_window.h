#pragma once
// The settlement document window ("应付冲款单", "应收冲款单"): a partner, the type (with
// money through an account and method, or against the partner's prepayments), and one
// line per goods document of the partner it settles, picked from what they still owe.
// The server refuses settling more than a document owes, at approval.
#include "money/money_lines_window.h"
#include "money/settlement_kind.h"

class QCheckBox;

namespace tl::money {

class SettlementWindow : public MoneyLinesWindow {
    Q_OBJECT
public:
    // The candidates of the partner for the text typed in the line's first cell.
    void Action_dh_tishiExecute() { openPicker(); }
    // Takes the current candidate into the current line.
    void Action_dh_fillExecute();

protected:
    SettlementWindow(QWidget* owner, const SettlementKind& kind);

    void buildFields(FormGrid& form) override;
    void addActions() override;
    void showFields() override;
    QString storedColumns() const override;
    QString storedJoins() const override;
    void showStored(const tl::db::Dataset& row) override;
    void checkBeforeSave() override;
    QList<std::pair<QString, QVariant>> numberKeys() const override;
    void write(const QString& dh, const QString& rq) override;
    void afterSave() override;
    void afterApprovalChange() override { showLines(); }
    QString printSql() const override;
    void findPicks(const QString& typed) override;
    void pick() override { Action_dh_fillExecute(); }
    bool readyToPick() override;
    void startLine() override;

private:
    void showLines();
    qint64 partnerId() const;
    int type() const;  // bit_yf of the chosen type; -1 when none
    // A new partner clears the lines picked for the one before, after asking.
    void partnerChosen();

    const SettlementKind& settlement_;
    QComboBox* partner_ = nullptr;
    QComboBox* type_ = nullptr;
    QComboBox* account_ = nullptr;
    QComboBox* method_ = nullptr;
    QLineEdit* invoice_ = nullptr;
    QLineEdit* month_ = nullptr;
    QCheckBox* hideSettled_ = nullptr;
    QString shownPartner_;  // the partner the lines were picked for
    bool askingPartner_ = false;
};

}  // namespace tl::money
