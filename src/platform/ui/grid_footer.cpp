/*
 * Paints one footer cell under each shown column, asking the header for positions and the grid for
 * texts on every paint, so it holds no copy that could go stale.
 */
#include "platform/ui/grid_footer.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/number_fit.h"

#include <QHeaderView>
#include <QPainter>

namespace tl::ui {

GridFooter::GridFooter(DataGrid* grid) : QWidget(grid), grid_(grid) {
    setObjectName(QStringLiteral("footer"));
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    const QHeaderView* header = grid_->horizontalHeader();
    for (int i = 0; i < grid_->columnCount(); ++i) {
        if (header->isSectionHidden(i)) continue;
        // The viewport position already has the header's scroll offset taken off, so a cell moves
        // with its column and may start left of 0.
        const QRect cell(header->sectionViewportPosition(i), 0, header->sectionSize(i), height());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(cell.topRight(), cell.bottomRight());
        const bool number = grid_->column(i).footer.kind != FooterKind::Text;
        p.setPen(palette().color(QPalette::ButtonText));
        const QRect text = cell.adjusted(3, 0, -3, 0);
        const QString shown = grid_->footerText(i);
        // Numbers keep to the right edge and are fitted to the cell's inner width; free text is
        // drawn as it is.
        p.drawText(text, Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft),
                   number ? fitted_number(shown, p.fontMetrics(), text.width()) : shown);
    }
}

}  // namespace tl::ui
