#pragma once
// The S/N rows of document lines (<kind>_xlh): the procedure that prepares a line's rows
// for the S/N dialog, one implementation for every kind that keeps S/N numbers, and the
// opening stock's validation, which also books the row's S/N numbers into stock.
#include "platform/db/procedures.h"

namespace tl::server::serials {

// <kind>_xlh_save(dh, mxid, xlh, h_sl) of a document kind that keeps S/N rows; every
// such kind gets it when it is registered (DocumentKind::keepsSerials). With `signedRows`
// a line's rows carry its direction in sl: 1 where its quantity is above 0, -1 below.
void register_line_serials(tl::db::ProcRegistry& r, const QString& kindKey, bool signedRows);

// jxc_kucun_csh_xlh_save and jxc_kucun_csh_xlh_en(dh, mxid, jiaoyan output).
void register_opening_serials(tl::db::ProcRegistry& r);

}  // namespace tl::server::serials
