#pragma once
// The account set's settings (the row of sys_set) and the default purchase and sales
// attributes and warehouses, read once when the main window first shows.
#include <QString>

namespace tl::shell {

// Document dates and approval times come from the server's clock; date pickers are locked.
extern bool sys_bit_server_dt;
// Vouchers are made automatically (read by the supplier and customer editors).
extern bool sys_bit_autopz;
// A sales delivery or exchange sale with a line below its minimum price cannot be approved.
extern bool sys_bit_ls_jia;
// A sales delivery or exchange sale beyond the customer's credit cannot be approved.
extern bool sys_bit_k_je;
// Every approval first saves the document.
extern bool sys_bit_1;
// List and report grids paint alternate rows in colour.
extern bool sys_bit_2;
// Document windows show their column-layout and line-formula buttons.
extern bool sys_bit_3;
// Log rows older than 60 days are purged when the main window first shows.
extern bool sys_bit_4;
// Goods have several units of measure (the goods editor shows them).
extern bool sys_bit_ddw;
// Goods have auxiliary attributes (the goods editor shows them).
extern bool sys_bit_hk;
// Size-colour goods are used (size-colour pages and print items show).
extern bool sys_bit_fz;
// Serial numbers are used: document windows show the S/N button.
extern bool sys_bit_sn;
// Goods are kept in batches (the goods editor shows batch numbers).
extern bool sys_bit_pc;
// The program's name, the first part of the main window's title.
extern QString sys_program;
// The version text, in the main window's title and the navigation and About headers.
extern QString sys_banben;
// The trade edition, in the main window's title and the navigation and About headers.
extern QString sys_hangye;
// The navigation panel's picture file, relative to the program's folder.
extern QString sys_url1;
// The About box's picture file, relative to the program's folder.
extern QString sys_url2;

// New document lines start with these (purchase, stock and production documents take
// the purchase defaults, sales documents the sales defaults); empty when none is set.
// Key of the default purchase attribute (zl_hk.autoid).
extern QString def_cg_hkid;
// Name of the default purchase attribute.
extern QString def_cg_hk_name;
// Key of the default sales attribute (zl_hk.autoid).
extern QString def_xs_hkid;
// Name of the default sales attribute.
extern QString def_xs_hk_name;
// Key of the default purchase warehouse (zl_ck.autoid).
extern QString def_cg_ckid;
// Name of the default purchase warehouse.
extern QString def_cg_ck_name;
// Key of the default sales warehouse (zl_ck.autoid).
extern QString def_xs_ckid;
// Name of the default sales warehouse.
extern QString def_xs_ck_name;

// From the first row of sys_set (every field empty or false when there is none).
void load_settings_context();
// Each default from the first enabled row flagged for purchasing or sales.
void load_default_attributes_and_warehouses();

}  // namespace tl::shell
