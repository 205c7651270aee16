#include "shell/report_functions.h"

#include "platform/report/functions.h"
#include "shell/class_pub.h"

namespace tl::shell {

void register_report_functions() {
    tl::report::register_function("SmallTOBig", [](const QVariantList& args) -> QVariant {
        return amount_in_capitals(args.value(0).toDouble());
    });
}

}  // namespace tl::shell
