#include "serials/serial_documents_fixture.h"

#include "platform/db/dataset.h"
#include "platform/ui/data_grid.h"
#include "serials/register_serials.h"
#include "support/message_script_guard.h"
#include "support/modal_dialog.h"

#include <QPushButton>

namespace tl::test {

using tl::serials::SerialDialog;

void SerialDocumentsTest::SetUp() {
    DeliveryWindowTest::SetUp();
    if (IsSkipped()) return;
    tl::serials::register_serials();
    exec("update zl_hp set bit_xlh = 1 where h_code in ('A1', 'A2')");
}

void SerialDocumentsTest::inDialog(const std::function<void(SerialDialog&)>& steps) {
    with_modal<SerialDialog>([this] { run("tb_xlh"); }, steps);
}

tl::ui::DataGrid* SerialDocumentsTest::grid(SerialDialog& d, const char* name) {
    return d.findChild<tl::ui::DataGrid*>(name);
}

void SerialDocumentsTest::chooseFirstLine(SerialDialog& d) {
    auto* lines = grid(d, "DBGridEh_xlh_hp");
    emit lines->clicked(lines->model()->index(0, 0));
}

QStringList SerialDocumentsTest::serials(SerialDialog& d) {
    QStringList out;
    tl::db::Dataset& rows = *grid(d, "DBGridEh_xlh")->dataset();
    for (int r = 0; r < rows.recordCount(); ++r) out << rows.value(r, "xlh").toString();
    return out;
}

QStringList SerialDocumentsTest::typeAndSave(SerialDialog& d, const QStringList& typed) {
    QAbstractItemModel* rows = grid(d, "DBGridEh_xlh")->model();
    for (int r = 0; r < typed.size(); ++r) rows->setData(rows->index(r, 0), typed[r]);
    ScriptedMessages script;
    d.findChild<QPushButton*>("Button_save")->click();
    return script.texts();
}

void SerialDocumentsTest::enterSerials(const QStringList& typed) {
    inDialog([&](SerialDialog& d) {
        chooseFirstLine(d);
        typeAndSave(d, typed);
    });
}

}  // namespace tl::test
