#pragma once
#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <QVector>
#include <functional>

class QSqlRecord;

namespace tl::db::detail {

// The values of a PostgreSQL result's date and time columns, each text made into a value
// once per run. The driver makes a date-time of a cell's text by asking the system for the
// local time zone, which reads the zone's file afresh each time (some microseconds a cell,
// most of the time a report of many rows spent); a report's rows repeat their few dates.
class TimeCells {
public:
    // The run's columns, as the driver describes them.
    void reset(const QSqlRecord& columns);
    void clear() {
        timeColumns_.clear();
        seen_.clear();
    }
    bool holdsTimes(int column) const { return column >= 0 && column < seen_.size() && timeColumns_[column]; }
    // The value of `text` in a date or time column, made by `make` the first time the column
    // holds that text.
    QVariant value(int column, const char* text, const std::function<QVariant()>& make);

private:
    QVector<bool> timeColumns_;
    QVector<QHash<QByteArray, QVariant>> seen_;
};

}  // namespace tl::db::detail
