#pragma once
// The operator's moves on a goods-document window, by the system names of its controls and
// actions, for any kind the program registers: open it by class, choose in a header combo,
// type into a line cell and press Enter, add a line, save, approve, reverse and delete with
// the question answered, and read the stock the ledger holds. A fixture mixes it in beside
// its account-set base; the window it drives is `w`.
#include "docengine/goods_document_window.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace tl::test {

class DocumentDriver {
public:
    // The window of `windowClass` as the menu opens it; it becomes `w`.
    tl::docengine::GoodsDocumentWindow* openWindow(const QString& windowClass);
    // Types `dh` into the number box and runs 查看, as the lists and pickers show a document.
    void showDocument(const QString& dh);
    // Takes the lines of the source document `dh` over as its picker hands them: the
    // number typed into Edit_old_dh, 查看, the box emptied again.
    void takeOverFrom(const QString& dh);
    // Closes `w`, answering a question about unsaved lines with yes.
    void closeWindow();

    // Chooses a header combo's text as the operator types it (its change handler runs).
    void choose(const char* combo, const QString& text);
    // The text of a header or footer combo or box; empty when the window has no such control.
    QString text(const char* control) const;

    // A new line: `code` typed, its quantity and price entered and recalculated.
    void addLine(const QString& code, double quantity, double price);
    // Types `text` into the current line's cell of `field` and presses Enter there.
    void typeAndEnter(const QString& field, const QString& text);
    // Presses Enter in the cell of `field` without editing it.
    void enterIn(const QString& field);
    // Sets a field of the current line as the grid's editor would.
    void setLine(const QString& field, const QVariant& value);
    QString currentField() const;
    QString line(int row, const QString& field) const;

    // Runs the named action of the window, as its button or menu item would.
    void run(const char* action);
    // Runs the save action `action` (the whole document by default); the status it left.
    QString save(const char* action = "Action_save");
    // Runs `action`, answering its one question with yes; the messages shown, in order.
    QStringList confirm(const char* action);
    QStringList approve() { return confirm("Action_en"); }
    QStringList reverse() { return confirm("tb_bit_shf"); }
    QStringList remove() { return confirm("Action_del"); }

    // The stock of a goods code as the stock view shows it, over every warehouse.
    static double stock(const QString& code);

    QPointer<tl::docengine::GoodsDocumentWindow> w;
};

}  // namespace tl::test
