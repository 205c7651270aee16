#include "warehouse/other_receipt_kind.h"

#include "docengine/kind_parts.h"
#include "warehouse/in_out_kind_parts.h"

namespace tl::warehouse {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// Its batches may not be taken back once something was issued from them.
DocumentKind make_other_receipt_kind() {
    DocumentKind k = parts::in_out_kind("jxc_qtru", "其他入库", "QR", {"入库", true, true});
    k.approveSteps = {step(StepKind::SaveWhenSetting),
                      step(StepKind::RequireNumber),
                      step(StepKind::ClosedPeriod, kClosedPeriodText),
                      save_first_check(),
                      serial_check(),
                      size_colour_check(),
                      step(StepKind::Confirm, "真的要审核吗？请确认数据是否正确", Shown::Question),
                      step(StepKind::Call)};
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      step(StepKind::Guard, "本数据已生成凭证，请删除凭证后才能操作。", Shown::InfoBox, kTipInfo,
                           "select count(1) from cpz_zhu where yw_dh=?"),
                      step(StepKind::Guard, "本数据已经被销售，无法反审核。", Shown::InfoBox, kTipInfo,
                           "select count(1) from jxc_kucun K where K.h_sl_c<>0 and exists "
                           "(select 1 from jxc_qtru_mx M where M.picino=K.picino and M.dh=?)"),
                      step(StepKind::Confirm, "真的要反审核吗？请确认数据是否正确", Shown::Question),
                      step(StepKind::Call)};
    return k;
}

}  // namespace

const DocumentKind& other_receipt_kind() {
    static const DocumentKind kind = make_other_receipt_kind();
    return kind;
}

}  // namespace tl::warehouse
