#pragma once
#include "bookwarden/account_set_catalog.h"
#include "shell/config_file.h"

#include <QObject>
#include <memory>

namespace tl::bookwarden {

// The administration program's session: the settings of config.ini, the server they
// name and its catalog of account sets.
class TDM : public QObject {
    Q_OBJECT
public:
    // Makes sure config.ini exists (first-run dialog), connects to the server and signs
    // the administrator in. False when the program is to end: the first-run dialog or
    // the sign-in was left, or the server failed. Settings the server refused are then
    // removed, so that the next start asks for the server again; a server that could not
    // be reached leaves them in place.
    bool create();

    tl::shell::Config config;
    std::unique_ptr<AccountSetCatalog> catalog;
};

extern TDM* DM;

}  // namespace tl::bookwarden
