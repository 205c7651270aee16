/*
 * Owns the client's two database connections and the queries it shares, and brings them up at
 * start-up. The catalog is opened first because it names the default account set, which the second
 * connection then uses unless another was chosen. Each step reads config.ini afresh. db_connected
 * follows the latest attempt, and a failed connection shows a message before its error reaches the
 * caller.
 */
#include "shell/dm.h"

#include "platform/os/process.h"
#include "platform/os/program_dir.h"
#include "platform/ui/messages.h"
#include "server/account_sets.h"
#include "shell/startup.h"

#include <QFile>

namespace tl::shell {

// Stays null until start-up assigns it.
TDM* DM = nullptr;

namespace {

void info(const QString& text) { tl::ui::show_message(text, tl::ui::kTitleTipInfo, tl::ui::Icon::Information); }

// Both connections take server, login and password from config.ini and differ only in the database
// name.
tl::db::ConnectionSettings settings_for(const Config& c, const QString& database) {
    return tl::db::ConnectionSettings::fromServerText(c.server, c.user, c.password, database,
                                                      tl::os::program_dir() + "/data");
}

}  // namespace

// Builds and names the objects without connecting; that waits for create(). Apart from
// adoq_dataset, which reads the catalog, the queries run on adoc_main.
TDM::TDM(QObject* parent) : QObject(parent) {
    setObjectName("DM");
    adoc_main = new Connection(this);
    adoc_main->setObjectName("adoc_main");
    adoc_dataset = new Connection(this);
    adoc_dataset->setObjectName("adoc_dataset");
    adoq_dataset = query("adoq_dataset", adoc_dataset);
    adoq_pub = query("adoq_pub", adoc_main);
    ADOQ_pub1 = query("ADOQ_pub1", adoc_main);
    ADOQ_pub3 = query("ADOQ_pub3", adoc_main);
    adoq_pub4 = query("adoq_pub4", adoc_main);
    adoq_zl_hp_tishi = query("adoq_zl_hp_tishi", adoc_main);
    adoq_sl_tishi = query("adoq_sl_tishi", adoc_main);
    adoq_dj_tishi = query("adoq_dj_tishi", adoc_main);
    adoq_zl_ph_tishi = query("adoq_zl_ph_tishi", adoc_main);
    adoq_dh_tishi = query("adoq_dh_tishi", adoc_main);
    adoq_zl_kind_tishi = query("adoq_zl_kind_tishi", adoc_main);
    // Pickers only offer rows to choose from, so they refuse edits.
    for (Dataset* picker : {adoq_zl_hp_tishi, adoq_sl_tishi, adoq_dj_tishi, adoq_zl_ph_tishi, adoq_dh_tishi,
                            adoq_zl_kind_tishi})
        picker->setReadOnly(true);
    adoq_sys_set = query("adoq_sys_set", adoc_main);
    adoq_csys_wd = query("adoq_csys_wd", adoc_main);
    adoq_csys_wd_edit = query("adoq_csys_wd_edit", adoc_main);
    adoq_wd_info = query("adoq_wd_info", adoc_main);
    adoq_csys_user = query("adoq_csys_user", adoc_main);
    adoq_csys_log = query("adoq_csys_log", adoc_main);
    adoq_csys_role = query("adoq_csys_role", adoc_main);
    adoq_csys_qijian = query("adoq_csys_qijian", adoc_main);
    adoq_rep_set = query("adoq_rep_set", adoc_main);
    adoq_sys_print_frf = query("adoq_sys_print_frf", adoc_main);
    adoq_csys_menu = query("adoq_csys_menu", adoc_main);
    // Edits to the menu datasets stay on the client until they are saved as a batch.
    adoq_csys_menu->setBatchOptimistic(true);
    adoq_menu = query("adoq_menu", adoc_main);
    adoq_menu->setBatchOptimistic(true);
}

// Passing this as parent ties the query's lifetime to the module.
Dataset* TDM::query(const char* name, Connection* on) {
    auto* ds = new Dataset(on, this);
    ds->setObjectName(name);
    return ds;
}

// Without config.ini it returns with both connections still closed. Otherwise the order matters:
// open_account_set() may need the default_db_name that open_config_catalog() reads.
void TDM::create() {
    if (!QFile::exists(config_path())) {
        db_connected = false;
        tl::os::start_program("Keelstone.exe");
        return;
    }
    open_config_catalog();
    open_account_set();
}

void TDM::open_config_catalog() {
    const Config c = read_config();
    if (c.server.isEmpty()) {
        info("请创建帐套数据。");
        request_terminate();
        return;
    }
    // Closed first, so the method can also be called while a connection is open.
    adoc_dataset->close();
    try {
        adoc_dataset->open(settings_for(c, tl::server::catalog_db_name()));
    } catch (const tl::db::DbError& e) {
        db_connected = false;
        // Only a server that answered and refused this configuration (the login, the catalog
        // missing) sets it aside. A server that could not be reached, timed out or is busy may
        // be back on the next start: an outage must not send it to the configuration program,
        // which would put an empty demo set in place of the server's data.
        if (e.kind() == tl::db::DbErrorKind::ConnectionRefused) set_config_aside(e.text());
        // By now the configuration has already been set aside if it was refused, so that does not
        // wait for the operator to close the message.
        info("连接配置数据库失败!");
        throw;
    }
    // Runs before work_db_sys is read and outside the try block: an error here reaches the caller
    // without the connection message and leaves config.ini in place.
    tl::server::apply_catalog_schema(*adoc_dataset);
    db_connected = true;
    adoq_dataset->open("select * from work_db_sys order by id");
    // The set with the lowest id is the default. The name is trimmed, so one made of blanks counts
    // as none; that brings a message, not an error.
    default_db_name = adoq_dataset->isEmpty() ? QString() : adoq_dataset->field("db_name").asString().trimmed();
    if (default_db_name.isEmpty()) info("连接帐套数据库失败!请先设置默认的帐套");
}

// A set chosen by the user wins over the catalog's default.
void TDM::open_account_set() { open_account_set(chosen_db_name.isEmpty() ? default_db_name : chosen_db_name); }

void TDM::open_account_set(const QString& database) {
    const Config c = read_config();
    if (c.server.isEmpty()) {
        info("请创建帐套数据。");
        request_terminate();
        return;
    }
    adoc_main->close();
    try {
        // Opening and the schema update share one try block, so a set whose update fails is
        // treated like one that could not be opened.
        adoc_main->open(settings_for(c, database));
        // Without a name the server gives the login's own database, which is no account set.
        if (!database.isEmpty()) tl::server::apply_account_set_schema(*adoc_main);
    } catch (const tl::db::DbError& e) {
        // Does not return, so db_connected becomes true below only after success.
        fail_account_set(e);
    }
    db_connected = true;
}

void TDM::fail_account_set(const tl::db::DbError& why) {
    db_connected = false;
    // After a failed schema update the connection is still open; closing it before the message
    // keeps queries off a half-updated set.
    adoc_main->close();
    info("连接帐套数据库失败!");
    throw why;
}

}  // namespace tl::shell
