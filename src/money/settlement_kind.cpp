/*
 * Builds the configurations of the payable and the receivable settlement, and the query that finds
 * documents to settle. A helper sets what the two have in common and each function adds its own
 * tables, labels and source view. Each configuration is built once, on the first call, and then
 * shared.
 */
#include "money/settlement_kind.h"

namespace tl::money {

namespace {

// What both kinds share: the settlement's flag at approval and the period guard.
SettlementKind settlement(const char* key, const char* prefix, const char* caption, const char* module) {
    SettlementKind k;
    k.key = QString::fromLatin1(key);
    k.prefix = QString::fromLatin1(prefix);
    // The caption is Chinese and needs UTF-8; the other arguments are plain ASCII.
    k.caption = QString::fromUtf8(caption);
    k.module = QString::fromLatin1(module);
    k.printQuery = QStringLiteral("adoq_") + k.header();
    k.approvalFlag = true;
    k.reverseWithinPeriod = true;
    k.linesMenu = {"Action_rowadd", "Action_rowdel", "Action_save", "Action_lk_yw_dh", "Action_lk_kc", "Action_print",
                   "N4"};
    return k;
}

}  // namespace

// The placeholders keep their order, partner then pattern, whichever way hideSettled is set, so
// callers bind the same two values. "<>0" also keeps documents with a negative outstanding amount.
QString candidate_sql(const SettlementKind& kind, bool hideSettled) {
    return "select dh yw_dh, K_name k_name, rq, fp_no, ys_je, ss_je, ws_je from " + kind.sourceView +
           " where bit_en=1 and kid=? and dh like ?" + (hideSettled ? QStringLiteral(" and ws_je<>0") : QString()) +
           " order by dh";
}

const SettlementKind& payable_settlement() {
    static const SettlementKind kind = [] {
        SettlementKind k = settlement("jxc_cg_yy", "YY", "应付冲款单", "DM_JXC_CG");
        k.templateFile = QStringLiteral("A采购应付.frf");
        k.partnerTable = QStringLiteral("zl_qy_gys");
        k.partnerLabel = QStringLiteral("供应商");
        k.typeLabel = QStringLiteral("付款类型");
        k.typeItems = {QStringLiteral("应付冲款"), QStringLiteral("预付冲应付")};
        // The same order as ys_je, ss_je and ws_je in candidate_sql.
        k.amountTitles = {QStringLiteral("应付"), QStringLiteral("已付"), QStringLiteral("未付")};
        k.paidTitle = QStringLiteral("付款金额");
        k.sourceView = QStringLiteral("vjxc_cg_rkth_zhu");
        k.sourceLink = QStringLiteral("查看采购单据");
        k.sourceMenuItem = QStringLiteral("m_910607");
        return k;
    }();
    return kind;
}

const SettlementKind& receivable_settlement() {
    static const SettlementKind kind = [] {
        SettlementKind k = settlement("jxc_xs_ss", "SS", "应收冲款单", "DM_JXC_XS");
        k.templateFile = QStringLiteral("A销售应收.frf");
        k.partnerTable = QStringLiteral("zl_qy_kehu");
        k.partnerLabel = QStringLiteral("客户");
        k.typeLabel = QStringLiteral("收款类型");
        k.typeItems = {QStringLiteral("应收冲款"), QStringLiteral("预收冲应收")};
        k.amountTitles = {QStringLiteral("应收"), QStringLiteral("已收"), QStringLiteral("未收")};
        k.paidTitle = QStringLiteral("收款金额");
        k.sourceView = QStringLiteral("vjxc_xs_ckth_zhu");
        k.sourceLink = QStringLiteral("选择销售单据");
        k.sourceMenuItem = QStringLiteral("m_910608");
        // Only this kind sets a value; the payable one leaves the field empty.
        k.newLineSource = QStringLiteral("0");
        return k;
    }();
    return kind;
}

}  // namespace tl::money
