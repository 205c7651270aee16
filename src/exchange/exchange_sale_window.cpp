/*
 * Wires the exchange sale into the program: its document window, its list and the dialogs they
 * open. The window adds no behaviour of its own; it hands the shared goods-document base the
 * descriptor from exchange_sale_kind() and two datasets. The list starts from the common partner
 * list and changes only what differs here. register_exchange_sale() ties these together by class
 * name, so the names here must match those in the descriptor.
 */
#include "exchange/exchange_sale_window.h"

#include "doccash/cash_dialog.h"
#include "docengine/member_card_reader.h"
#include "docengine/registered_document_kinds.h"
#include "doclist/document_lists.h"
#include "docservices/column_layout_registry.h"
#include "exchange/exchange_datasets.h"
#include "exchange/exchange_sale_kind.h"
#include "shell/window_openers.h"
#include "sizecolour/size_colour_dialog.h"

namespace tl::exchange {

QPointer<Tfrm_h_huan_zhu> frm_h_huan_zhu;

namespace {

const tl::doclist::DocumentListKind& exchange_list() {
    // Built on the first call and kept for the program's life, so later calls return the same
    // object.
    static const tl::doclist::DocumentListKind kind = [] {
        tl::doclist::DocumentListKind k = tl::doclist::partner_list("h_huan", QStringLiteral("客户名称："),
                                                                    "zl_qy_kehu", tl::doclist::ListShape::Invoiced);
        k.listClass = QStringLiteral("Tfrm_h_huan_zhu_select");
        k.documentWindow = exchange_sale_kind().windowClass;
        k.layoutDialog = QStringLiteral("Tfrm_h_huan_zhu_select_set");
        k.layoutName = QStringLiteral("h_huan_zhu_select.ini");
        k.templateFile = QStringLiteral("H换购开单查询.frf");
        // Looked up when the list asks for it, not while this description is being built.
        k.dataset = [] { return &exchange_dataset("adoq_h_huan_select"); };
        // A member is found by the card number, beside the customer, or by the mobile.
        k.columns.insert(2, QStringLiteral("K.h_code"));
        k.sums = {8, 9, 10, 11};
        // Taken by reference so the edits land in k.filters; the other filters stay as
        // partner_list made them.
        for (tl::doclist::ListFilter& f : k.filters) {
            if (f.control != QLatin1String("Edit_lx_info")) continue;
            f.label = QStringLiteral("卡号/手机：");
            f.hint.clear();
            f.columns = {"ZH.lxr", "ZH.tel", "K.k_shouji", "K.h_code", "ZH.fp_no"};
        }
        return k;
    }();
    return kind;
}

}  // namespace

Tfrm_h_huan_zhu::Tfrm_h_huan_zhu(QWidget* owner)
    : GoodsDocumentWindow(owner, exchange_sale_kind(), exchange_dataset("adoq_h_huan_mx"),
                          exchange_dataset("adoq_h_huan_zhu")) {}

void register_exchange_sale() {
    // A document window like every kind's, but without the goods browser's picks: its goods
    // come from the current plans only.
    tl::docengine::remember_document_kind(exchange_sale_kind());
    tl::shell::register_window(exchange_sale_kind().windowClass, frm_h_huan_zhu);
    // Reads the QPointer at each call, so it yields null once the window is destroyed instead of a
    // dangling pointer.
    tl::docservices::register_layout_owner(exchange_sale_kind().windowClass, [] { return frm_h_huan_zhu.data(); });
    // The same name as dialogs.cardReader in the descriptor.
    tl::docengine::register_card_reader({"Tfrm_h_huan_zhu_read", {365, 211}, 24, QStringLiteral("读卡")});
    tl::doccash::register_cash_dialog(tl::doccash::sale_cash(
        QStringLiteral("Tfrm_h_huan_zhu_xk"), QStringLiteral("现款结算 "), QStringLiteral("h_huan_zhu_xk")));
    tl::sizecolour::register_size_colour_dialog(tl::sizecolour::document_member("h_huan", "DM_H", true));
    tl::doclist::register_document_list(exchange_list());
}

}  // namespace tl::exchange
