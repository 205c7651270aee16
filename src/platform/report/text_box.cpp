#include "platform/report/text_box.h"
#include "platform/report/page_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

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

// The object's font, made smaller where a word (a run the lines cannot break inside, such
// as a document number or a date) is wider than `width`, so that it is printed whole
// rather than cut at the frame; never below half its size.
QFont fitted_font(const ReportObject& ob, double width) {
    QFont font = font_of(ob.font);
    const QFontMetricsF fm(font);
    double widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, ob.text);
    for (qsizetype start = 0, end = breaks.toNextBoundary(); end != -1; start = end, end = breaks.toNextBoundary())
        widest = std::max(widest, fm.horizontalAdvance(ob.text.mid(start, end - start).trimmed()));
    if (widest <= width) return font;
    font.setPixelSize(std::max(font.pixelSize() / 2, int(font.pixelSize() * width / widest)));
    return font;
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
    const QFontMetricsF fm(fitted_font(ob, width));
    if (!ob.text.contains('\n') && fm.horizontalAdvance(ob.text) <= width) return 0;
    const int flags = (ob.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | kFlags;
    return fm.boundingRect(QRectF(0, 0, width, 1e9), flags, ob.text).height() / kUnitsPerMm + 2 * kMarginYMm;
}

void paint_text(QPainter& p, const ReportObject& ob, const QRectF& r) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    const QRectF box = inner(r);
    p.setFont(fitted_font(ob, box.width()));
    p.setPen(ob.color);
    p.drawText(box, ob.alignment | kFlags, ob.text);
    p.restore();
}

}  // namespace tl::report
