#pragma once
// The lines that keep a size-colour matrix: each one's lines table, its cell table <key>_cc
// and its header (where the approved flag is), and whether it takes goods out of a
// warehouse, so that its matrix is checked against the stock. Every goods-document kind
// that keeps cells (DocumentKind::keepsCells) is one, registered with its kind; the opening
// stock is the one that is no document kind.
#include <QString>

namespace tl::server::sizecolour {

struct CellKind {
    QString key;     // "jxc_xs_ck": procedures <key>_cc_lr, <key>_cc_save (and <key>_cc_kc)
    QString lines;   // "jxc_xs_ck_mx"; the opening stock keeps its lines in jxc_kucun_csh
    QString header;  // "jxc_xs_ck_zhu"; empty where the lines carry no approval
    bool issuing = false;

    QString cells() const { return key + QStringLiteral("_cc"); }
};

// The opening stock: each row is its own line, numbered, never approved.
const CellKind& opening_stock_cells();

}  // namespace tl::server::sizecolour
