#pragma once
// "单据查询" of the material issue, the material return and the production receipt.
#include "doclist/document_list_kind.h"

#include <functional>

namespace tl::db {
class Dataset;
}

namespace tl::production {

// A production kind's list: its person labelled `personLabel`, its rows in `dataset`.
tl::doclist::DocumentListKind production_list(const QString& key, const QString& personLabel,
                                              const QString& templateFile,
                                              const std::function<tl::db::Dataset*()>& dataset);

const tl::doclist::DocumentListKind& material_issue_list();
const tl::doclist::DocumentListKind& material_return_list();
const tl::doclist::DocumentListKind& production_receipt_list();

void register_production_lists();

}  // namespace tl::production
