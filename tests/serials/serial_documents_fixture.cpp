/*
 * Turns on S/N keeping over the delivery setup.
 */
#include "serials/serial_documents_fixture.h"

#include "serials/register_serials.h"

namespace tl::test {

void SerialDocumentsTest::SetUp() {
    DeliveryWindowTest::SetUp();
    // A skip in the base SetUp returns only from there.
    if (IsSkipped()) return;
    tl::serials::register_serials();
    exec("update zl_hp set bit_xlh = 1 where h_code in ('A1', 'A2')");
}

}  // namespace tl::test
