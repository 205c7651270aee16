/*
 * Turns the role flags that sign-in leaves in the shared cur_bit_* variables into gates on action
 * bars. right_refusal sits at the centre: an empty text means allowed, and the gates set here
 * return its text while require shows it and throws. A gate reads the flags each time it is
 * called, whereas visibility is set once, when a right is applied.
 */
#include "shell/rights.h"

#include "platform/report/preview_window.h"
#include "platform/ui/action_bar.h"
#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "shell/sign_in_context.h"
#include "shell/window_rights.h"

#include <QAction>

namespace tl::shell {

namespace {

QString right_name(Right right) {
    switch (right) {
    case Right::Add: return QStringLiteral("增加");
    case Right::Edit: return QStringLiteral("修改");
    case Right::Delete: return QStringLiteral("删除");
    case Right::Select: return QStringLiteral("查询");
    case Right::Excel: return QStringLiteral("导出");
    case Right::Print: return QStringLiteral("打印");
    case Right::Approve: return QStringLiteral("审核");
    case Right::ReverseApprove: return QStringLiteral("反审核");
    case Right::Design: return QStringLiteral("设计");
    case Right::ColumnSet: return QStringLiteral("列设置");
    }
    return {};
}

// Sets both properties in both directions, so applying rights again after the flags change also
// brings a hidden action back.
void show_action(QAction* action, bool may) {
    action->setVisible(may);
    action->setEnabled(may);
}

}  // namespace

bool granted(Right right) {
    switch (right) {
    case Right::Add: return cur_bit_add;
    case Right::Edit: return cur_bit_edit;
    case Right::Delete: return cur_bit_del;
    case Right::Select: return cur_bit_select;
    case Right::Excel: return cur_bit_excel;
    case Right::Print: return cur_bit_print;
    case Right::Approve: return cur_bit_sh;
    case Right::ReverseApprove: return cur_bit_shf;
    case Right::Design: return cur_bit_sheji;
    case Right::ColumnSet: return cur_bit_colset;
    }
    // A value outside the enum is refused. So is every right before sign-in, since the flags start
    // false.
    return false;
}

// Without cur_bit_del, Right::Delete gives 您没有“删除”的权限。 and with it the empty string.
QString right_refusal(Right right) {
    return granted(right) ? QString() : QStringLiteral("您没有“%1”的权限。").arg(right_name(right));
}

void require(Right right) {
    if (const QString refusal = right_refusal(right); !refusal.isEmpty()) {
        tl::ui::show_message(refusal);
        // The throw keeps the caller's remaining statements from running, so require belongs
        // before the first change the command makes.
        throw tl::ui::AbortAction{};
    }
}

void gate_rights(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated) {
    // Names the bar does not have are skipped, so one list can serve windows with different
    // buttons. The gate outlives this loop, hence its own copy of the right.
    for (const auto& [name, right] : gated)
        if (bar.findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            bar.gate(QString::fromLatin1(name), [right = right] { return right_refusal(right); });
}

void apply_right(tl::ui::ActionBar& bar, const QString& action, Right right) {
    bar.gate(action, [right] { return right_refusal(right); });
    // The action must already be in the bar, because show_action dereferences it. The gate is
    // needed besides hiding, for callers that run the action by name.
    show_action(bar.action(action), granted(right));
}

void apply_rights(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated) {
    for (const auto& [name, right] : gated) apply_right(bar, QString::fromLatin1(name), right);
}

void apply_window_right(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated,
                        const QString& window_class) {
    for (const auto& [name, right] : gated) {
        // The window's refusal comes first, and the action's own right is asked only when the
        // window is open to the operator. The class name is captured by value because the gate is
        // called after this function has returned.
        const auto refusal = [window_class, right = right] {
            const QString closed = window_refusal(window_class);
            return closed.isEmpty() ? right_refusal(right) : closed;
        };
        bar.gate(QString::fromLatin1(name), refusal);
        // The gate's own lambda decides visibility, so both follow the same rule.
        show_action(bar.action(QString::fromLatin1(name)), refusal().isEmpty());
    }
}

void gate_previews() {
    // The callback reads the flags when it is handed a bar, not when it is registered here.
    tl::report::set_preview_gates([](tl::ui::ActionBar& bar) {
        apply_rights(bar, {{"PrintB", Right::Print}, {"SaveB", Right::Excel}});
    });
}

}  // namespace tl::shell
