/*
 * Reads and writes the operators of one account set, with their password hashes and granted
 * function codes, through the connection the class was given. Each call runs its own statement and
 * keeps no result, so objects over the same connection work on the same rows.
 */
#include "bookwarden/operators.h"

#include "bookwarden/bookwarden_dm.h"
#include "shell/password_hash.h"

namespace tl::bookwarden {

QString cur_operator_name;

QStringList Operators::names() {
    QStringList out;
    for (const QVariantList& r : set_.select("select caozuoyuan_xm from work_caozuo_sm order by caozuoyuan_xm").rows)
        out << r[0].toString();
    return out;
}

bool Operators::exists(const QString& name) {
    return set_.scalar("select count(*) from work_caozuo_sm where caozuoyuan_xm = ?", {name}).toInt() > 0;
}

void Operators::add(const QString& name, const QString& password) {
    // The function codes are not filled here; setFunctionCodes() writes them.
    set_.exec("insert into work_caozuo_sm (caozuoyuan_xm, caozuoyuan_password) values (?, ?)",
              {name, tl::shell::hash_password(password)});
}

void Operators::remove(const QString& name) { set_.exec("delete from work_caozuo_sm where caozuoyuan_xm = ?", {name}); }

void Operators::setPassword(const QString& name, const QString& password) {
    set_.exec("update work_caozuo_sm set caozuoyuan_password = ? where caozuoyuan_xm = ?",
              {tl::shell::hash_password(password), name});
}

QString Operators::functionCodes(const QString& name) {
    return set_.scalar("select caozuoyuan_gndm from work_caozuo_sm where caozuoyuan_xm = ?", {name}).toString();
}

void Operators::setFunctionCodes(const QString& name, const QString& codes) {
    set_.exec("update work_caozuo_sm set caozuoyuan_gndm = ? where caozuoyuan_xm = ?", {codes, name});
}

QVector<Function> Operators::functions() {
    // The order by code matters: the permission tree groups neighbouring rows in one pass.
    QVector<Function> out;
    for (const QVariantList& r :
         set_.select("select gongn_dm, gongn_ms, gongn_lb, gongn_xm from work_gongneng_sm order by gongn_dm").rows)
        out.append({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()});
    return out;
}

bool Operators::administratorPasswordOk(const QString& typed) {
    const auto stored =
        set_.select("select caozuoyuan_password from work_caozuo_sm where caozuoyuan_xm = ?", {cur_operator_name});
    // Without a stored row there is no hash to check, so the typed text is compared directly with
    // the configured password.
    if (stored.rows.isEmpty()) return typed == DM->config.password;
    return tl::shell::password_matches(typed, stored.rows.front()[0].toString());
}

bool has_function_code(const QString& codes, const QString& code) {
    // Whole parts are compared: "101,1023," splits into "101" and "1023", so "102" is not found.
    // The empty part after the last comma is skipped.
    return codes.split(u',', Qt::SkipEmptyParts).contains(code);
}

}  // namespace tl::bookwarden
