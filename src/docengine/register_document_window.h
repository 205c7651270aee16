#pragma once
// Registers a goods-document window class by its kind: the window registry (menus, lists
// and other windows open it by class name), its column-layout dialog's owner, the goods
// browser's picks under the kind's label, and the kind among the registered ones. The
// kind must live as long as the program (each kind's function keeps it static).
#include "docengine/goods_document_window.h"
#include "docengine/registered_document_kinds.h"
#include "docservices/column_layout_registry.h"
#include "masterdata/browser/goods_picker.h"
#include "shell/window_openers.h"

namespace tl::docengine {

template <class W>
void register_document_window(const DocumentKind& kind, QPointer<W>& instance) {
    remember_document_kind(kind);
    tl::shell::register_window(kind.windowClass, instance);
    tl::docservices::register_layout_owner(kind.windowClass, [&instance] { return instance.data(); });
    tl::masterdata::register_goods_picker_opener(kind.pickerLabel(), instance, &W::Action_zl_hp_fill_xuanzeExecute,
                                                 &W::Action_zl_hp_fill_xuanze_duoExecute);
}

}  // namespace tl::docengine
