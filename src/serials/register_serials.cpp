/*
 * Holds the list of documents that get an S/N dialog and registers a dialog for each, then the
 * opening stock's. member() makes the common descriptor and the functions wrapped around it alter
 * a copy, so a document's exceptions can be read off its row.
 */
#include "serials/register_serials.h"

#include "serials/opening_serial_dialog.h"
#include "serials/serial_dialog.h"

namespace tl::serials {

namespace {

using tl::docengine::ListSource;

// The key yields the window class: "jxc_xs_ck" becomes "Tfrm_jxc_xs_ck_xlh". An opener has to ask
// for exactly that name.
SerialDialogKind member(const char* key, const char* caption, const char* partnerLabel,
                        ListSource partner = ListSource::Partners) {
    SerialDialogKind k;
    k.windowClass = QStringLiteral("Tfrm_%1_xlh").arg(QLatin1String(key));
    k.caption = QString::fromUtf8(caption);
    k.partnerLabel = QString::fromUtf8(partnerLabel);
    k.partner = partner;
    return k;
}

// The receiving kinds of the partners test no lines and ask for a chosen line instead.
SerialDialogKind untested_lines(SerialDialogKind k) {
    k.testsLines = false;
    k.noLineChosen = QStringLiteral("请录入S/N码");
    return k;
}

// The chain assigns from the right, so the click and delete texts both take over the save text.
SerialDialogKind one_empty_lines_text(SerialDialogKind k) {
    k.noLinesOnClick = k.noLinesOnDelete = k.noLinesOnSave;
    return k;
}

SerialDialogKind sums_quantity(SerialDialogKind k) {
    k.sumsQuantity = true;
    return k;
}

QVector<SerialDialogKind> members() {
    return {
        untested_lines(member("jxc_cg_rk", "采购入库S/N", "供应商：")),
        one_empty_lines_text(member("jxc_cg_th", "采购退货S/N", "供应商：")),
        member("jxc_xs_ck", "销售出库S/N", "客户名："),
        untested_lines(member("jxc_xs_th", "销售退货S/N", "客户名：")),
        member("jxc_kc_db", "库存调拨S/N", "供方名："),
        sums_quantity(member("jxc_kc_pd", "库存盘点S/N", "供方名：")),
        member("jxc_qtru", "其他入库S/N", "部门名：", ListSource::Departments),
        member("jxc_qtchu", "其他出库S/N码", "部门名：", ListSource::Departments),
        member("jxc_ling", "领用管理-S/N码", "部门名：", ListSource::Departments),
        member("jxc_ltui", "退还管理-S/N码", "部门名：", ListSource::Departments),
        member("jxc_scrk", "生产入仓S/N", "部门名：", ListSource::Departments),
        member("h_huan", "会员换购S/N", "客户名："),
    };
}

}  // namespace

void register_serials() {
    // The list is a temporary; the descriptors live on as the copies that register_serial_dialog
    // captures.
    for (const SerialDialogKind& kind : members()) register_serial_dialog(kind);
    register_opening_serial_dialog();
}

}  // namespace tl::serials
