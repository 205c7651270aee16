#pragma once
// Database work that says how it went: "执行成功！", or "执行失败！" (with `failureIcon`)
// followed by a procedure's reason, after which the calling action stops (AbortAction). confirm_and_exec (class_pub.h) asks
// "真的要执行此操作吗？" first.
#include "platform/ui/messages.h"

#include <functional>

namespace tl::shell {

void exec_and_report(const std::function<void()>& work, tl::ui::Icon failureIcon = tl::ui::Icon::Error);

}  // namespace tl::shell
