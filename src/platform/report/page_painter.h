#pragma once
#include "platform/report/prepared_report.h"

class QPainter;

namespace tl::report {

// Paints one page of a built report into `target` (device pixels of the painter), the
// page scaled to fill it. Used alike by the preview, the printer and the designer.
void paint_page(QPainter& p, const PageSetup& page, const QVector<PreparedItem>& items, const QRectF& target);

// Painting units: a tenth of a millimetre, so that font sizes stay whole numbers.
constexpr double kUnitsPerMm = 10.0;

}  // namespace tl::report
