#pragma once
#include "platform/report/designer_model.h"

#include <QWidget>
#include <optional>

namespace tl::report {

// The design surface: the bands one below the other, each under a strip with its name,
// and their objects. Objects are selected, moved (drag) and resized (drag the lower right
// corner) with the mouse; with an insert tool chosen a drag places a new object; a
// band's height follows a drag of its lower edge. Each drag is one change of the model.
class DesignerCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DesignerCanvas(DesignerModel& model, QWidget* parent = nullptr);

    struct Selection {
        int band = -1;
        int object = -1;
    };
    Selection selection() const { return sel_; }
    void select(Selection s);
    void setInsertTool(std::optional<ObjectKind> kind) { tool_ = kind; }

    QSize sizeHint() const override;

signals:
    void selectionChanged();
    void objectEditRequested(int band, int object);
    void bandEditRequested(int band);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    enum class Drag { None, Move, Resize, Create, BandHeight };
    double pxPerMm() const;
    double bandTop(int band) const;  // mm from the canvas top to the band's area
    QPointF toMm(const QPointF& px) const;
    int bandAt(double yMm) const;
    QRectF objectRectMm(int band, int object) const;  // canvas millimetres
    Selection objectAt(const QPointF& mm) const;
    void finishDrag(const QPointF& mm);

    DesignerModel& model_;
    Selection sel_;
    std::optional<ObjectKind> tool_;
    Drag drag_ = Drag::None;
    QPointF dragStart_;
    QRectF dragRect_;  // canvas millimetres of the object or band being dragged
};

}  // namespace tl::report
