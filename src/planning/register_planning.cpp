/*
 * Enters the planning windows in three registries: window openers by class name, owners of column
 * layouts, and the goods picker's callers. The layout owners are lambdas that read the window
 * pointers when called, so registration can run before any window exists, and a window that is not
 * open yields null.
 */
#include "planning/register_planning.h"

#include "docservices/column_layout_registry.h"
#include "masterdata/browser/goods_picker.h"
#include "planning/bom_editor.h"
#include "planning/bom_window.h"
#include "planning/order_import.h"
#include "planning/task_editor.h"
#include "planning/task_line_picker.h"
#include "planning/task_window.h"
#include "shell/window_openers.h"

namespace tl::planning {

void register_planning() {
    using tl::shell::register_window;
    register_window("Tfrm_zl_bom_zhu", frm_zl_bom_zhu);
    register_window("Tfrm_zl_bom_mx", frm_zl_bom_mx);
    register_window("Tfrm_jxc_scrw_zhu", frm_jxc_scrw_zhu);
    register_window("Tfrm_jxc_scrw_mx", frm_jxc_scrw_mx);
    register_window("Tfrm_jxc_scrw_dddh", frm_jxc_scrw_dddh);
    register_window("Tfrm_jxc_scrw_tishi", frm_jxc_scrw_tishi);
    tl::docservices::register_layout_owner("Tfrm_zl_bom_zhu",
                                           [] { return static_cast<QWidget*>(frm_zl_bom_zhu.data()); });
    tl::docservices::register_layout_owner("Tfrm_jxc_scrw_zhu",
                                           [] { return static_cast<QWidget*>(frm_jxc_scrw_zhu.data()); });
    tl::docservices::register_layout_owner("Tfrm_jxc_scrw_tishi",
                                           [] { return static_cast<QWidget*>(frm_jxc_scrw_tishi.data()); });
    // The label has to equal the one Tfrm_jxc_scrw_mx passes to open_goods_browser; the member
    // function is what adds the chosen goods as task lines.
    tl::masterdata::register_goods_picker_opener(QStringLiteral("生产任务单"), frm_jxc_scrw_mx, nullptr,
                                                 &Tfrm_jxc_scrw_mx::Action_zl_hp_fill_xuanze_duoExecute);
}

}  // namespace tl::planning
