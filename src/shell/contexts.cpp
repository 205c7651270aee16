/*
 * Fills the program-wide settings and document defaults from the account set. Two tables pair
 * globals with columns of sys_set, and a third pairs each default's key and name with the query
 * that finds it. Both loaders run on the shared DM->adoq_pub, so DM must exist and its account-set
 * connection must be open before either is called. Other code then reads the globals directly.
 */
#include "shell/contexts.h"

#include "shell/dm.h"
#include "shell/row_copy.h"

namespace tl::shell {

bool sys_bit_server_dt = false, sys_bit_autopz = false, sys_bit_ls_jia = false, sys_bit_k_je = false, sys_bit_1 = false,
     sys_bit_2 = false, sys_bit_3 = false, sys_bit_4 = false, sys_bit_ddw = false, sys_bit_hk = false,
     sys_bit_fz = false, sys_bit_sn = false, sys_bit_pc = false;
QString sys_program, sys_banben, sys_hangye, sys_url1, sys_url2;

QString def_cg_hkid, def_cg_hk_name, def_xs_hkid, def_xs_hk_name;
QString def_cg_ckid, def_cg_ck_name, def_xs_ckid, def_xs_ck_name;

namespace {

// Binds each flag to its column in sys_set; a new flag needs a row here, or
// load_settings_context() leaves it at its initial value.
const FlagColumn kSystemFlags[] = {
    {&sys_bit_server_dt, "bit_server_dt"},
    {&sys_bit_autopz, "bit_autopz"},
    {&sys_bit_ls_jia, "bit_ls_jia"},
    {&sys_bit_k_je, "bit_k_je"},
    {&sys_bit_1, "bit_1"},
    {&sys_bit_2, "bit_2"},
    {&sys_bit_3, "bit_3"},
    {&sys_bit_4, "bit_4"},
    {&sys_bit_ddw, "bit_ddw"},
    {&sys_bit_hk, "bit_hk"},
    {&sys_bit_fz, "bit_fz"},
    {&sys_bit_sn, "bit_sn"},
    {&sys_bit_pc, "bit_pc"},
};
const TextColumn kSystemTexts[] = {
    {&sys_program, "program"}, {&sys_banben, "banben"}, {&sys_hangye, "hangye"},
    {&sys_url1, "url1"},       {&sys_url2, "url2"},
};

// One default: where its key and name go, and a query that must return the columns autoid and
// name.
struct Default {
    QString* id;
    QString* name;
    const char* sql;
};

// A deterministic "first row": the lowest autoid.
const Default kDefaults[] = {
    {&def_cg_hkid, &def_cg_hk_name, "select autoid,name from zl_hk where bit_en=1 and bit_cg=1 order by autoid"},
    {&def_xs_hkid, &def_xs_hk_name, "select autoid,name from zl_hk where bit_en=1 and bit_xs=1 order by autoid"},
    {&def_cg_ckid, &def_cg_ck_name, "select autoid,name from zl_ck where bit_en=1 and bit_cg=1 order by autoid"},
    {&def_xs_ckid, &def_xs_ck_name, "select autoid,name from zl_ck where bit_en=1 and bit_xs=1 order by autoid"},
};

// Returns the shared scratch query itself, not a copy: the next open on adoq_pub replaces the
// rows, so callers take their values first.
Dataset& opened_pub(const char* sql) {
    DM->adoq_pub->open(sql);
    return *DM->adoq_pub;
}

}  // namespace

void load_settings_context() {
    Dataset& q = opened_pub("select * from sys_set order by autoid");
    copy_first_row(q, kSystemTexts, kSystemFlags);
}

// An empty result clears both strings, so a reload does not keep a default that has since been
// disabled. With enabled purchase warehouses 3 and 7, def_cg_ckid becomes "3".
void load_default_attributes_and_warehouses() {
    for (const Default& d : kDefaults) {
        Dataset& q = opened_pub(d.sql);
        *d.id = q.isEmpty() ? QString() : q.field("autoid").asString();
        *d.name = q.isEmpty() ? QString() : q.field("name").asString();
    }
}

}  // namespace tl::shell
