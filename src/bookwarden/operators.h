#pragma once
#include "platform/db/connection.h"

#include <QVector>

namespace tl::bookwarden {

// The operator whose password guards the operator and clear-data windows. Nothing signs
// an operator in to this program, so it stays empty and the administrator signed in to
// the server stands for it.
extern QString cur_operator_name;

// One function that an operator may be granted.
struct Function {
    QString code;  // its first character groups the functions into modules
    QString module;
    QString category;
    QString name;
};

// The operators of one account set and their granted functions. Passwords are kept
// only as hashes.
class Operators {
public:
    explicit Operators(tl::db::Connection& set) : set_(set) {}
    QStringList names();
    bool exists(const QString& name);
    void add(const QString& name, const QString& password);
    void remove(const QString& name);
    void setPassword(const QString& name, const QString& password);
    // The granted codes, each followed by ",".
    QString functionCodes(const QString& name);
    void setFunctionCodes(const QString& name, const QString& codes);
    // Every function, by code.
    QVector<Function> functions();
    // Whether `typed` is the password of `cur_operator_name`, or, while that names no
    // operator, the password the administrator signed in with.
    bool administratorPasswordOk(const QString& typed);

private:
    tl::db::Connection& set_;
};

// Whether the code list (codes each followed by ",") holds `code` itself, not merely a
// code that contains it.
bool has_function_code(const QString& codes, const QString& code);

}  // namespace tl::bookwarden
