#include "platform/report/text_box.h"
#include "platform/report/page_painter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tl::report {

namespace {

constexpr double kMarginXMm = 0.8;
constexpr double kMarginYMm = 0.3;
constexpr int kFlags = Qt::TextWordWrap;

QRectF inner(const QRectF& r) {
    const double dx = std::min(kMarginXMm * kUnitsPerMm, r.width() / 4);
    const double dy = std::min(kMarginYMm * kUnitsPerMm, r.height() / 4);
    return r.adjusted(dx, dy, -dx, -dy);
}

}  // namespace

QFont font_of(const FontSpec& f) {
    QFont font(f.family);
    font.setPixelSize(std::max(1, qRound(f.pointSize * 25.4 / 72.0 * kUnitsPerMm)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // Unhinted glyphs measure the same on the screen, in the measuring and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

double wrapped_height_mm(const ReportObject& ob) {
    if (ob.text.isEmpty()) return 0;
    const double width = inner(QRectF(QPointF(), ob.rect.size() * kUnitsPerMm)).width();
    const QFontMetricsF fm(font_of(ob.font));
    if (!ob.text.contains('\n') && fm.horizontalAdvance(ob.text) <= width) return 0;
    const int flags = (ob.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | kFlags;
    return fm.boundingRect(QRectF(0, 0, width, 1e9), flags, ob.text).height() / kUnitsPerMm + 2 * kMarginYMm;
}

void paint_text(QPainter& p, const ReportObject& ob, const QRectF& r) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(font_of(ob.font));
    p.setPen(ob.color);
    p.drawText(inner(r), ob.alignment | kFlags, ob.text);
    p.restore();
}

}  // namespace tl::report
