#pragma once
// Reading a document procedure's arguments by the descriptor's field types: every text an
// operator typed arrives here as a parameter value, is checked, and goes on bound.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

#include <optional>

namespace tl::server::documents {

// The outlet and the operator as document procedures take them.
inline const SaveField kOutletField{"wid", FieldType::Id, FieldTarget::Header, {}, "csys_wd", QStringLiteral("网点")};
inline const SaveField kOperatorField{"uid", FieldType::Id, FieldTarget::Header, {}, "csys_user", QStringLiteral("操作员")};

// The value `given` as `field` reads it: text trimmed, numbers as doubles (the field's
// default when empty), ids as integers, date-times as "yyyy-MM-dd hh:mm:ss" (null when
// empty on a line; required on the header), flags as 0 or 1. A value that does not read
// refuses the call with a text naming the parameter.
QVariant field_value(const QVariant& given, const SaveField& field);
// The argument of the field's name, read so.
QVariant field_value(const tl::db::ProcContext& p, const SaveField& field);
// The same for a value fitted to a column that keeps every digit (PostgreSQL's numeric): a
// number a double would change stays its digits, as fitToColumn gave them back.
QVariant kept_field_value(const QVariant& fitted, const SaveField& field);

// A field's values as a save reads them: fitted to the column they are stored in (none:
// as given), then read by field_value, or kept_field_value where the column keeps every
// digit (a field the server keeps: as fitted). The column's
// type and the field's rules are resolved once for a field, whose every line then reads
// through it. The values a window sends as the field keeps them (a number its decimal
// column keeps as it is, a whole number as text, a text within its column with nothing to
// trim, an id within its column, an empty date or flag) are taken at once; any other goes
// the whole way and is refused as fitToColumn and field_value refuse it.
class FieldReader {
public:
    FieldReader(const SaveField& field, const tl::db::ColumnType* column) : field_(&field), column_(column) {}
    QVariant operator()(const QVariant& given) const;
    // The two steps apart, for a reader that fits all of a line's values before it reads
    // any, as a call fits its arguments before the procedure reads them.
    QVariant fitted(const QVariant& given) const;
    QVariant read(const QVariant& fitted) const;
    // Whether a value of the type the field reads as is taken at once, as it is.
    bool takes(double number) const;
    bool takes(qint64 id) const;
    bool takes(const QString& text) const;

private:
    std::optional<QVariant> atOnce(const QVariant& given) const;
    bool fitsText(const QString& text) const;

    const SaveField* field_;
    const tl::db::ColumnType* column_;
};

// The date-time argument `name`, required: "yyyy-MM-dd hh:mm:ss", from 1900-01-01 to the
// end of 2099.
QString date_time_argument(const tl::db::ProcContext& p, const QString& name);

// An id and the field that names its table.
struct IdValue {
    const SaveField* field;
    qint64 id;
};

// Refuses the first id whose table holds no such row ("找不到仓库（编号“7”）"); one
// statement reads them all.
void refuse_missing_rows(const tl::db::ProcContext& p, const QVector<IdValue>& ids);

// A condition that holds when every id names a row of its table ("" for none); its
// markers bind the ids in order.
QString rows_exist_condition(const QVector<IdValue>& ids);
QVariantList id_params(const QVector<IdValue>& ids);

}  // namespace tl::server::documents
