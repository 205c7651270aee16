/*
 * Derives a kind's names from its key: jxc_kc_pd gives Tfrm_jxc_kc_pd_cc, jxc_kc_pd_mx and
 * adoq_jxc_kc_pd_cc; quantity field and owner keep their defaults.
 */
#include "sizecolour/size_colour_kind.h"

namespace tl::sizecolour {

SizeColourKind document_member(const QString& key, const QString& module, bool stockCheck, const QString& caption) {
    SizeColourKind k;
    k.windowClass = "Tfrm_" + key + "_cc";
    k.caption = caption;
    k.key = key;
    k.linesTable = key + "_mx";
    k.module = module;
    k.matrixQuery = "adoq_" + key + "_cc";
    k.stockCheck = stockCheck;
    return k;
}

}  // namespace tl::sizecolour
