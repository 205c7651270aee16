#pragma once
// The other receipt and issue with goods A2 kept by size and colour (colours 红, 蓝; sizes
// M, L, XL), the size-colour data module made and the dialogs registered; the dialog driven
// as the operator uses it.
#include "sizecolour/size_colour_steps.h"
#include "warehouse_other/in_out_fixture.h"

namespace tl::test {

using namespace size_colour;

class SizeColourTest : public InOutTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `steps` on the size-colour dialog of `w`'s current line while it is shown.
    void withMatrix(const std::function<void(tl::sizecolour::SizeColourDialog&)>& steps);
    // An approved other receipt of A2 with these cells ({colour, size, quantity}).
    void receivedByMatrix(const QVector<std::tuple<QString, QString, QString>>& cells);
};

}  // namespace tl::test
