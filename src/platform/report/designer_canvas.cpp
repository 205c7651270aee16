/*
 * Draws the template's bands and objects and turns mouse gestures into model changes. A press
 * selects what lies under it and may begin a drag; moves alter only dragRect_, and the release
 * hands the result to the model. The model's changed signal then brings the selection, size and
 * picture up to date. Geometry is kept in millimetres: objects are stored relative to their band,
 * while hit tests and drags use canvas coordinates, and pixels appear only at the mouse and the
 * painter.
 */
#include "platform/report/designer_canvas.h"
#include "platform/report/page_painter.h"

#include <QMouseEvent>
#include <QPainter>

namespace tl::report {

namespace {
constexpr double kStripMm = 5;   // band name strip above each band
constexpr double kGripMm = 1.5;  // how near a corner or edge a drag takes it
}  // namespace

DesignerCanvas::DesignerCanvas(DesignerModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("DesignCanvas");
    setMouseTracking(false);
    // A change such as a removal or an undo can leave the selection pointing past the end of a
    // list. It is dropped before anything else here, because painting indexes the template with
    // it.
    connect(&model_, &DesignerModel::changed, this, [this] {
        const auto& bands = model_.reportTemplate().bands;
        if (sel_.band >= bands.size() || (sel_.object >= 0 && sel_.object >= bands[sel_.band].objects.size()))
            select({});
        updateGeometry();
        adjustSize();
        update();
    });
}

double DesignerCanvas::pxPerMm() const { return logicalDpiX() / 25.4; }

// Bands of 10 and 20 mm have their tops at 5 and 20. Passing the number of bands is allowed and
// gives the point one strip below the last band, here 45, which sizeHint builds on.
double DesignerCanvas::bandTop(int band) const {
    double y = kStripMm;
    for (int i = 0; i < band; ++i) y += model_.reportTemplate().bands[i].heightMm + kStripMm;
    return y;
}

QSize DesignerCanvas::sizeHint() const {
    const auto& t = model_.reportTemplate();
    const double h = bandTop(int(t.bands.size())) + 20;
    return QSize(qRound(t.page.pageWidth() * pxPerMm()), qRound(h * pxPerMm()));
}

QPointF DesignerCanvas::toMm(const QPointF& px) const { return px / pxPerMm(); }

int DesignerCanvas::bandAt(double yMm) const {
    const auto& bands = model_.reportTemplate().bands;
    // A band's name strip counts as part of it. The grip below its foot overlaps the next band's
    // strip, and there the upper band wins because it is tested first, so its edge can be grabbed
    // from either side.
    for (int i = 0; i < bands.size(); ++i)
        if (yMm >= bandTop(i) - kStripMm && yMm < bandTop(i) + bands[i].heightMm + kGripMm) return i;
    return -1;
}

QRectF DesignerCanvas::objectRectMm(int band, int object) const {
    const auto& t = model_.reportTemplate();
    return t.bands[band].objects[object].rect.translated(t.page.leftMm, bandTop(band));
}

// Objects are tried from the last to the first, so where several overlap the later one is hit. The
// margin around each rectangle makes a line without height or width selectable too. With no object
// hit, the result names just the band, or -1 for both.
DesignerCanvas::Selection DesignerCanvas::objectAt(const QPointF& mm) const {
    const auto& bands = model_.reportTemplate().bands;
    for (int b = 0; b < bands.size(); ++b)
        for (int o = int(bands[b].objects.size()) - 1; o >= 0; --o)
            if (objectRectMm(b, o).adjusted(-kGripMm, -kGripMm, kGripMm, kGripMm).contains(mm)) return {b, o};
    return {bandAt(mm.y()), -1};
}

void DesignerCanvas::select(Selection s) {
    sel_ = s;
    emit selectionChanged();
    update();
}

void DesignerCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const auto& t = model_.reportTemplate();
    const double s = pxPerMm();
    QVector<PreparedItem> items;
    for (int b = 0; b < t.bands.size(); ++b) {
        const double top = bandTop(b);
        p.fillRect(QRectF(0, (top - kStripMm) * s, width(), kStripMm * s), QColor(225, 230, 240));
        p.setPen(Qt::darkGray);
        p.drawText(QRectF(2, (top - kStripMm) * s, width(), kStripMm * s), Qt::AlignVCenter, band_kind_title(t.bands[b].kind));
        p.drawLine(QPointF(0, (top + t.bands[b].heightMm) * s), QPointF(width(), (top + t.bands[b].heightMm) * s));
        for (int o = 0; o < t.bands[b].objects.size(); ++o) {
            // Works on a copy, since the rectangle and kind are changed for display only. Barcodes
            // and pictures appear as plain frames on the design surface.
            PreparedItem it = t.bands[b].objects[o];
            it.rect = objectRectMm(b, o);
            if (it.kind == ObjectKind::Barcode || it.kind == ObjectKind::Picture) it.kind = ObjectKind::Frame;
            items << it;
        }
    }
    // The whole canvas is passed off as one page of its own size, so that paint_page draws at the
    // same scale as the strips and the outlines.
    PageSetup canvasPage;
    canvasPage.widthMm = width() / s;
    canvasPage.heightMm = height() / s;
    paint_page(p, canvasPage, items, QRectF(rect()));
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // During a drag the outline follows dragRect_, while the object itself stays drawn at its old
    // place until the model changes.
    if (drag_ != Drag::None) p.drawRect(QRectF(dragRect_.topLeft() * s, dragRect_.size() * s));
    else if (sel_.object >= 0) p.drawRect(QRectF(objectRectMm(sel_.band, sel_.object).topLeft() * s,
                                                 objectRectMm(sel_.band, sel_.object).size() * s));
}

