#include "platform/ui/grid_model.h"

#include "platform/db/column_types.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/typing_kept.h"

#include <QWidget>
#include <cmath>
#include <optional>

namespace tl::ui {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setDataset(db::Dataset* ds) {
    if (ds_ == ds) return;
    beginResetModel();
    if (ds_) disconnect(ds_, nullptr, this, nullptr);
    ds_ = ds;
    if (ds_) connectDataset();
    if (autoColumns_) rebuildAutoColumns();
    mapFields();
    recountSums();
    endResetModel();
    emit columnsChanged();
}

void GridModel::connectDataset() {
    connect(ds_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(ds_, &QAbstractItemModel::modelReset, this, &GridModel::sourceReset);
    connect(ds_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(ds_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        sums_.rowsInserted(*ds_, first, last);
        endInsertRows();
    });
    connect(ds_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        sums_.rowsRemoved(first, last);
        beginRemoveRows({}, first, last);
    });
    connect(ds_, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(ds_, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); });
    connect(ds_, &QAbstractItemModel::layoutChanged, this, [this] {
        recountSums();  // the rows moved: each keeps its number, in its new place
        emit layoutChanged();
    });
    connect(ds_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& tl, const QModelIndex& br) {
        if (!tl.isValid() || !br.isValid()) return;
        sums_.rowsChanged(*ds_, tl.row(), br.row());
        if (!columns_.isEmpty()) emit dataChanged(index(tl.row(), 0), index(br.row(), columnCount() - 1));
    });
    // A dataset that changes its columns without a reset (opening from closed).
    connect(ds_, &QAbstractItemModel::columnsInserted, this, [this] {
        beginResetModel();
        sourceReset();
    });
    connect(ds_, &QAbstractItemModel::columnsRemoved, this, [this] {
        beginResetModel();
        sourceReset();
    });
    connect(ds_, &QObject::destroyed, this, [this] {
        beginResetModel();
        sums_.clear();
        endResetModel();
    });
}

void GridModel::sourceReset() {
    const bool rebuilt = autoColumns_ && datasetFields() != autoFields_;
    if (rebuilt) rebuildAutoColumns();
    mapFields();
    recountSums();
    endResetModel();
    if (rebuilt) emit columnsChanged();
}

QStringList GridModel::datasetFields() const {
    QStringList names;
    if (ds_)
        for (int c = 0; c < ds_->fieldCount(); ++c) names << ds_->fieldName(c);
    return names;
}

void GridModel::rebuildAutoColumns() {
    autoFields_ = datasetFields();
    QVector<GridColumn> cols;
    for (const QString& name : autoFields_) {
        GridColumn c;
        c.fieldName = name;
        c.title = name;
        // Footers belong to positions: a new field list keeps them where they were.
        if (cols.size() < columns_.size()) c.footer = columns_[cols.size()].footer;
        cols << c;
    }
    columns_ = cols;
}

// Maps each column to its field and names the field by the column's caption in the
// dataset's refusals.
void GridModel::mapFields() {
    fieldIndex_.clear();
    for (int i = 0; i < columns_.size(); ++i) {
        fieldIndex_ << (ds_ ? ds_->fieldIndex(columns_[i].fieldName) : -1);
        if (ds_ && !columns_[i].title.isEmpty()) ds_->setFieldCaption(columns_[i].fieldName, caption(i));
    }
}

void GridModel::recountSums() {
    sums_.clear();
    for (int i = 0; i < columns_.size(); ++i) recountSum(i);
}

void GridModel::recountSum(int column) {
    const FooterKind kind = columns_[column].footer.kind;
    if (kind == FooterKind::Sum || kind == FooterKind::Avg)
        sums_.track(column, fieldIndex(column), ds_);
    else
        sums_.untrack(column);
}

void GridModel::setColumns(const QVector<GridColumn>& columns) {
    beginResetModel();
    autoColumns_ = false;
    columns_ = columns;
    mapFields();
    recountSums();
    endResetModel();
    emit columnsChanged();
}

