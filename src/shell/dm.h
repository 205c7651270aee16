#pragma once
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "shell/config_file.h"

#include <QObject>

namespace tl::shell {

using tl::db::Connection;
using tl::db::Dataset;

// The central data module: the account-set connection every query runs on, the
// catalog connection, and the scratch and picker queries the whole client shares.
// Its creation reads config.ini and connects (see create()).
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* parent = nullptr);

    // The creation event: starts the configuration program when config.ini is missing,
    // else opens the catalog and the default account set. Raises the driver's error
    // when a connection fails (after its message).
    void create();
    // Connects adoc_dataset to the catalog and reads default_db_name. When the server
    // refuses the configuration, config.ini is set aside (failed_config_path()); when it
    // cannot be reached, config.ini stays for the next start.
    void open_config_catalog();
    // Connects adoc_main to chosen_db_name, or to default_db_name when none was chosen.
    void open_account_set();
    // Connects adoc_main to this database, even an empty name (the sign-in's reconnection).
    // A set made by an earlier build gets the schema scripts it lacks first.
    void open_account_set(const QString& database);
    // What a failed connection of adoc_main does: closes it, says so and raises `why`.
    [[noreturn]] void fail_account_set(const tl::db::DbError& why);

    Connection* adoc_main;
    Connection* adoc_dataset;

    Dataset* adoq_dataset;  // catalog reads
    // Scratch queries; which shared routine uses which is fixed (class_pub.h).
    Dataset* adoq_pub;
    Dataset* ADOQ_pub1;
    Dataset* ADOQ_pub3;
    Dataset* adoq_pub4;
    // Pop-up pickers of document line grids; the windows set their SQL.
    Dataset* adoq_zl_hp_tishi;
    Dataset* adoq_sl_tishi;
    Dataset* adoq_dj_tishi;
    Dataset* adoq_zl_ph_tishi;
    Dataset* adoq_dh_tishi;
    Dataset* adoq_zl_kind_tishi;
    // Datasets of the administration windows, the report-definition editor and the
    // print-template chooser.
    Dataset* adoq_sys_set;
    Dataset* adoq_csys_wd;
    Dataset* adoq_csys_wd_edit;
    Dataset* adoq_wd_info;
    Dataset* adoq_csys_user;
    Dataset* adoq_csys_log;
    Dataset* adoq_csys_role;
    Dataset* adoq_csys_qijian;
    Dataset* adoq_rep_set;
    Dataset* adoq_sys_print_frf;
    Dataset* adoq_csys_menu;  // batch-optimistic
    Dataset* adoq_menu;       // batch-optimistic

    bool db_connected = false;
    QString default_db_name;
    QString chosen_db_name;

private:
    Dataset* query(const char* name, Connection* on);
};

// The one instance, created at start-up.
extern TDM* DM;

}  // namespace tl::shell
