#include "purchasing/purchase_order_kind.h"

#include "docengine/kind_parts.h"

namespace tl::purchasing {

using namespace tl::docengine;
using namespace parts;

namespace {

// The matrix of a size-colour line needs the item's colours and sizes.
QVector<GoodsCheck> size_colour_groups() {
    return {{"select count(1) from zl_colorzu zuco,zl_zuco zu,zl_hp h where h.zucoid=zu.autoid and "
             "zu.autoid=zuco.zuid and h.h_code=?",
             "本货品没有设置颜色组,请重新设置"},
            {"select count(1) from zl_chimazu zucm,zl_zucm zu,zl_hp h where h.zucmid=zu.autoid and "
             "zu.autoid=zucm.zuid and h.h_code=?",
             "本货品没有设置尺码组,请重新设置"}};
}

DocumentKind make_order_kind() {
    DocumentKind k = order_kind(kPurchaseSide, "jxc_cg_yd", "采购订单", "CD", "已入库数量");
    k.lineSaveChecks = size_colour_groups();
    k.approveSteps = unposted_approve_steps({}, {size_colour_check()});
    // no guard: the server decides
    k.reverseSteps = unguarded_reverse_steps("真的要反审核吗？");
    k.print.file = "rep/jxc_cg_yd.frf";  // its shipped template is named in small letters
    k.receivesBatches = true;            // the goods it orders come in under their batch
    return k;
}

}  // namespace

const DocumentKind& purchase_order_kind() {
    static const DocumentKind kind = make_order_kind();
    return kind;
}

}  // namespace tl::purchasing
