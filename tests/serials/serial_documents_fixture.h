#pragma once
// The delivery window's fixture with the S/N dialogs registered and A1 and A2 kept by S/N
// (A2 is received in its base unit), and the operator's moves in a document's S/N dialog.
#include "sales_delivery/delivery_window_fixture.h"
#include "serials/serial_dialog.h"

#include <QStringList>
#include <functional>

namespace tl::ui {
class DataGrid;
}

namespace tl::test {

class SerialDocumentsTest : public DeliveryWindowTest {
protected:
    void SetUp() override;

    // Opens the S/N dialog of the window's document and runs `steps` in it.
    void inDialog(const std::function<void(tl::serials::SerialDialog&)>& steps);
    static tl::ui::DataGrid* grid(tl::serials::SerialDialog& d, const char* name);
    // A click on the first line, as the operator chooses it.
    static void chooseFirstLine(tl::serials::SerialDialog& d);
    // The S/N of each row of the chosen line, in order.
    static QStringList serials(tl::serials::SerialDialog& d);
    // Types the S/N numbers into the rows from the first, then 保存; the messages shown.
    static QStringList typeAndSave(tl::serials::SerialDialog& d, const QStringList& typed);
    // The window's document's first line given these S/N numbers in its dialog.
    void enterSerials(const QStringList& typed);
};

}  // namespace tl::test
