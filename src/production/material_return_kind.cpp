#include "docengine/kind_parts.h"
#include "docengine/production_kind_parts.h"
#include "production/production_kinds.h"

namespace tl::production {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

DocumentKind make_material_return_kind() {
    DocumentKind k = parts::production_kind("jxc_ltui", "退还管理", "LT", {"经办人：", true, source_params()});
    k.approveSteps = parts::receiving_approve_steps();
    k.reverseSteps = parts::receiving_reverse_steps();
    k.source = {"jxc_ling_zhu", "jxc_ling_mx", "请选择部门和人员后再选择领用单。",
                false,          "选择领用单",  {ListSource::Departments, ListSource::Employees}};
    k.dialogs.sourcePicker = "Tfrm_jxc_ltui_lingdh";
    // The issue taken over shows who approved it and when, below the return's lines.
    for (HeaderField& f : k.header)
        if (f.key == QLatin1String("shid") || f.key == QLatin1String("shrq")) f.onTakeOver = OnTakeOver::Load;
    k.receivesBatches = true;
    k.print = {false, "rep/JXC_ltui.frf"};
    // The window's caption ends in a blank; the goods browser and the ledger name the kind without it.
    k.browserLabel = k.goodsBrowserLabel();
    k.businessKind = k.businessText();
    k.caption = QStringLiteral("退还管理 ");
    return k;
}

}  // namespace

const DocumentKind& material_return_kind() {
    static const DocumentKind kind = make_material_return_kind();
    return kind;
}

}  // namespace tl::production
