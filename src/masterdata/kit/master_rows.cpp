/*
 * Refuses an action with a message, and deletes a master row once its checks have passed. The
 * checks run in a fixed order, right, system row, references, and each ends the action by
 * throwing, so the question is asked only about a row that may go.
 */
#include "masterdata/kit/master_rows.h"

#include "platform/db/connection.h"
#include "platform/ui/error_box.h"
#include "platform/ui/messages.h"
#include "server/table_names.h"
#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/references.h"
#include "shell/rights.h"

namespace tl::masterdata {

void refuse_with(const QString& text) {
    tl::ui::show_message(text, tl::ui::kTitleTip, tl::ui::Icon::Information);
    throw tl::ui::AbortAction{};
}

void delete_master_row(const QString& table, qint64 autoid, const QString& systemRowText,
                       const QVector<OwnedRows>& owned) {
    using tl::server::checked_identifier;
    tl::shell::require(tl::shell::Right::Delete);
    if (autoid == 1 && !systemRowText.isEmpty()) refuse_with(systemRowText);
    if (tl::shell::row_in_use(table, autoid)) refuse_with(kRowInUseText);
    if (owned.isEmpty()) {
        // Table and column names cannot be bound as parameters, so they pass through
        // checked_identifier, while the autoid is bound.
        tl::shell::confirm_and_exec("delete from " + checked_identifier(table) + " where autoid=?", {autoid});
        return;
    }
    tl::shell::confirm_and_exec([&] {
        tl::db::Connection& c = *tl::shell::DM->adoc_main;
        tl::db::Transaction t(c);
        // Owned rows go first, so none is left pointing at a deleted master row; an exception
        // skips the commit.
        for (const OwnedRows& rows : owned)
            c.exec("delete from " + checked_identifier(rows.table) + " where " + checked_identifier(rows.column) + "=?",
                   {autoid});
        c.exec("delete from " + checked_identifier(table) + " where autoid=?", {autoid});
        t.commit();
    });
}

}  // namespace tl::masterdata
