#include "docengine/kind_parts.h"
#include "production/cost_price.h"
#include "production/production_kind_parts.h"
#include "production/production_kinds.h"

#include <algorithm>

namespace tl::production {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// The four cost parts follow the formula numbers, each recalculating the line when left
// with Enter; the footer adds them up beside the quantities and the amount.
DocumentKind make_production_receipt_kind() {
    QVector<SaveParam> costParams;
    for (const char* part : kCostParts) costParams << line_text(part, "0");
    DocumentKind k = parts::production_kind("jxc_scrk", "产品入仓", "SR", {"领用人：", false, costParams});
    const QStringList titles = {"材料", "人工", "制造费用", "辅助"};
    const auto canshuf = std::find_if(k.columns.begin(), k.columns.end(),
                                      [](const LineColumn& c) { return c.field == QLatin1String("canshuf"); });
    const int after = static_cast<int>(canshuf - k.columns.begin()) + 1;
    for (int i = 0; i < 4; ++i)
        k.columns.insert(after + i, {kCostParts[i], QString("M.") + kCostParts[i], {}, titles[i],
                                     EnterAction::RecalcNextVisible, {}});
    k.footerSums = QStringList{kCostParts[0], kCostParts[1], kCostParts[2], kCostParts[3]} + k.footerSums;
    k.recalc = recalc_from_cost_parts;
    k.approveSteps = parts::receiving_approve_steps();
    k.reverseSteps = parts::receiving_reverse_steps("jxc_scrk");
    k.print = {false, "rep/jxc_scrk.frf"};
    return k;
}

}  // namespace

const DocumentKind& production_receipt_kind() {
    static const DocumentKind kind = make_production_receipt_kind();
    return kind;
}

}  // namespace tl::production
