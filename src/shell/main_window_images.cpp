/*
 * Draws the navigation tree's icons in code, so no image files are needed. Each icon function
 * passes its strokes to drawn(), which supplies the canvas, and drawn_list files the results under
 * the kTree positions that the tree uses.
 */
#include "shell/main_window_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace tl::shell {

namespace {

constexpr int kSide = 16;

QIcon drawn(const std::function<void(QPainter&)>& draw) {
    // A new pixmap has undefined contents, so it is cleared before drawing. The callers'
    // coordinates assume this 16 by 16 square.
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return QIcon(pixmap);
}

void folder(QPainter& p, const QColor& fill) {
    QPainterPath shape;
    // Half coordinates centre the 1-wide pen on whole pixels: an edge at 1.5 covers 1 to 2 and
    // stays sharp under antialiasing.
    shape.moveTo(1.5, 3.5);
    shape.lineTo(6.5, 3.5);
    shape.lineTo(8, 5);
    shape.lineTo(14.5, 5);
    shape.lineTo(14.5, 13.5);
    shape.lineTo(1.5, 13.5);
    shape.closeSubpath();
    p.setPen(QPen(fill.darker(160), 1));
    p.setBrush(fill);
    p.drawPath(shape);
}

QIcon top_enabled() {
    return drawn([](QPainter& p) { folder(p, QColor(244, 196, 66)); });
}

QIcon lower_enabled() {
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(40, 90, 160), 1));
        p.setBrush(QColor(200, 224, 250));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        for (double y : {5.5, 8.5, 11.5}) p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
    });
}

QIcon disabled() {
    return drawn([](QPainter& p) {
        folder(p, QColor(190, 190, 190));
        p.setPen(QPen(QColor(200, 30, 30), 2));
        // Drawn after the folder so that the red stroke lies on top.
        p.drawLine(QPointF(4, 12), QPointF(12, 4));
    });
}

QIcon selected() {
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0, 110, 60), 1));
        p.setBrush(QColor(60, 180, 100));
        p.drawPolygon(QPolygonF({QPointF(3.5, 2.5), QPointF(13.5, 8), QPointF(3.5, 13.5)}));
    });
}

tl::ui::ImageList drawn_list() {
    tl::ui::ImageList list;
    list.set(kTreeSelected, selected());
    list.set(kTreeTopEnabled, top_enabled());
    list.set(kTreeLowerEnabled, lower_enabled());
    list.set(kTreeDisabled, disabled());
    return list;
}

}  // namespace

const tl::ui::ImageList& ImageList1() {
    // Built on the first call, which must come after the QApplication exists, since pixmaps need
    // it.
    static const tl::ui::ImageList list = drawn_list();
    return list;
}

}  // namespace tl::shell
