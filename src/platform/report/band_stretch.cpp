/*
 * Stretches a band in two passes: the first measures the texts and finds the lowest foot needed,
 * the second resizes the items against the old foot.
 */
#include "platform/report/band_stretch.h"
#include "platform/report/text_box.h"

#include <cmath>

namespace tl::report {

namespace {

constexpr double kToleranceMm = 0.05;

bool reaches(const PreparedItem& it, double footMm) { return std::abs(it.rect.bottom() - footMm) < kToleranceMm; }

}  // namespace

double stretch_band(QVector<PreparedItem>& items, double heightMm) {
    QVector<double> needed(items.size(), 0.0);
    double grown = heightMm;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].kind != ObjectKind::Text) continue;
        needed[i] = wrapped_height_mm(items[i]);
        if (needed[i] > items[i].rect.height() + kToleranceMm) grown = std::max(grown, items[i].rect.top() + needed[i]);
    }
    if (grown <= heightMm) return heightMm;
    for (int i = 0; i < items.size(); ++i) {
        QRectF& r = items[i].rect;
        // In a 6 mm band, a text at 1 needing 9 gives a new foot of 10. A frame from 0 to 6 then
        // ends at 10, and a flat line at 6 moves to 10.
        if (!reaches(items[i], heightMm)) r.setHeight(std::max(r.height(), needed[i]));
        else if (r.height() > 0) r.setBottom(grown);
        else r.moveTop(grown);
    }
    return grown;
}

}  // namespace tl::report
