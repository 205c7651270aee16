#pragma once
// The lists "单据查询" of documents without a partner, whose header names a department and
// the person who handled the goods (the other receipts and issues, the production and
// assembly documents).
#include "doclist/document_list_kind.h"

#include <functional>

namespace tl::db {
class Dataset;
}

namespace tl::doclist {

// The filters of such a list: number, department, the person (labelled `personLabel`,
// narrowed to the department), goods, warehouse and memo.
QVector<ListFilter> department_filters(const QString& personLabel);

// The list of `key`'s documents: number, date, department, person, total, outlet, maker,
// approver, approval time and summary; the total summed; its person labelled
// `personLabel`, its rows in `dataset`, printed with `templateFile`.
DocumentListKind department_list(const QString& key, const QString& personLabel, const QString& templateFile,
                                 const std::function<tl::db::Dataset*()>& dataset);

}  // namespace tl::doclist
