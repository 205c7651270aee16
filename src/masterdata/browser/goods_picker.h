#pragma once
// How the goods browser hands goods to the window that opened it. An opener writes its
// label into the browser (open_goods_browser); the browser knows no opener object, only
// the label, and delivers a pick to the opener registered under that label: a single
// pick (the result list's current row, DM_ZL->adoq_zl_hp_return) or a multi pick (the
// chosen list, DM_ZL->adoq_zl_hp_return_ok, standing on its first row). The call-backs
// read those datasets and add their lines; the browser closes itself afterwards.
//
// The browser reaches an opener only through the resolver registered with it, which
// returns the opener's open window (its program-wide instance variable): when that
// window has closed, a pick is delivered nowhere, nothing is said and the browser stays
// open with its lists as they are, so the operator may open a document again and pick.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

class QWidget;

namespace tl::masterdata {

class Tfrm_zl_hp_return;

// The eighteen labels of the protocol, in its order ("采购订单", ..., "产品入仓").
const QStringList& goods_picker_labels();
// Whether the label's opener takes a single pick: all but "生产任务单".
bool label_has_single_pick(const QString& label);

// The opener's open window, or null once it has closed.
using PickerResolver = std::function<QWidget*()>;
// A call-back of the opener, given its open window.
using PickerCall = std::function<void(QWidget* opener)>;

// Registers the opener of a label (exact text). `singlePick` is empty for "生产任务单"
// and set for the others; `multiPick` is always set. A label outside the protocol, or
// call-backs that do not fit it, are a program error (std::logic_error).
void register_goods_picker_opener(const QString& label, PickerResolver window, PickerCall singlePick,
                                  PickerCall multiPick);
void unregister_goods_picker_opener(const QString& label);

// The usual opener: a window class with its instance variable and its two published
// actions (Action_zl_hp_fill_xuanzeExecute, Action_zl_hp_fill_xuanze_duoExecute); pass
// nullptr as `singlePick` for "生产任务单".
template <class T>
void register_goods_picker_opener(const QString& label, QPointer<T>& instance,
                                  std::type_identity_t<void (T::*)()> singlePick,
                                  std::type_identity_t<void (T::*)()> multiPick) {
    const auto call = [](void (T::*action)()) -> PickerCall {
        if (!action) return {};
        return [action](QWidget* opener) { (static_cast<T*>(opener)->*action)(); };
    };
    register_goods_picker_opener(
        label, [&instance]() -> QWidget* { return instance.data(); }, call(singlePick), call(multiPick));
}

enum class GoodsPick { Single, Multi };

// Calls the opener of `label` with the pick, when the label takes that pick and its
// opener is registered and open; true when it was called.
bool deliver_goods_pick(const QString& label, GoodsPick pick);

// Whether opening the browser writes the log row "货品资料" (the production-task
// editor's "查看货品" writes none).
enum class PickerLog { Write, None };

// The opener's side: writes the log row, opens the browser with `opener` as its owner
// (or brings the open one forward as it is) and labels it with `label`, so that the
// next pick goes to this opener. A label outside the protocol is a program error.
Tfrm_zl_hp_return* open_goods_browser(QWidget* opener, const QString& label, PickerLog log = PickerLog::Write);

}  // namespace tl::masterdata
