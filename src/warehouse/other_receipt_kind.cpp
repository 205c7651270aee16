/*
 * Builds the descriptor of the other receipt: the shared in/out parts give the base, and the
 * ordered steps of approval and reversal are set on top of it.
 */
#include "warehouse/other_receipt_kind.h"

#include "docengine/kind_parts.h"
#include "warehouse/in_out_kind_parts.h"

namespace tl::warehouse {

using namespace tl::docengine;
using namespace tl::docengine::parts;

namespace {

// Its batches may not be taken back once something was issued from them.
DocumentKind make_other_receipt_kind() {
    // The two flags are receiving and sourceColumns: its kinds are receipt kinds, and its lines
    // keep old_dh, old_rq and old_sl.
    DocumentKind k = parts::in_out_kind("jxc_qtru", "其他入库", "QR", {"入库", true, true});
    // Order matters here: the checks come before the confirmation, and the Call stands last so
    // that it follows them all.
    k.approveSteps = {step(StepKind::SaveWhenSetting),
                      step(StepKind::RequireNumber),
                      step(StepKind::ClosedPeriod, kClosedPeriodText),
                      save_first_check(),
                      serial_check(),
                      size_colour_check(),
                      approve_confirm(),
                      step(StepKind::Call)};
    k.reverseSteps = {step(StepKind::ClosedPeriod, kClosedPeriodText),
                      voucher_guard(),
                      batches_drawn_guard(),
                      reverse_confirm(),
                      step(StepKind::Call)};
    return k;
}

}  // namespace

const DocumentKind& other_receipt_kind() {
    // Built once, on the first call; later callers share the same object.
    static const DocumentKind kind = make_other_receipt_kind();
    return kind;
}

}  // namespace tl::warehouse
