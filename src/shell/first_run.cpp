/*
 * Sets up or repairs the demo account set and records in config.ini the server it lives on.
 * configure_embedded_demo asks first when another configuration would give way, then hands over to
 * configure_server; repair_demo takes its server from config.ini and changes nothing there. Both
 * paths end in ensure_demo, so the set gets the same name and sample rows either way.
 */
#include "shell/first_run.h"

#include "platform/os/program_dir.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/messages.h"
#include "server/account_sets.h"
#include "shell/config_file.h"

#include <QFile>

namespace tl::shell {

namespace {

const QString kEmbedded = QStringLiteral("sqlite");

tl::db::ConnectionSettings server_settings(const Config& c) {
    return tl::db::ConnectionSettings::fromServerText(c.server, c.user, c.password, {},
                                                      tl::os::program_dir() + "/data");
}

tl::db::ReadingRole ensure_demo(const tl::db::ConnectionSettings& server) {
    return tl::server::ensure_account_set(server, demo_db_name(), kDemoSetName, tl::server::SampleRows::Yes);
}

// The database of the set the client opens first; empty when the catalog lists none.
QString first_listed_set(tl::db::ConnectionSettings server) {
    // Comes before the open below, which needs the catalog database to be there. A catalog without
    // sets gives an empty name, which repair_demo takes as leave to make the demo set.
    tl::server::create_catalog(server);
    server.database = tl::server::catalog_db_name();
    tl::db::Connection catalog;
    catalog.open(server);
    return catalog.scalar("select db_name from work_db_sys order by id").toString().trimmed();
}

// The question to put before another configuration gives way to the embedded demo;
// empty when there is none to replace.
QString replacement_question() {
    const QString closing = QStringLiteral("\n\n要改用本机内置数据库的演示帐套吗？");
    if (QFile::exists(config_path())) {
        const QString server = read_config().server.trimmed();
        // A config.ini in place decides alone: with a blank server, or "SQLite" in any letter
        // case, there is no question, even if a failed configuration also lies set aside.
        if (server.isEmpty() || server.compare(kEmbedded, Qt::CaseInsensitive) == 0) return {};
        return QStringLiteral("config.ini 现在使用的数据库是 %1。").arg(server) + closing;
    }
    if (!QFile::exists(failed_config_path())) return {};
    return QStringLiteral("上次的配置（数据库 %1）连接失败，已停用：\n%2")
               .arg(read_config(failed_config_path()).server, failed_config_reason()) +
           closing;
}

}  // namespace

QString demo_db_name() {
    const QString name = qEnvironmentVariable("TL_DEMO_DB");
    return name.isEmpty() ? QStringLiteral("tlm_demo") : name;
}

void configure_server(const QString& serverText, const QString& user, const QString& password) {
    const Config config{serverText, user, password};
    tl::ui::BusyCursor busy;  // after any question, for the work only
    const tl::db::ReadingRole reader = ensure_demo(server_settings(config));
    write_config(config);
    // Last of the file steps, so the set-aside configuration is still there if the set-up or the
    // writing raises.
    QFile::remove(failed_config_path());
    if (reader == tl::db::ReadingRole::NotMade)
        tl::ui::show_message(tl::server::reading_role_missing_text(user), tl::ui::kTitleTip, tl::ui::Icon::Warning);
}

bool configure_embedded_demo() {
    const QString question = replacement_question();
    if (!question.isEmpty() && !tl::ui::ask_yes_no(question)) return false;
    configure_server(kEmbedded, {}, {});
    return true;
}

std::optional<tl::db::ReadingRole> repair_demo() {
    if (!QFile::exists(config_path())) return std::nullopt;
    const Config config = read_config();
    if (config.server.trimmed().isEmpty()) return std::nullopt;
    const auto server = server_settings(config);
    const QString first = first_listed_set(server);
    // With the default name, a catalog that lists "tlm_demo" first or lists nothing goes on to the
    // repair; any other first name leaves the server's sets alone.
    if (!first.isEmpty() && first != demo_db_name()) return std::nullopt;
    return ensure_demo(server);
}

}  // namespace tl::shell
