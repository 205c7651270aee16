#pragma once
// The delivery window's fixture with the S/N dialogs registered and A1 and A2 kept by S/N
// (A2 is received in its base unit); the S/N dialog's moves on the window shown.
#include "sales_delivery/delivery_window_fixture.h"
#include "serials/serial_dialog_steps.h"

namespace tl::test {

using namespace serial_steps;

class SerialDocumentsTest : public DeliveryWindowTest {
protected:
    void SetUp() override;

    void inDialog(const std::function<void(tl::serials::SerialDialog&)>& steps) {
        serial_steps::inDialog(*this, steps);
    }
    void enterSerials(const QStringList& typed) { serial_steps::enterSerials(*this, typed); }
};

}  // namespace tl::test
