#pragma once
// The S/N dialog of a goods document: the document's lines of S/N goods as stored; a
// click on one has the server prepare its rows (one per unit) and shows them to be
// overtyped; 保存 writes them (SerialRows). Closing removes the rows left empty, unless
// the document is approved: then nothing stored changes, and 保存 and 删除 are disabled.
#include "serials/serial_dialog_kind.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tl::db {
class Dataset;
}
namespace tl::docengine {
class GoodsDocumentWindow;
}
namespace tl::ui {
class DataGrid;
}

namespace tl::serials {

class SerialRows;

class SerialDialog : public QDialog {
    Q_OBJECT
public:
    SerialDialog(const SerialDialogKind& kind, tl::docengine::GoodsDocumentWindow& owner);

    void Action_showExecute();
    void DBGridEh_xlh_hpCellClick();  // chooses the lines grid's current line
    void Action_saveExecute();
    void Action_delExecute();

protected:
    void done(int result) override;

private:
    bool hasLines(const QString& message);
    QString linesTable() const;

    const SerialDialogKind& kind_;
    tl::docengine::GoodsDocumentWindow& owner_;
    tl::db::Dataset* lines_;
    tl::ui::DataGrid* linesGrid_;
    SerialRows* rows_;
    QLabel* number_;    // lb_dh
    QLabel* partner_;   // lb_k_name or lb_bm_name
    QLabel* goods_;     // lb_hp
    QLabel* quantity_;  // lb_h_sl
    QLabel* mxid_;      // lb_mxid
    QPushButton* del_;
    QPushButton* save_;
};

// Registers the member under its window class: opened by a goods document window
// (S/N码), it runs modally over that window and is freed when it closes.
void register_serial_dialog(const SerialDialogKind& kind);

}  // namespace tl::serials
