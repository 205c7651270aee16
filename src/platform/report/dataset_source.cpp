#include "platform/report/dataset_source.h"
#include "platform/report/report.h"

namespace tl::report {

int DatasetSource::rowCount() const { return ds_ && ds_->isOpen() ? ds_->recordCount() : 0; }

QStringList DatasetSource::fieldNames() const {
    QStringList names;
    if (!ds_ || !ds_->isOpen()) return names;
    for (int i = 0; i < ds_->fieldCount(); ++i) names << ds_->fieldName(i);
    return names;
}

QVariant DatasetSource::value(int row, int column) const { return ds_ ? ds_->value(row, column) : QVariant(); }

// Beside the adapter, so that only programs that hand datasets link the database layer.
void Report::setMasterDataset(tl::db::Dataset* ds, const QString& name) {
    setMasterData(std::make_shared<DatasetSource>(ds), name);
}

}  // namespace tl::report
