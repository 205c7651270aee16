/*
 * Creates the queries of the commission settings and report; a row edited in adoq_gz_set goes to
 * write_commission, which passes its autoid, the operator's uid and the commission values to
 * zl_hp_gz_save by name.
 */
#include "pos/dm_gz.h"

#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "shell/data_modules.h"
#include "shell/sign_in_context.h"

namespace tl::pos {

TDM_GZ* DM_GZ = nullptr;

namespace {

// Each entry serves as both the row's field name and the argument name.
const char* const kCommissionColumns[] = {"gz_lr_bv", "gz_sl_tc", "gz_jg_base", "gz_jg_bv", "gz_jg_g_bv", "gz_jg_d_bv"};

// A goods row as edited: its commission parameters are what is written. Rows are never
// added or removed here.
void write_commission(tl::db::Connection& c, tl::db::Dataset& rows, int row, tl::db::Dataset::RowChange change) {
    if (change != tl::db::Dataset::RowChange::Modified) return;
    tl::db::NamedArgs args{{"uid", tl::shell::cur_uid}, {"autoid", rows.value(row, "autoid")}};
    for (const char* column : kCommissionColumns)
        args.pairs.append({QString::fromLatin1(column), rows.value(row, QString::fromLatin1(column))});
    tl::db::call(c, QStringLiteral("zl_hp_gz_save"), args);
}

}  // namespace

TDM_GZ::TDM_GZ(QObject* owner) : QObject(owner) {
    setObjectName("DM_GZ");
    DM_GZ = this;
    tl::shell::module_query(this, "adoq_gz_set")->setWriter(write_commission);
    tl::shell::module_query(this, "adoq_gz_rep", false, true);
}

TDM_GZ::~TDM_GZ() {
    // A module created later has already replaced the pointer, which must then stay.
    if (DM_GZ == this) DM_GZ = nullptr;
}

}  // namespace tl::pos
