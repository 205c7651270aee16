/*
 * Assembles a query from an installation's settings file, checks it together with the caller's
 * conditions, and runs the opening in a read transaction.
 */
#include "members/settings_query.h"

#include "platform/db/read_only_query.h"
#include "platform/os/program_dir.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/dm.h"

#include <QStringList>

namespace tl::members {

QString settings_base_query(const QString& fileName) {
    const tl::ui::IniFile ini(tl::os::beside_program("set/" + fileName));
    QStringList parts;
    // The keys are joined in number order, so a statement may be split over several; absent ones
    // merely add blanks.
    for (int key = 1; key <= 9; ++key)
        parts << ini.readString(QStringLiteral("sql"), QStringLiteral("sql_%1").arg(key));
    return parts.join(u' ');
}

QString checked_settings_query(const QString& fileName, const QString& tail) {
    const QString sql = settings_base_query(fileName) + tail;
    // The whole text is checked, tail included, by the rules of the connected database engine.
    if (!tl::db::is_single_select(sql, tl::shell::DM->adoc_main->engine()) || tl::db::names_a_way_out(sql)) {
        tl::ui::show_message(
            QStringLiteral("set\\%1 中 [sql] 的查询必须是一条只读的 select 语句，已拒绝执行。").arg(fileName),
            tl::ui::kTitleTip, tl::ui::Icon::Warning);
        // Leaving by exception means a caller never receives a refused text.
        throw tl::shell::AbortAction{};
    }
    return sql;
}

void open_read_only(const std::function<void()>& open) { tl::db::run_read_only(*tl::shell::DM->adoc_main, open); }

}  // namespace tl::members
