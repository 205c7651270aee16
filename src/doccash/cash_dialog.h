#pragma once
// The cash-settlement dialog of a goods document: the amount due, the money account and
// settlement method, the amount paid and the write-off of the whole document, and the
// cash handed over with its change. 确定 settles and approves the document in one server
// call and shows the opening window approved; an approved document shows its recorded
// settlement with 确定 disabled.
#include "doccash/cash_dialog_kind.h"
#include "platform/db/decimal_digits.h"
#include "platform/ui/editor_dialog.h"

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tl::docengine {
class GoodsDocumentWindow;
}

namespace tl::doccash {

class CashDialog : public tl::ui::EditorDialog {
    Q_OBJECT
public:
    CashDialog(const CashDialogKind& kind, tl::docengine::GoodsDocumentWindow& opener);

    void Action_showExecute();         // fills the dialog from the document and its settlement
    void Action_mouse_clickExecute();  // recalculates the change, or warns of the write-off
    void Action_okExecute();           // 确定: settle and approve

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLineEdit* addAmount(const QString& label, const QString& name, const QString& column);
    void readDocument();
    void readSettlement();
    void amountEdited(QLineEdit* edit);
    void showChange();
    void refuseUnkept(QLineEdit* edit);
    void enterIn(QLineEdit* edit);
    tl::db::DecimalDigits amount(QLineEdit* edit);  // an empty edit becomes "0" first
    bool writeOffTooLarge();                        // written off and paid above the amount due
    void warnWriteOff();
    QString idOf(const QString& table, const QComboBox* combo) const;

    const CashDialogKind& kind_;
    tl::docengine::GoodsDocumentWindow& opener_;
    QLineEdit* partner_;
    QLineEdit* number_;
    QLineEdit* due_;
    QComboBox* account_;
    QComboBox* method_;
    QLineEdit* paid_;
    QLineEdit* writeOff_;
    QLineEdit* handedOver_;
    QLineEdit* change_;
    QPushButton* ok_;
    bool shown_ = false;  // filled from the document: from now on the change follows the amounts
    // From the document's first line; empty for a document without lines.
    QString kid_, bmid_, sellid_;
};

// Registers the member under its window class: opened by a goods document window (现款),
// it runs modally over that window and is freed when it closes.
void register_cash_dialog(const CashDialogKind& kind);

}  // namespace tl::doccash
