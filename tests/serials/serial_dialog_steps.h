#pragma once
// The operator's moves in a goods document's S/N dialog, over whichever window the
// document driver shows: the dialog opened by S/N码, a line chosen, its S/N numbers typed
// and saved.
#include "serials/serial_dialog.h"
#include "support/documents/document_driver.h"

#include <QStringList>
#include <functional>

namespace tl::ui {
class DataGrid;
}

namespace tl::test::serial_steps {

// Opens the S/N dialog of the driver's document and runs `steps` in it.
void inDialog(DocumentDriver& driver, const std::function<void(tl::serials::SerialDialog&)>& steps);
tl::ui::DataGrid* grid(tl::serials::SerialDialog& d, const char* name);
// A click on the first line, as the operator chooses it.
void chooseFirstLine(tl::serials::SerialDialog& d);
// The S/N of each row of the chosen line, in order.
QStringList serials(tl::serials::SerialDialog& d);
// Types the S/N numbers into the rows from the first, then 保存; the messages shown.
QStringList typeAndSave(tl::serials::SerialDialog& d, const QStringList& typed);
// The driver's document's first line given these S/N numbers in its dialog.
void enterSerials(DocumentDriver& driver, const QStringList& typed);

}  // namespace tl::test::serial_steps
