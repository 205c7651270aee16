#pragma once
// The delete of a goods item, shared by the goods list and the goods browser: refused
// ("本数据已经使用，不能删除！") while any stock row or document line names the item;
// otherwise, after the question, the item, its units and its allowed attributes go in
// one transaction. A refusal or a failed delete ends the calling action.
#include <QtGlobal>

namespace tl::masterdata {

void delete_goods_item(qint64 autoid);

// The stock tables whose `hid` names a goods item (stock, S/N and size-colour rows, opening
// stock, POS lines), for the usage check; the goods documents register their own lines.
void register_goods_references();

}  // namespace tl::masterdata
