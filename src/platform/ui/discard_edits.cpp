/*
 * Puts the discard question in a yes/no box and returns the answer.
 */
#include "platform/ui/discard_edits.h"

#include "platform/ui/messages.h"

namespace tl::ui {

bool ask_discard_edits(QWidget* parent) {
    return ask_yes_no(QStringLiteral("数据已修改，是否放弃修改？"), kTitleTipInfo, parent);
}

}  // namespace tl::ui
