#pragma once
// Who is signed in: the operator, the outlet and the role's menu list and rights.
// Filled by a successful sign-in and read by every window.
#include <QString>

namespace tl::shell {

// Key of the operator's outlet (csys_wd.autoid).
extern QString cur_wid;
// Hierarchical code of the operator's outlet.
extern QString cur_wcode;
// Name of the operator's outlet.
extern QString cur_wd;
// Key of the operator (csys_user.autoid); "0" once the main window has shown without one.
extern QString cur_uid;
// The operator's code.
extern QString cur_usercode;
// The operator's name.
extern QString cur_username;
// The role's menu list: ";" before each main-menu item name it grants ("" grants none).
extern QString cur_role_jxc;
// Accounting period, e.g. "2024年3月".
extern QString cur_period;

// The role's rights (csys_role.bit_*), each to use what its line names.

// The add buttons and menu items of list and document windows.
extern bool cur_bit_add;
// Save and delete of documents, changes in master-data windows.
extern bool cur_bit_edit;
// Delete actions of the windows that test it.
extern bool cur_bit_del;
// Query buttons; report windows need it to run their query.
extern bool cur_bit_select;
// Export to Excel.
extern bool cur_bit_excel;
// Print buttons and print menu items.
extern bool cur_bit_print;
// Approve buttons.
extern bool cur_bit_sh;
// Reverse-approval buttons are shown only with it.
extern bool cur_bit_shf;
// Report-template design.
extern bool cur_bit_sheji;
// Column-layout buttons.
extern bool cur_bit_colset;
// Kept from the role; no window applies it.
extern bool cur_bit_qz;
// Kept from the role; no window applies it.
extern bool cur_bit_gly;
// A POS operator; kept from the role, no window of this client applies it.
extern bool cur_bit_pos;

// Fills the context from the operator with that code (the first one, should there be
// several), with the outlet and role, and the current accounting period.
void load_sign_in_context(const QString& usercode);

// Empties the whole context (as before any sign-in).
void clear_sign_in_context();

}  // namespace tl::shell
