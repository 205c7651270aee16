#pragma once
// The account set's settings (the row of sys_set) and the default purchase and sales
// attributes and warehouses, read once when the main window first shows.
#include <QString>

namespace tl::shell {

extern bool sys_bit_server_dt, sys_bit_autopz, sys_bit_ls_jia, sys_bit_k_je, sys_bit_1, sys_bit_2, sys_bit_3,
    sys_bit_4, sys_bit_ddw, sys_bit_hk, sys_bit_fz, sys_bit_sn, sys_bit_pc;
extern QString sys_program, sys_banben, sys_hangye, sys_url1, sys_url2;

// New document lines start with these (purchase, stock and production documents take
// the purchase defaults, sales documents the sales defaults); empty when none is set.
extern QString def_cg_hkid, def_cg_hk_name, def_xs_hkid, def_xs_hk_name;
extern QString def_cg_ckid, def_cg_ck_name, def_xs_ckid, def_xs_ck_name;

// From the first row of sys_set (every field empty or false when there is none).
void load_settings_context();
// Each default from the first enabled row flagged for purchasing or sales.
void load_default_attributes_and_warehouses();

}  // namespace tl::shell
