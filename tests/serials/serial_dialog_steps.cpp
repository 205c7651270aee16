/*
 * Drives the S/N dialog through its named widgets while it is open; a line is chosen first, since
 * the S/N rows read or typed belong to it.
 */
#include "serials/serial_dialog_steps.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QPushButton>

namespace tl::test::serial_steps {

using tl::serials::SerialDialog;

void inDialog(DocumentDriver& driver, const std::function<void(SerialDialog&)>& steps) {
    with_modal<SerialDialog>([&driver] { driver.run("tb_xlh"); }, steps);
}

tl::ui::DataGrid* grid(SerialDialog& d, const char* name) { return d.findChild<tl::ui::DataGrid*>(name); }

void chooseFirstLine(SerialDialog& d) {
    auto* lines = grid(d, "DBGridEh_xlh_hp");
    // Setting the current index alone would not emit clicked.
    emit lines->clicked(lines->model()->index(0, 0));
}

QStringList serials(SerialDialog& d) {
    QStringList out;
    tl::db::Dataset& rows = *grid(d, "DBGridEh_xlh")->dataset();
    for (int r = 0; r < rows.recordCount(); ++r) out << rows.value(r, "xlh").toString();
    return out;
}

QStringList typeAndSave(SerialDialog& d, const QStringList& typed) {
    QAbstractItemModel* rows = grid(d, "DBGridEh_xlh")->model();
    // Rows past the typed ones keep their values: two numbers on three rows leave the third
    // untouched.
    for (int r = 0; r < typed.size(); ++r) rows->setData(rows->index(r, 0), typed[r]);
    // Stands before the click so that texts() holds the messages the save raises.
    ScriptedMessages script;
    d.findChild<QPushButton*>("Button_save")->click();
    return script.texts();
}

// The save's messages are dropped here, so a refusal shows only in what the caller checks next.
void enterSerials(DocumentDriver& driver, const QStringList& typed) {
    inDialog(driver, [&](SerialDialog& d) {
        chooseFirstLine(d);
        typeAndSave(d, typed);
    });
}

}  // namespace tl::test::serial_steps
