#pragma once
// The checks a goods document window runs before it starts a new document or approves
// one: its serial numbers (S/N) and size-colour quantities against its lines. Each
// returns the problems as one text for the window to show; empty when there are none.
//
// The tables are those of one document kind (`jxc_xs_ck_zhu`, `jxc_xs_ck_mx`,
// `jxc_xs_ck_xlh`, `jxc_xs_ck_cc`), named by the program: a name that is not a plain
// identifier raises DbError. Problem entries read "【" + number + "->" + goods code + "】".
//
// Each check reads the lines it looks at, with what their own S/N rows, cells or stock
// add up to, in one statement walked on ADOQ_pub1 (a second through query_value on
// adoq_pub4), so the caller must not be walking either of them.
#include <QString>

namespace tl::shell {

// The three most recent S/N lines of the outlet's documents dated from three days ago
// up to 23:59:00 today: serial numbers given twice on a line, and lines whose serial
// numbers do not add up to their quantity.
QString check_recent_serials(const QString& wid, const QString& header, const QString& lines,
                             const QString& serials);
// The same for every S/N line of one document; a document with S/N goods but not one
// serial number entered says so. With `signedLines` (a count, whose line quantity is a
// difference) a line without a difference needs no serial number.
QString check_doc_serials(const QString& dh, const QString& header, const QString& lines, const QString& serials,
                          bool signedLines = false);
// Serial numbers of an issuing document that are not in stock for the line's goods,
// warehouse and attribute, one entry per missing serial number. `stock` is the S/N ledger
// (`xlh`, `hid`, `ckid`, `hkid`, `sl`): a number is in stock when its rows there add up to
// more than 0.
QString check_serials_in_stock(const QString& dh, const QString& header, const QString& lines,
                               const QString& serials, const QString& stock = QStringLiteral("jxc_kucun_xlh"));
// Size-colour lines whose cells do not add up to the line's quantity, or add up to 0,
// or whose quantity is 0 (one entry for each). With `signedLines` (a count) only cells
// that do not add up to the line's difference are listed: a line without one needs none.
// The header table is not read.
QString check_size_colour_qty(const QString& dh, const QString& header, const QString& lines, const QString& sizeColour,
                              bool signedLines = false);

}  // namespace tl::shell
