/*
 * Reads and writes one column of a dataset's current row; each call asks the dataset for its row
 * number again, so nothing read earlier is kept here.
 */
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"

namespace tl::db {

QString Field::name() const { return ds_->fieldName(col_); }
QVariant Field::value() const { return ds_->value(ds_->recNo(), col_); }
bool Field::isNull() const { return value().isNull(); }
QString Field::asString() const { return valueText(value()); }
// Narrows valueInt's result to int: 3000000000 does not fit, so a number that may grow so large is
// read with asLargeInt.
int Field::asInt() const { return int(valueInt(value())); }
qint64 Field::asLargeInt() const { return valueInt(value()); }
double Field::asDouble() const { return valueDouble(value()); }
bool Field::asBool() const { return valueBool(value()); }
QDateTime Field::asDateTime() const { return valueDateTime(value()); }
QDate Field::asDate() const { return asDateTime().date(); }

void Field::setValue(const QVariant& v) const {
    Dataset* ds = const_cast<Dataset*>(ds_);  // a field is a handle on its dataset's current row
    ds->setCell(ds->recNo(), col_, v);
}

}  // namespace tl::db