void GridModel::setColumn(int i, const GridColumn& column) {
    const bool remap = columns_[i].fieldName != column.fieldName;
    const bool resum = remap || columns_[i].footer.kind != column.footer.kind;
    columns_[i] = column;
    if (remap) fieldIndex_[i] = ds_ ? ds_->fieldIndex(column.fieldName) : -1;
    if (ds_ && !column.title.isEmpty()) ds_->setFieldCaption(column.fieldName, caption(i));
    if (resum) recountSum(i);
    if (remap && rowCount() > 0) emit dataChanged(index(0, i), index(rowCount() - 1, i));
    emit headerDataChanged(Qt::Horizontal, i, i);
    emit columnChanged(i);
}

CellType GridModel::cellType(const QModelIndex& index) const {
    const GridColumn& c = columns_[index.column()];
    db::ColumnType type = c.type;
    if (ds_ && fieldIndex(index.column()) >= 0) {
        const db::ColumnType held = ds_->fieldType(fieldIndex(index.column()));
        // a column's declared type keeps every digit where the engine's does (PostgreSQL's numeric)
        if (type.kind == db::ColumnType::Kind::Other) type = held;
        else if (type.kind == db::ColumnType::Kind::Decimal && held.kind == db::ColumnType::Kind::Decimal)
            type.keepsDigits = held.keepsDigits;
    }
    if (type.kind == db::ColumnType::Kind::Other && holdsNumbers(index)) type.kind = db::ColumnType::Kind::Float;
    return cell_type(type, c.fieldName);
}

QString GridModel::caption(int column) const {
    const GridColumn& c = columns_[column];
    const QString title = QString(c.title).remove(u'|').trimmed();
    return title.isEmpty() ? c.fieldName : title;
}

bool GridModel::holdsNumbers(const QModelIndex& index) const {
    const int field = fieldIndex(index.column());
    if (!ds_ || field < 0 || index.row() >= ds_->recordCount()) return false;
    const QVariant own = ds_->value(index.row(), field);
    // PostgreSQL gives an empty number a null of the number's type
    if (db::isNumeric(own) || !own.isNull()) return db::isNumeric(own);
    for (int r = 0; r < ds_->recordCount(); ++r)
        if (const QVariant v = ds_->value(r, field); !v.isNull()) return db::isNumeric(v);
    return false;
}

int GridModel::fieldIndex(int column) const { return fieldIndex_.value(column, -1); }

QModelIndex GridModel::sourceIndex(const QModelIndex& index) const {
    const int field = fieldIndex(index.column());
    if (!ds_ || field < 0) return {};
    return ds_->index(index.row(), field);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !ds_ ? 0 : ds_->rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid()) return {};
    const GridColumn& c = columns_[index.column()];
    if (!c.ratioField.isEmpty() && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const std::optional<double> shown = inRowUnit(index);
        if (!shown) return ds_->data(source, role);
        if (role == Qt::DisplayRole && !c.displayFormat.isEmpty()) return display_number(*shown, c.displayFormat);
        return footer_number(*shown);
    }
    if (role == Qt::DisplayRole && !c.displayFormat.isEmpty()) {
        const QVariant v = ds_->data(source, Qt::EditRole);
        bool number = false;
        const double value = v.toDouble(&number);
        if (number && !v.isNull()) return display_number(value, c.displayFormat);
    }
    if (!c.checkBox) return ds_->data(source, role);
    switch (role) {
    case Qt::CheckStateRole: return db::valueBool(ds_->data(source, Qt::EditRole)) ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole: return ds_->data(source, role);
    default: return {};  // the box alone, without the 0 or 1
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid() || !takesTyping()) return false;
    const GridColumn& c = columns_[index.column()];
    if (c.checkBox && role == Qt::CheckStateRole)
        return ds_->setData(source, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
    if (!c.ratioField.isEmpty() && role == Qt::EditRole) {
        bool number = false;
        const double typed = value.toString().trimmed().toDouble(&number);
        if (number) return ds_->setData(source, typed / rowRatio(index.row(), c), role);
    }
    return ds_->setData(source, value, role);
}

