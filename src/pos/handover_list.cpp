/*
 * Describes the hand-over list to the document-list engine as data: columns, joins, filters, sums
 * and the dataset that receives the rows. The aliases tie these parts together, since columns and
 * filters may only name tables that the header or line joins bring in.
 */
#include "pos/handover_list.h"

#include "doclist/document_lists.h"
#include "shell/data_modules.h"

namespace tl::pos {

namespace {

using tl::doclist::DocumentListKind;

// A hand-over is one row whatever its lines; its account and method filters search them.
const DocumentListKind& handover_list() {
    // Built once, on the first call; later calls return the same object, so the reference stays
    // valid until the program ends.
    static const DocumentListKind kind = [] {
        DocumentListKind k;
        k.key = QStringLiteral("pos_jk");
        k.listClass = QStringLiteral("Tfrm_pos_jk_select");
        k.documentWindow = QStringLiteral("Tfrm_pos_jk_zhu");
        // A function and not a reference, so the dataset is looked up when called and DM_POS need
        // not exist at registration.
        k.dataset = [] {
            return &tl::shell::module_dataset(QStringLiteral("DM_POS"), QStringLiteral("adoq_pos_jk_select"));
        };
        k.columns = {"ZH.dh", "ZH.rq",      "JW.name jwd",        "ZH.zhaiyao",
                     "ZH.je", "U.username", "SH.username shname", "ZH.shrq"};
        k.headerJoins = tl::doclist::header_joins({});
        k.headerJoins << tl::doclist::ListJoin{"JW", "csys_wd", "JW.autoid=ZH.jwid", true};
        // Z and F hang on the line alias M, and the account and method filters below search their
        // names.
        k.lineJoins = {{"Z", "zl_zhanghu", "Z.autoid=M.zhid", true}, {"F", "zl_fangshi", "F.autoid=M.fsid", true}};
        k.filters = {tl::doclist::number_filter(),
                     tl::doclist::picked_filter("combox_zhid", QStringLiteral("账户名称："), "Z.name",
                                                QStringLiteral("select  name from zl_zhanghu where bit_en=1")),
                     tl::doclist::picked_filter("combox_fsid", QStringLiteral("结算方式："), "F.name",
                                                QStringLiteral("select  name from zl_fangshi where bit_en=1")),
                     {QStringLiteral("edit_zhaiyao"),
                      QStringLiteral("备注摘要："),
                      QStringLiteral("备注、摘要  在此录入"),
                      {"ZH.zhaiyao"}},
                     tl::doclist::picked_filter("combox_jwid", QStringLiteral("交款网点："), "JW.name",
                                                QStringLiteral("select  name from csys_wd where bit_en=1"))};
        // Counted from 0 in k.columns, so 4 is ZH.je; inserting a column before it means changing
        // this.
        k.sums = {4};
        k.templateFile = QStringLiteral("pos单据查询.frf");
        k.layoutDialog = QStringLiteral("Tfrm_pos_jk_select_set");
        return k;
    }();
    return kind;
}

}  // namespace

void register_handover_list() { tl::doclist::register_document_list(handover_list()); }

}  // namespace tl::pos
