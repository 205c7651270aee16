#pragma once
// Reading a document procedure's arguments by the descriptor's field types: every text an
// operator typed arrives here as a parameter value, is checked, and goes on bound.
#include "platform/db/procedures.h"
#include "server/documents/document_kind.h"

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
