/*
 * Keeps a program-wide table from label to opener call-backs and routes the goods browser's picks
 * through it. An opener registers under its label first; open_goods_browser writes that label into
 * the browser, and deliver_goods_pick later looks it up, asks the resolver for the window and runs
 * the matching call-back. Registering and opening throw on an unknown label, while delivery just
 * returns false.
 */
#include "masterdata/browser/goods_picker.h"

#include "masterdata/browser/goods_browser.h"
#include "platform/ui/forms.h"
#include "shell/operation_log.h"

#include <QHash>
#include <stdexcept>

namespace tl::masterdata {

namespace {

const QString kWithoutSinglePick = QStringLiteral("生产任务单");

struct Opener {
    PickerResolver window;
    PickerCall singlePick;
    PickerCall multiPick;
};

// The table is built on first use, so it exists however early an opener registers.
QHash<QString, Opener>& openers() {
    static QHash<QString, Opener> registered;
    return registered;
}

void require_label(const QString& label) {
    if (!goods_picker_labels().contains(label))
        throw std::logic_error(("not a goods-browser label: " + label).toStdString());
}

// The opener's window while it is open: neither after it closed nor while it waits to
// be freed.
QWidget* open_window(const Opener& opener) {
    // A window that is no MdiChildWindow is returned as it is, and a null one stays null, since
    // the cast yields null for both.
    QWidget* w = opener.window();
    const auto* child = qobject_cast<const tl::ui::MdiChildWindow*>(w);
    return child && child->isClosing() ? nullptr : w;
}

}  // namespace

const QStringList& goods_picker_labels() {
    static const QStringList labels{"采购订单", "采购入库", "采购退货", "销售报价", "销售订单", "销售出库",
                                    "销售退货", "仓库调拨", "仓库盘点", "换购设置", "领用管理", "退还管理",
                                    "其他出库", "其他入库", "组拆模板", "组装拆分", "生产任务单", "产品入仓"};
    return labels;
}

bool label_has_single_pick(const QString& label) {
    return label != kWithoutSinglePick && goods_picker_labels().contains(label);
}

void register_goods_picker_opener(const QString& label, PickerResolver window, PickerCall singlePick,
                                  PickerCall multiPick) {
    require_label(label);
    // The single pick must be present exactly when the label has one: leaving it empty throws for
    // 采购订单, supplying it throws for 生产任务单.
    if (!window || !multiPick || bool(singlePick) != label_has_single_pick(label))
        throw std::logic_error(("the call-backs do not fit the goods-browser label " + label).toStdString());
    // Registering a label again replaces its earlier call-backs.
    openers().insert(label, {std::move(window), std::move(singlePick), std::move(multiPick)});
}

void unregister_goods_picker_opener(const QString& label) { openers().remove(label); }

bool deliver_goods_pick(const QString& label, GoodsPick pick) {
    const auto found = openers().constFind(label);
    if (found == openers().cend()) return false;
    const PickerCall& call = pick == GoodsPick::Single ? found->singlePick : found->multiPick;
    // The resolver is asked anew at each delivery, and only when a call-back for this kind of pick
    // exists.
    QWidget* opener = call ? open_window(*found) : nullptr;
    if (!opener) return false;
    call(opener);
    return true;
}

Tfrm_zl_hp_return* open_goods_browser(QWidget* opener, const QString& label, PickerLog log) {
    require_label(label);
    if (log == PickerLog::Write) tl::shell::write_log(QStringLiteral("货品资料"));
    Tfrm_zl_hp_return* browser = tl::ui::show_form_once(frm_zl_hp_return, opener);
    if (browser) browser->caller_label = label;
    return browser;
}

}  // namespace tl::masterdata
