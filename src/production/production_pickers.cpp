#include "production/production_pickers.h"

#include "docpick/source_picker.h"
#include "production/dm_jxc_ly.h"
#include "production/production_lists.h"

namespace tl::production {

namespace {

// Every issue, approved or not, whatever was returned of it; a line shows its task.
tl::docpick::SourcePickerKind issues_for_return() {
    tl::docpick::SourcePickerKind k = tl::docpick::picker_of(material_issue_list());
    k.windowClass = QStringLiteral("Tfrm_jxc_ltui_lingdh");
    k.caption = QStringLiteral("选择领用单");
    k.linesTail += QStringLiteral(",M.scrw_dh");
    k.inHost = true;
    return k;
}

}  // namespace

void register_production_pickers() {
    tl::docpick::register_source_picker(issues_for_return(), [] {
        return tl::docpick::PickerDatasets{DM_JXC_LY->adoq_jxc_ltui_lingdh_zhu, DM_JXC_LY->adoq_jxc_ltui_lingdh_mx};
    });
}

}  // namespace tl::production
