#pragma once
// Who is signed in: the operator, the outlet and the role's menu list and rights.
// Filled by a successful sign-in and read by every window.
#include <QString>

namespace tl::shell {

extern QString cur_wid;       // outlet id of the operator
extern QString cur_wcode;     // hierarchical outlet code
extern QString cur_wd;        // outlet name
extern QString cur_uid;       // csys_user.autoid
extern QString cur_usercode;
extern QString cur_username;
extern QString cur_role_jxc;  // the role's menu codes, each after a ";"
extern QString cur_period;    // accounting period, e.g. "2024年3月"

extern bool cur_bit_add, cur_bit_edit, cur_bit_del, cur_bit_select, cur_bit_excel, cur_bit_print, cur_bit_sh,
    cur_bit_shf, cur_bit_sheji, cur_bit_colset;
extern bool cur_bit_qz, cur_bit_gly, cur_bit_pos;

// Fills the context from the operator with that code (the first one, should there be
// several), with the outlet and role, and the current accounting period.
void load_sign_in_context(const QString& usercode);

// Empties the whole context (as before any sign-in).
void clear_sign_in_context();

}  // namespace tl::shell
