#include "shell/rights.h"

#include "platform/ui/action_bar.h"
#include "shell/sign_in_context.h"
#include "shell/window_rights.h"

#include <QAction>

namespace tl::shell {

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
    return false;
}

void apply_rights(tl::ui::ActionBar& bar, std::initializer_list<std::pair<const char*, Right>> gated) {
    for (const auto& [name, right] : gated) {
        QAction* action = bar.action(QString::fromLatin1(name));
        action->setVisible(granted(right));
        action->setEnabled(granted(right));
    }
}

void apply_window_right(tl::ui::ActionBar& bar, std::initializer_list<const char*> actions,
                        const QString& window_class) {
    const bool may = window_refusal(window_class).isEmpty();
    for (const char* name : actions) {
        QAction* action = bar.action(QString::fromLatin1(name));
        action->setVisible(may);
        action->setEnabled(may);
    }
}

}  // namespace tl::shell
