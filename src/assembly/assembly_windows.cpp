#include "assembly/assembly_windows.h"

#include "assembly/assembly_kinds.h"
#include "assembly/cost_split.h"
#include "assembly/dm_jxc_zuchai.h"
#include "docengine/line_dataset.h"
#include "docengine/register_document_window.h"
#include "platform/db/dataset.h"
#include "platform/db/value_text.h"
#include "platform/ui/messages.h"

namespace tl::assembly {

QPointer<Tfrm_jxc_zuchai_mb_zhu> frm_jxc_zuchai_mb_zhu;
QPointer<Tfrm_jxc_zuchai_zhu> frm_jxc_zuchai_zhu;

namespace {

using tl::db::Dataset;

// What the lines hold in `field`, a pending edit of the current line included.
QVector<double> column_values(Dataset& lines, const char* field) {
    if (lines.state() != Dataset::State::Browse) lines.post();
    QVector<double> values;
    for (int row = 0; row < lines.recordCount(); ++row) values << tl::db::valueDouble(lines.value(row, field));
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
    double total = 0;
    for (double amount : column_values(*model().lineSetData(0), "h_je")) total += amount;
    const auto shares = split_cost(total, column_values(outgoing, "h_sl"));
    if (!shares) return tl::ui::show_message(QStringLiteral("出货总数量不能为0。"), tl::ui::kTitleTipInfo);
    for (int row = 0; row < outgoing.recordCount(); ++row) {
        outgoing.moveTo(row);
        tl::docengine::LineFields line = tl::docengine::read_line(outgoing);
        const double ratio = line.isEmpty("jy_h_bv") ? 1 : line.number("jy_h_bv");
        line.set("h_dj", (*shares)[row].price);
        line.set("h_je", (*shares)[row].amount);
        line.set("HT_je", (*shares)[row].amount);
        line.set("jy_h_dj", (*shares)[row].price * ratio);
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
