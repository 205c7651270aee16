/*
 * Gives the template window and the document window their shared action, which spreads the cost of
 * the incoming lines over the outgoing ones. Amounts are read from line set 0 and quantities from
 * line set 1, split_cost works out the shares, and these are written back row by row. The two
 * concrete windows add only their descriptor and datasets. Their constructors dereference
 * DM_JXC_ZUCHAI, so the data module must be created before either window.
 */
#include "assembly/assembly_windows.h"

#include "assembly/assembly_kinds.h"
#include "assembly/cost_split.h"
#include "assembly/dm_jxc_zuchai.h"
#include "docengine/line_dataset.h"
#include "docengine/register_document_window.h"
#include "platform/db/dataset.h"
#include "platform/ui/messages.h"

namespace tl::assembly {

QPointer<Tfrm_jxc_zuchai_mb_zhu> frm_jxc_zuchai_mb_zhu;
QPointer<Tfrm_jxc_zuchai_zhu> frm_jxc_zuchai_zhu;

namespace {

using tl::db::Dataset;
using tl::db::DecimalDigits;

// What the lines hold in `field`, on its digits, a pending edit of the current line included.
QVector<DecimalDigits> column_values(Dataset& lines, const char* field) {
    // Posting first puts a half-typed amount or quantity into the rows; otherwise the split would
    // be worked out on the old value.
    if (lines.state() != Dataset::State::Browse) lines.post();
    QVector<DecimalDigits> values;
    // A value that can't be read counts as zero instead of being skipped, so index i in the result
    // stays row i of the dataset.
    for (int row = 0; row < lines.recordCount(); ++row) values << DecimalDigits::ofValue(lines.value(row, field)).value_or(DecimalDigits{});
    return values;
}

}  // namespace

AssemblyWindow::AssemblyWindow(QWidget* owner, const tl::docengine::DocumentKind& kind, Dataset& incoming,
                               Dataset& outgoing, Dataset& printHeader)
    : GoodsDocumentWindow(owner, kind, incoming, printHeader, &outgoing) {
    actions()->add("Action_fentan", QStringLiteral("分摊"), [this] { Action_fentanExecute(); });
}

void AssemblyWindow::Action_fentanExecute() {
    Dataset& outgoing = *model().lineSetData(1);
    DecimalDigits total;
    for (const DecimalDigits& amount : column_values(*model().lineSetData(0), "h_je")) total = total.plus(amount);
    // All shares are worked out before the first line is changed, so a refused split leaves prices
    // and amounts as they were.
    const auto shares = split_cost(total, column_values(outgoing, "h_sl"));
    if (!shares) return tl::ui::show_message(QStringLiteral("出货总数量不能为0。"), tl::ui::kTitleTipInfo);
    for (int row = 0; row < outgoing.recordCount(); ++row) {
        outgoing.moveTo(row);
        tl::docengine::LineFields line = tl::docengine::read_line(outgoing);
        // A line without a ratio counts as being in the base unit, ratio 1.
        const DecimalDigits ratio =
            line.isEmpty("jy_h_bv") ? DecimalDigits::of(1) : DecimalDigits::ofValue(line.value("jy_h_bv")).value_or(DecimalDigits{});
        const SplitShare& share = (*shares)[row];
        line.set("h_dj", share.price.held());
        line.set("h_je", share.amount.held());
        line.set("HT_je", share.amount.held());
        // At 2.5 per base unit and a ratio of 12, the transaction price becomes 30.
        line.set("jy_h_dj", price_in_unit(share, ratio).held());
        tl::docengine::write_line(outgoing, line);
        outgoing.post();
    }
}

Tfrm_jxc_zuchai_mb_zhu::Tfrm_jxc_zuchai_mb_zhu(QWidget* owner)
    : AssemblyWindow(owner, assembly_template_kind(), *DM_JXC_ZUCHAI->adoq_jxc_zuchai_mb_zeng_mx,
                     *DM_JXC_ZUCHAI->adoq_jxc_zuchai_mb_jian_mx, *DM_JXC_ZUCHAI->adoq_jxc_zuchai_mb_zhu) {}

Tfrm_jxc_zuchai_zhu::Tfrm_jxc_zuchai_zhu(QWidget* owner)
    : AssemblyWindow(owner, assembly_document_kind(), *DM_JXC_ZUCHAI->adoq_jxc_zuchai_zeng_mx,
                     *DM_JXC_ZUCHAI->adoq_jxc_zuchai_jian_mx, *DM_JXC_ZUCHAI->adoq_jxc_zuchai_zhu) {}

void register_assembly_windows() {
    tl::docengine::register_document_window(assembly_template_kind(), frm_jxc_zuchai_mb_zhu);
    tl::docengine::register_document_window(assembly_document_kind(), frm_jxc_zuchai_zhu);
}

}  // namespace tl::assembly
