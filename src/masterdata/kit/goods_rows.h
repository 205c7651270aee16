#pragma once
// The delete of a goods item, shared by the goods list and the goods browser: refused
// ("本数据已经使用，不能删除！") while any stock row or document line names the item;
// otherwise, after the question, the item, its units and its allowed attributes go in
// one transaction. A refusal or a failed delete ends the calling action.
#include <QtGlobal>

namespace tl::masterdata {

void delete_goods_item(qint64 autoid);

}  // namespace tl::masterdata