void DesignerCanvas::mousePressEvent(QMouseEvent* e) {
    const QPointF mm = toMm(e->position());
    dragStart_ = mm;
    const Selection hit = objectAt(mm);
    select(hit);
    if (hit.band < 0) return;
    const auto& band = model_.reportTemplate().bands[hit.band];
    const double bandBottom = bandTop(hit.band) + band.heightMm;
    // The tool is tested before the hit object, so a new object can be started on top of an
    // existing one. A press outside the bands has already returned and leaves the tool chosen.
    if (tool_) {
        drag_ = Drag::Create;
        dragRect_ = QRectF(mm, QSizeF());
    } else if (hit.object >= 0) {
        dragRect_ = objectRectMm(hit.band, hit.object);
        // Within 2.25 mm of the lower right corner the drag resizes; elsewhere on the object it
        // moves.
        drag_ = QLineF(mm, dragRect_.bottomRight()).length() <= kGripMm * 1.5 ? Drag::Resize : Drag::Move;
    } else if (std::abs(mm.y() - bandBottom) <= kGripMm) {
        drag_ = Drag::BandHeight;
        dragRect_ = QRectF(0, bandTop(hit.band), model_.reportTemplate().page.pageWidth(), band.heightMm);
    }
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPointF mm = toMm(e->position());
    const QPointF d = mm - dragStart_;
    switch (drag_) {
    case Drag::None: return;
    // Each step adds the whole distance from the press to the rectangle in the model, which is
    // unchanged until release, so rounding does not build up over many moves.
    case Drag::Move: dragRect_.moveTopLeft(objectRectMm(sel_.band, sel_.object).topLeft() + d); break;
    case Drag::Resize: dragRect_.setBottomRight(objectRectMm(sel_.band, sel_.object).bottomRight() + d); break;
    case Drag::Create: dragRect_ = QRectF(dragStart_, mm).normalized(); break;
    case Drag::BandHeight: dragRect_.setHeight(std::max(1.0, model_.reportTemplate().bands[sel_.band].heightMm + d.y())); break;
    }
    update();
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (drag_ != Drag::None) finishDrag(toMm(e->position()));
}

void DesignerCanvas::finishDrag(const QPointF& mm) {
    // The drag ends and the selection is copied before the model is touched, because the changed
    // signal can reset sel_ while this method is still running.
    const Drag drag = std::exchange(drag_, Drag::None);
    const Selection s = sel_;
    const QPointF bandOrigin(model_.reportTemplate().page.leftMm, bandTop(s.band));
    // A shift of up to 0.3 mm counts as a click and leaves the model alone, except with an insert
    // tool, which then places an object of 30 by 6 mm.
    const bool moved = QLineF(mm, dragStart_).length() > 0.3;
    if (drag == Drag::Create) {
        ReportObject o;
        o.kind = *tool_;
        o.rect = QRectF(dragRect_.topLeft() - bandOrigin, moved ? dragRect_.size() : QSizeF(30, 6));
        if (o.kind == ObjectKind::Text) o.text = QStringLiteral("文本");
        // A chosen tool places one object; the next press selects again.
        tool_.reset();
        select({s.band, model_.addObject(s.band, o)});
    } else if (moved && drag == Drag::Move) {
        model_.moveObject(s.band, s.object, dragRect_.topLeft() - bandOrigin);
    } else if (moved && drag == Drag::Resize) {
        model_.resizeObject(s.band, s.object, dragRect_.size());
    } else if (moved && drag == Drag::BandHeight) {
        model_.setBandHeight(s.band, dragRect_.height());
    }
    update();
}

// Qt delivers this in place of the second press, so no drag begins and the release that follows
// does nothing.
void DesignerCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
    const Selection hit = objectAt(toMm(e->position()));
    if (hit.object >= 0) emit objectEditRequested(hit.band, hit.object);
    else if (hit.band >= 0) emit bandEditRequested(hit.band);
}

}  // namespace tl::report
