#include "platform/report/text_box.h"
#include "platform/report/page_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

namespace tl::report {

namespace {

constexpr double kMarginXMm = 0.8;
constexpr double kMarginYMm = 0.3;

QRectF inner(const QRectF& r) {
    const double dx = std::min(kMarginXMm * kUnitsPerMm, r.width() / 4);
    const double dy = std::min(kMarginYMm * kUnitsPerMm, r.height() / 4);
    return r.adjusted(dx, dy, -dx, -dy);
}

// Lines break between words, and inside a word only where it is wider than the box: a
// document number in a narrow column goes on in the next line rather than being cut.
QTextOption text_option(const ReportObject& ob) {
    QTextOption option(Qt::Alignment(ob.alignment));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// The height of the text laid out as paint_text sets it, in painting units.
double laid_out_height(const ReportObject& ob, double width) {
    QTextLayout layout(QString(ob.text).replace('\n', QChar::LineSeparator), font_of(ob.font));
    layout.setTextOption(text_option(ob));
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.leading() + line.height();
    }
    layout.endLayout();
    return height;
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
    return laid_out_height(ob, width) / kUnitsPerMm + 2 * kMarginYMm;
}

void paint_text(QPainter& p, const ReportObject& ob, const QRectF& r) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setFont(font_of(ob.font));
    p.setPen(ob.color);
    p.drawText(inner(r), ob.text, text_option(ob));
    p.restore();
}

}  // namespace tl::report
