#pragma once
// A number shown in a space narrower than its digits shows that it does not fit, as a
// spreadsheet does: '#' across the space. Clipped or cut, the digits left in view would
// read as another number (the right-hand digits of 9999999899000000 as 99899000000).
#include <QString>

class QFontMetrics;

namespace tl::ui {

// `text` where it is at most `width` pixels wide in `metrics`, else as many '#' as fill
// the width (one at least).
QString fitted_number(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace tl::ui
