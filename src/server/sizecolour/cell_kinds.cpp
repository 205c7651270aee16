#include "server/sizecolour/cell_kinds.h"

namespace tl::server::sizecolour {

namespace {

CellKind document(const QString& key, bool issuing) {
    return {key, key + QStringLiteral("_mx"), key + QStringLiteral("_zhu"), issuing};
}

}  // namespace

const QVector<CellKind>& cell_kinds() {
    static const QVector<CellKind> kinds{
        document("jxc_cg_yd", false),
        document("jxc_cg_rk", false),
        document("jxc_cg_th", true),
        document("jxc_xs_yd", false),
        document("jxc_xs_ck", true),
        document("jxc_xs_th", false),
        document("jxc_kc_db", true),
        document("jxc_kc_pd", false),
        document("jxc_qtru", false),
        document("jxc_qtchu", true),
        document("jxc_ling", true),
        document("jxc_ltui", false),
        document("jxc_scrk", false),
        document("h_huan", true),
        // the opening stock: each row is its own line, numbered, never approved
        {"jxc_kucun_csh", "jxc_kucun_csh", {}, false},
    };
    return kinds;
}

}  // namespace tl::server::sizecolour
