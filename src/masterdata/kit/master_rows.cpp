#include "masterdata/kit/master_rows.h"

#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "server/table_names.h"
#include "shell/class_pub.h"
#include "shell/references.h"

namespace tl::masterdata {

void refuse_with(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information);
    throw tl::ui::AbortAction{};
}

void delete_master_row(const QString& table, qint64 autoid, const QString& systemRowText) {
    if (autoid == 1 && !systemRowText.isEmpty()) refuse_with(systemRowText);
    if (tl::shell::row_in_use(table, autoid)) refuse_with(kRowInUseText);
    tl::shell::confirm_and_exec("delete from " + tl::server::checked_identifier(table) + " where autoid=?", {autoid});
}

}  // namespace tl::masterdata
