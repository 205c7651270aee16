/*
 * Draws a page's items with a QPainter in units of a tenth of a millimetre. paint_page maps those
 * units onto the target rectangle, and paint_item converts an item's millimetres to them before
 * choosing the drawing by kind. Items are painted in list order, so a later one covers an earlier
 * one where they overlap.
 */
#include "platform/report/page_painter.h"
#include "platform/report/barcode.h"
#include "platform/report/text_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPainter>

namespace tl::report {

namespace {

QRectF units(const QRectF& mm) {
    return {mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm, mm.height() * kUnitsPerMm};
}

QPen pen_of(const PreparedItem& it) {
    QPen pen(it.color);
    pen.setWidthF(it.lineWidthMm * kUnitsPerMm);
    return pen;
}

void paint_frame(QPainter& p, const PreparedItem& it, const QRectF& r) {
    if (it.frame == FrameNone) return;
    p.setPen(pen_of(it));
    if (it.frame & FrameLeft) p.drawLine(r.topLeft(), r.bottomLeft());
    if (it.frame & FrameTop) p.drawLine(r.topLeft(), r.topRight());
    if (it.frame & FrameRight) p.drawLine(r.topRight(), r.bottomRight());
    if (it.frame & FrameBottom) p.drawLine(r.bottomLeft(), r.bottomRight());
}

// Pictures are read once per run; a file that cannot be read paints nothing.
const QImage& picture(const QString& file) {
    // The key is the name as the item gives it, and a failed load stays as a null image, so it is
    // not tried again. Use the returned reference before the next call, whose insert may move the
    // entries.
    static QHash<QString, QImage> cache;
    auto it = cache.find(file);
    if (it == cache.end()) {
        const QString path = QDir::isAbsolutePath(file) ? file : QCoreApplication::applicationDirPath() + "/" + file;
        it = cache.insert(file, QImage(path));
    }
    return *it;
}

void paint_barcode(QPainter& p, const PreparedItem& it, const QRectF& r) {
    QString error;
    const QImage img = barcode_image(it.barcodeType, it.text, &error);
    if (img.isNull()) {
        PreparedItem e = it;
        e.text = error;
        paint_text(p, e, r);
        return;
    }
    p.drawImage(r, img);
}

void paint_item(QPainter& p, const PreparedItem& it) {
    const QRectF r = units(it.rect);
    switch (it.kind) {
    case ObjectKind::Text:
        paint_text(p, it, r);
        paint_frame(p, it, r);
        break;
    case ObjectKind::Line:
        p.setPen(pen_of(it));
        p.drawLine(r.topLeft(), r.bottomRight());
        break;
    case ObjectKind::Frame:
        p.setPen(pen_of(it));
        // drawRect fills with the current brush, which would cover what lies beneath the frame.
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    case ObjectKind::Picture:
        if (const QImage& img = picture(it.text); !img.isNull()) p.drawImage(r, img);
        break;
    case ObjectKind::Barcode:
        paint_barcode(p, it, r);
        break;
    }
}

}  // namespace

void paint_page(QPainter& p, const PageSetup& page, const QVector<PreparedItem>& items, const QRectF& target) {
    p.save();
    p.translate(target.topLeft());
    // A 210 mm wide page is 2100 units, so a target 1050 pixels wide gives a scale of 0.5. The
    // translation comes first because its offset is in pixels and must not be scaled.
    p.scale(target.width() / (page.pageWidth() * kUnitsPerMm), target.height() / (page.pageHeight() * kUnitsPerMm));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const PreparedItem& it : items) paint_item(p, it);
    p.restore();
}

}  // namespace tl::report
