/*
 * Holds the signed-in operator's data in global variables and fills or empties them as a whole.
 * Two tables pair each variable with its query column and drive both loading and clearing, so a
 * field added to a table is covered by both. cur_period has no column and is handled separately in
 * each function.
 */
#include "shell/sign_in_context.h"

#include "shell/class_pub.h"
#include "shell/dm.h"
#include "shell/row_copy.h"

namespace tl::shell {

QString cur_wid, cur_wcode, cur_wd, cur_uid, cur_usercode, cur_username, cur_role_jxc, cur_period;
bool cur_bit_add = false, cur_bit_edit = false, cur_bit_del = false, cur_bit_select = false, cur_bit_excel = false,
     cur_bit_print = false, cur_bit_sh = false, cur_bit_shf = false, cur_bit_sheji = false, cur_bit_colset = false;
bool cur_bit_qz = false, cur_bit_gly = false, cur_bit_pos = false;

namespace {

// Each column named in these tables must be in the result of kOperatorSql; autoid is the
// operator's key, which comes with U.*.
const TextColumn kOperatorTexts[] = {
    {&cur_wid, "wid"},           {&cur_wcode, "wcode"},       {&cur_wd, "wd"},
    {&cur_uid, "autoid"},        {&cur_usercode, "usercode"}, {&cur_username, "username"},
    {&cur_role_jxc, "role_jxc"},
};
const FlagColumn kOperatorFlags[] = {
    {&cur_bit_add, "bit_add"},       {&cur_bit_edit, "bit_edit"},   {&cur_bit_del, "bit_del"},
    {&cur_bit_select, "bit_select"}, {&cur_bit_excel, "bit_excel"}, {&cur_bit_print, "bit_print"},
    {&cur_bit_sh, "bit_sh"},         {&cur_bit_shf, "bit_shf"},     {&cur_bit_sheji, "bit_sheji"},
    {&cur_bit_colset, "bit_colset"}, {&cur_bit_qz, "bit_qz"},       {&cur_bit_gly, "bit_gly"},
    {&cur_bit_pos, "bit_pos"},
};

// The joins are inner: an operator whose outlet or role row is missing gives no row at all, and
// copy_first_row then empties every text and sets every flag to false.
const char* kOperatorSql =
    "select U.*,W.name wd,W.code wcode,R.role_jxc,R.bit_add,R.bit_edit,R.bit_select,R.bit_excel,"
    "R.bit_print,R.bit_qz,R.bit_sh,R.bit_gly,R.bit_shf,R.bit_sheji,R.bit_colset,R.bit_del,R.bit_pos "
    "from csys_user U,csys_wd W,csys_role R "
    "where U.roleid=R.autoid and U.wid=W.autoid and U.usercode=? order by U.autoid";

}  // namespace

void load_sign_in_context(const QString& usercode) {
    Dataset* q = DM->adoq_pub;
    q->open(kOperatorSql, {usercode});
    copy_first_row(*q, kOperatorTexts, kOperatorFlags);
    // Set whether or not an operator was found; year 2024 and month 3 give "2024年3月".
    cur_period = current_period_year() + "年" + current_period_month() + "月";
}

void clear_sign_in_context() {
    for (const TextColumn& f : kOperatorTexts) f.target->clear();
    for (const FlagColumn& f : kOperatorFlags) *f.target = false;
    cur_period.clear();
}

}  // namespace tl::shell