// The cell's number in the row's own unit: the kept value times the row's ratio, where the
// column has one, else the value itself; none for a cell that holds no number.
std::optional<double> GridModel::inRowUnit(const QModelIndex& index) const {
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid()) return std::nullopt;
    const QVariant v = ds_->data(source, Qt::EditRole);
    bool number = false;
    const double value = v.toDouble(&number);
    if (!number || v.isNull()) return std::nullopt;
    const GridColumn& c = columns_[index.column()];
    return c.ratioField.isEmpty() ? value : value * rowRatio(index.row(), c);
}

QVariant GridModel::shownNumber(const QModelIndex& index) const {
    const std::optional<double> value = inRowUnit(index);
    if (!value) return {};
    const GridColumn& c = columns_[index.column()];
    // a number by its column's type, whatever the cell holds now (a price proposed as text is
    // a number, a code of digits stays text); a column that shapes its numbers shows numbers.
    // A display format shapes the cell's text only: the number is the field's value (a
    // percentage its fraction too).
    const bool shaped = !c.ratioField.isEmpty() || !c.displayFormat.isEmpty();
    const CellKind kind = cellType(index).kind;
    if (!shaped && kind != CellKind::Number && kind != CellKind::Flag) return {};
    return c.ratioField.isEmpty() ? *value : footer_number(*value).toDouble();
}

double GridModel::rowRatio(int row, const GridColumn& c) const {
    const int field = ds_->fieldIndex(c.ratioField);
    const double ratio = field < 0 ? 0 : ds_->data(ds_->index(row, field), Qt::EditRole).toDouble();
    return ratio == 0 ? 1 : ratio;
}

// The rows' units, where a column sums quantities each in its row's unit: one unit (or
// rows without one) lets the sum show.
bool GridModel::rowsShareUnit(const GridColumn& c) const {
    const int field = ds_ ? ds_->fieldIndex(c.footer.unitField) : -1;
    if (field < 0) return true;
    QString unit;
    for (int r = 0; r < ds_->rowCount(); ++r) {
        const QString u = db::valueText(ds_->data(ds_->index(r, field), Qt::EditRole)).trimmed();
        if (u.isEmpty()) continue;
        if (!unit.isEmpty() && u != unit) return false;
        unit = u;
    }
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= columns_.size()) return {};
    // A bar in a title makes a title of two levels.
    return QString(columns_[section].title).replace('|', '\n');
}

bool GridModel::takesTyping() const {
    const auto* grid = qobject_cast<const QWidget*>(QObject::parent());
    return !locked_ && (!grid || typing_kept(grid));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid()) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    Qt::ItemFlags f = ds_->flags(source);
    const GridColumn& c = columns_[index.column()];
    if (c.readOnly || !takesTyping()) f &= ~Qt::ItemIsEditable;
    // A check box is ticked, not typed into.
    if (c.checkBox && f.testFlag(Qt::ItemIsEditable)) f = (f & ~Qt::ItemIsEditable) | Qt::ItemIsUserCheckable;
    return f;
}

QString GridModel::footerText(int column) const {
    const GridColumn& c = columns_[column];
    const int rows = rowCount();
    switch (c.footer.kind) {
    case FooterKind::None: return {};
    case FooterKind::Text: return c.footer.text;
    case FooterKind::Count: return QString::number(rows);
    case FooterKind::Sum:
    case FooterKind::Avg: break;
    }
    if (!c.footer.unitField.isEmpty() && !rowsShareUnit(c)) return {};
    const double sum = sums_.sum(column);
    if (c.footer.kind == FooterKind::Avg) return rows ? footer_number(sum / rows) : QString();
    return footer_number(sum);
}

// A sum to the millionth, as far as the number holds such places: scaling a large sum up and
// back down would add places it never had (999999999999 shown as 999999999999.0001).
QString footer_number(double value) { return db::numberText(db::roundedToPlaces(value, 6)); }

QString display_number(double value, const QString& format) {
    qsizetype zeros = 0;
    while (zeros < format.size() && format[zeros] == '0') ++zeros;
    const double whole = std::round(value) + 0.0;  // no "-0"
    const QString digits = db::numberText(std::fabs(whole)).rightJustified(zeros, '0');
    return (whole < 0 ? QStringLiteral("-") : QString()) + digits + format.mid(zeros);
}

}  // namespace tl::ui
