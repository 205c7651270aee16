#pragma once
#include <QString>

// The password for --server: asked on the terminal without echo when standard input is
// one, else the first line of standard input (echo 'pw' | Keelstone --server ...).
QString read_password(const QString& user);
