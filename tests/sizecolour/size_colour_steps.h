#pragma once
// The size-colour entry dialog driven as the operator uses it, over whichever window owns
// the line: a goods item kept by size and colour (colours 红, 蓝; sizes M, L, XL), the
// size-colour data module made and the dialogs registered, the cells typed and confirmed,
// and what is stored read back.
#include "sizecolour/size_colour_dialog.h"

#include <functional>

class QWidget;

namespace tl::test::size_colour {

// Colours, sizes and their groups, the goods item `code` kept by them, DM_CC made and the
// dialogs registered; undone by dropDataModule().
void keepBySizeAndColour(const QString& code);
void dropDataModule();

// Runs `steps` on the dialog `dialogClass` that `owner` opens, while it is shown.
void withMatrix(QWidget* owner, const QString& dialogClass,
                const std::function<void(tl::sizecolour::SizeColourDialog&)>& steps);
// Types `text` into the cell of `colour` and `size`.
void type(tl::sizecolour::SizeColourDialog& d, const QString& colour, const QString& size, const QString& text);
QString cell(tl::sizecolour::SizeColourDialog& d, const QString& colour, const QString& size);
void confirmCells(tl::sizecolour::SizeColourDialog& d);
QString error(tl::sizecolour::SizeColourDialog& d);
// The cells stored for the document `dh` in `table`: "红M2,蓝L3" in colour and size order.
QString cells(const QString& table, const QString& dh);
// The size-colour stock of the goods item: "红M2,蓝L3" in colour and size order, without
// the cells that hold nothing.
QString cellStock(const QString& code);

}  // namespace tl::test::size_colour
