#pragma once
#include "platform/db/dataset.h"
#include "platform/report/data_source.h"

#include <QPointer>

namespace tl::report {

// A database dataset as report data: its rows as they are held on the client. A dataset
// destroyed in the meantime reads as empty.
class DatasetSource : public DataSource {
public:
    explicit DatasetSource(tl::db::Dataset* ds) : ds_(ds) {}
    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, int column) const override;
    tl::db::Dataset* dataset() const { return ds_; }

private:
    QPointer<tl::db::Dataset> ds_;
};

}  // namespace tl::report
