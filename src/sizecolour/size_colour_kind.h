#pragma once
// What makes one size-colour entry dialog: its window class and caption, the kind's key
// (lines <key>_mx, cells <key>_cc, procedures <key>_cc_lr, <key>_cc_save and, for a kind
// that takes goods out of a warehouse, <key>_cc_kc), where its matrix dataset lives, the
// line's quantity field and whether the cells are checked against the stock. One dialog
// (size_colour_dialog.h) serves every member.
#include <QString>

namespace tl::sizecolour {

// Whose line the matrix belongs to: a goods document window, or the opening-stock entry.
enum class Owner { Document, OpeningStock };

struct SizeColourKind {
    QString windowClass;  // "Tfrm_jxc_xs_ck_cc"; the dialog's objectName drops the "T"
    QString caption = QStringLiteral("颜色尺码");
    QString key;                                        // "jxc_xs_ck"
    QString linesTable;                                 // "jxc_xs_ck_mx"; the opening stock's is jxc_kucun_csh
    QString module;                                     // "DM_JXC_XS": the data module holding the matrix dataset
    QString matrixQuery;                                // "adoq_jxc_xs_ck_cc"
    QString quantityField = QStringLiteral("jy_h_sl");  // the count writes h_sl
    bool stockCheck = false;
    Owner owner = Owner::Document;
};

// A document kind's member: the tables and procedures follow the key, the matrix
// dataset is adoq_<key>_cc of `module`.
SizeColourKind document_member(const QString& key, const QString& module, bool stockCheck,
                               const QString& caption = QStringLiteral("颜色尺码"));

}  // namespace tl::sizecolour
