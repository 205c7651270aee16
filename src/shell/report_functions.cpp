/*
 * Gives print templates a named function and the signed-in operator's details, the former
 * registered once for the program, the latter set on each report.
 */
#include "shell/report_functions.h"

#include "platform/report/functions.h"
#include "platform/report/report.h"
#include "shell/class_pub.h"
#include "shell/sign_in_context.h"

namespace tl::shell {

void register_report_functions() {
    tl::report::register_function("SmallTOBig", [](const QVariantList& args) -> QVariant {
        // A call without arguments is read as 0, since value(0) then yields an invalid variant.
        return amount_in_capitals(args.value(0).toDouble());
    });
}

// Copies the values current at the call, so it belongs after the sign-in.
void set_signed_in_variables(tl::report::Report& report) {
    report.setVariable(QStringLiteral("p_usercode"), cur_usercode);
    report.setVariable(QStringLiteral("p_username"), cur_username);
    report.setVariable(QStringLiteral("p_wd"), cur_wd);
}

}  // namespace tl::shell
