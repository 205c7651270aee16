#include "docservices/column_layout_registry.h"
#include "masterdata/goods/goods_list.h"
#include "masterdata/register_masterdata.h"
#include "shell/references.h"
#include "shell/window_openers.h"

namespace tl::masterdata {

namespace {

// The goods lines of the settlements, tasks, assembly and member documents, and the bills
// of materials, beside the stock tables the goods delete registers (goods_rows.h) and the
// goods documents, whose kinds register the masters they name: a goods item any of them
// names stays.
void register_more_goods_references() {
    for (const char* table : {"jxc_cg_yy_mx", "jxc_xs_ss_mx", "jxc_scrw_mx", "jxc_zuchai_zeng_mx", "jxc_zuchai_jian_mx",
                              "jxc_zuchai_mb_zeng_mx", "jxc_zuchai_mb_jian_mx", "zl_bom_zhu", "zl_bom_mx", "h_huan_mx"})
        tl::shell::register_reference(QStringLiteral("zl_hp"), QLatin1String(table), QStringLiteral("hid"));
}

}  // namespace

// The goods list (the goods editor opens from it alone) and its column-layout owner.
void register_goods_windows() {
    tl::shell::register_window(QStringLiteral("Tfrm_zl_hp"), frm_zl_hp);
    tl::docservices::register_layout_owner(QStringLiteral("Tfrm_zl_hp"), [] { return frm_zl_hp.data(); });
    register_more_goods_references();
}

}  // namespace tl::masterdata
