#pragma once
// The other receipt and issue with goods A2 kept by size and colour (colours 红, 蓝; sizes
// M, L, XL), the size-colour data module made and the dialogs registered; the dialog driven
// as the operator uses it.
#include "sizecolour/size_colour_dialog.h"
#include "warehouse_other/in_out_fixture.h"

#include <functional>

namespace tl::test {

class SizeColourTest : public InOutTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `steps` on the size-colour dialog of `w`'s current line while it is shown.
    void withMatrix(const std::function<void(tl::sizecolour::SizeColourDialog&)>& steps);
    // Types `text` into the cell of `colour` and `size`.
    static void type(tl::sizecolour::SizeColourDialog& d, const QString& colour, const QString& size,
                     const QString& text);
    static QString cell(tl::sizecolour::SizeColourDialog& d, const QString& colour, const QString& size);
    static void confirm(tl::sizecolour::SizeColourDialog& d);
    static QString error(tl::sizecolour::SizeColourDialog& d);
    // The cells stored for the document `dh` in `table`: "红M2,蓝L3" in colour and size order.
    QString cells(const QString& table, const QString& dh);
    // An approved other receipt of A2 with these cells ({colour, size, quantity}).
    void receivedByMatrix(const QVector<std::tuple<QString, QString, QString>>& cells);
};

}  // namespace tl::test
