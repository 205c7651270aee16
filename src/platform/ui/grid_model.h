#pragma once
#include "platform/db/dataset.h"
#include "platform/ui/grid_column.h"
#include "platform/ui/grid_footer_sums.h"
#include "platform/ui/typed_cell.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>
#include <optional>

namespace tl::ui {

// The grid's view of a dataset: column i of the grid shows the field named by its
// GridColumn, whatever the field's position in the dataset. With automatic columns
// (the default) the columns follow the dataset's fields whenever the field list
// changes, titled with the field names; a layout then re-shapes them.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    void setDataset(db::Dataset* ds);
    db::Dataset* dataset() const { return ds_; }

    const QVector<GridColumn>& columns() const { return columns_; }
    // Fixed columns: they stay when the dataset is reopened with other fields.
    void setColumns(const QVector<GridColumn>& columns);
    void setColumn(int i, const GridColumn& column);
    // Records a width the operator dragged, without re-laying out the view.
    void noteWidth(int i, int width) { columns_[i].width = width; }
    // A locked grid shows its rows and takes nothing typed or ticked (an approved document).
    void setLocked(bool locked) { locked_ = locked; }
    bool locked() const { return locked_; }
    // Whether its cells take what is typed or ticked: not locked, and what is typed into its
    // window can be kept (typing_kept.h).
    bool takesTyping() const;
    int fieldIndex(int column) const;  // dataset column shown by the grid column; -1
    // The number a cell shows, as a number: its value, in the row's unit where the column
    // keeps it per base unit, whatever digits the column's display pattern shows of it;
    // null for a cell whose value is no number (a text, a date, an empty cell).
    QVariant shownNumber(const QModelIndex& index) const;
    // What the cell takes when typed: its column's own type, else its field's as the
    // engine declared it; a field of undeclared type (rows made in memory) holds numbers
    // when its values are numbers.
    CellType cellType(const QModelIndex& index) const;
    // What a refusal calls column i: its title as the operator reads it.
    QString caption(int column) const;

    // The footer text of a column over all rows of the dataset. Sums are kept up to
    // date as rows change, so this reads no rows but the units of a sum in each row's unit.
    QString footerText(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void columnsChanged();       // the column list was replaced
    void columnChanged(int i);   // one column's settings changed

private:
    void connectDataset();
    void sourceReset();
    QModelIndex sourceIndex(const QModelIndex& index) const;
    QStringList datasetFields() const;
    void rebuildAutoColumns();
    void mapFields();
    bool holdsNumbers(const QModelIndex& index) const;
    void recountSums();
    void recountSum(int column);
    std::optional<double> inRowUnit(const QModelIndex& index) const;
    double rowRatio(int row, const GridColumn& c) const;
    bool rowsShareUnit(const GridColumn& c) const;

    QPointer<db::Dataset> ds_;
    QVector<GridColumn> columns_;
    QVector<int> fieldIndex_;
    QStringList autoFields_;
    bool autoColumns_ = true;
    bool locked_ = false;
    GridFooterSums sums_;
};

// Shortest decimal text of a footer number (no exponent, no float noise).
QString footer_number(double value);

// A number by a display pattern of zeros and a suffix ("00%"): rounded to a whole number
// (halves away from zero), at least as many digits as the pattern has zeros, then the
// suffix as it stands. The value is not scaled: 12.6 gives "13%", 5 "05%".
QString display_number(double value, const QString& format);

}  // namespace tl::ui
