/*
 * Lays out captioned controls and buttons in a grid, row by row. Both kinds of cell advance the
 * same counter, so the order of the calls decides where each one stands.
 */
#include "platform/ui/filter_panel.h"

#include "platform/ui/action_button.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tl::ui {

FilterPanel::FilterPanel(const QString& title, QWidget* parent, int columns)
    : QGroupBox(title, parent), grid_(new QGridLayout(this)), columns_(columns) {
    setObjectName(QStringLiteral("GroupBox1"));
}

void FilterPanel::addCell(const QString& label, QWidget* control, const QString& objectName) {
    control->setObjectName(objectName);
    control->setParent(this);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(control);
    // A cell takes two grid columns, caption then control: with columns_ 4, the sixth cell (cells_
    // 5) has its caption at row 1, column 2 and its control at column 3.
    const int row = cells_ / columns_;
    const int column = 2 * (cells_ % columns_);
    grid_->addWidget(caption, row, column, Qt::AlignRight);
    grid_->addWidget(control, row, column + 1);
    ++cells_;
}

QPushButton* FilterPanel::addButton(const QString& caption, const QString& objectName,
                                    std::function<void()> handler) {
    QPushButton* b = action_button(caption, objectName, this, std::move(handler));
    const int row = cells_ / columns_;
    const int column = 2 * (cells_ % columns_);
    // Spans both grid columns of its cell, having no caption.
    grid_->addWidget(b, row, column, 1, 2);
    ++cells_;
    return b;
}

}  // namespace tl::ui
