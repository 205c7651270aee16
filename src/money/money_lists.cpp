/*
 * Describes the query lists of the money documents as DocumentListKind records and hands them to
 * the document-list engine. One builder derives a settlement list from its SettlementKind; the
 * other assembles a plain list from columns, joins and filters, with a thin layer above it for
 * documents that show one account and one method. Each accessor builds its record once in a
 * function-local static and returns a reference, so a record outlives its registration. The SQL
 * pieces hang together by alias: ZH is the document header, and a column or filter may name
 * another alias only if a join supplies it.
 */
#include "money/money_lists.h"

#include "doclist/document_lists.h"
#include "money/settlement_kind.h"
#include "shell/data_modules.h"

namespace tl::money {

namespace {

using tl::doclist::DocumentListKind;
using tl::doclist::ListFilter;
using tl::doclist::ListJoin;
using tl::doclist::Match;
using tl::doclist::picked_filter;

// A settlement is one row whatever its lines; its amount is what its lines pay, its type
// and approval are named beside their flags.
DocumentListKind settlement_list(const SettlementKind& settlement) {
    DocumentListKind k;
    k.listClass = settlement.listClass();
    k.key = settlement.key;
    k.documentWindow = QStringLiteral("Tfrm_") + settlement.header();
    // Copied into locals so the lambda owns its strings; it stays in the record long after the
    // settlement parameter has gone out of scope.
    const QString module = settlement.module;
    const QString query = QStringLiteral("adoq_") + settlement.key + QStringLiteral("_select");
    // The dataset is looked up when the lambda is called, so building the record does not touch
    // the data module.
    k.dataset = [module, query] { return &tl::shell::module_dataset(module, query); };
    k.columns = {"ZH.dh",
                 "ZH.rq",
                 "K.caption K_name",
                 "ZH.zhaiyao",
                 "(select coalesce(sum(P.fk_je), 0) from " + settlement.lines() + " P where P.dh=ZH.dh) je",
                 "Z.name zhname",
                 "F.name fsname",
                 "BT.name bit_yf_name",
                 "case when ZH.bit_en=1 then '已审核' else '未审核' end bit_en_name",
                 "U.username",
                 "SH.username shname",
                 "ZH.shrq"};
    k.headerJoins = tl::doclist::header_joins(settlement.partnerTable);
    // Z, F and BT serve the three name columns above and the account and method filters below.
    // value(0) gives an empty string instead of failing when typeItems is empty.
    k.headerJoins << ListJoin{"Z", "zl_zhanghu", "Z.autoid=ZH.zhid", true}
                  << ListJoin{"F", "zl_fangshi", "F.autoid=ZH.fsid", true}
                  << ListJoin{"BT", "zl_bit", "BT.bitid=ZH.bit_yf and BT.kind='" + settlement.typeItems.value(0) + "'",
                              true};
    k.filters = {
        tl::doclist::number_filter(),
        tl::doclist::partner_filter(settlement.partnerLabel + QStringLiteral("名称："), settlement.partnerTable),
        picked_filter("combox_zhid", QStringLiteral("账户名称："), "Z.name",
                      QStringLiteral("select name as name from zl_zhanghu where bit_en=1")),
        picked_filter("combox_fsid", QStringLiteral("结算方式："), "F.name",
                      QStringLiteral("select name as name from zl_fangshi where bit_en=1")),
        {QStringLiteral("Edit_rq_ym"), QStringLiteral("终止帐月："), {}, {"ZH.rq_ym"}, Match::Equals},
        {QStringLiteral("Edit_zy_info"), QStringLiteral("备注摘要："), {}, {"ZH.zhaiyao", "M.memo"}}};
    // Counted from zero, column 4 is the je subquery (dh, rq, K_name, zhaiyao, je). A column
    // inserted before it shifts the sum to the wrong one unless this number changes too.
    k.sums = {4};
    // Works on a copy because replace() changes the string in place: "X.frf" becomes "X查询.frf",
    // and a name without ".frf" stays as it is.
    k.templateFile = QString(settlement.templateFile).replace(QStringLiteral(".frf"), QStringLiteral("查询.frf"));
    k.layoutDialog = k.listClass + QStringLiteral("_set");
    return k;
}

// A list of the money data module's documents: number, date, the columns of the kind,
// people; the amount summed; the memo filtered in `memoBox`.
DocumentListKind money_list(const char* key, const QString& templateFile, const QStringList& columns,
                            const QVector<ListJoin>& joins, const QVector<ListFilter>& filters,
                            const QString& memoBox = QStringLiteral("edit_zhaiyao")) {
    DocumentListKind k;
    k.key = QString::fromLatin1(key);
    k.listClass = "Tfrm_" + k.key + "_select";
    k.documentWindow = "Tfrm_" + k.key + "_zhu";
    const QString query = "adoq_" + k.key + "_select";
    k.dataset = [query] { return &tl::shell::module_dataset(QStringLiteral("DM_A"), query); };
    // The people columns go after the caller's, so a position found in `columns` is also valid in
    // k.columns.
    k.columns = columns + QStringList{"U.username", "SH.username shname", "ZH.shrq"};
    // U and SH are in none of the joins the callers pass, so they have to come from header_joins.
    k.headerJoins = joins + tl::doclist::header_joins({});
    k.filters = QVector<ListFilter>{tl::doclist::number_filter()} + filters +
                QVector<ListFilter>{{memoBox, QStringLiteral("摘要："), {}, {"ZH.zhaiyao"}}};
    // The amount is found by its exact text: index 4 for a bank transfer, 5 for expenses, where
    // the customer column comes first. A caller that spelled it differently would store -1 here.
    k.sums = {int(columns.indexOf(QStringLiteral("ZH.je")))};
    k.templateFile = templateFile;
    k.layoutDialog = k.listClass + QStringLiteral("_set");
    return k;
}

// Filled during static initialisation, so the list functions should not be called from another
// file's static initialiser, when these may still be empty.
const QString kAccounts = QStringLiteral("select name as name from zl_zhanghu where bit_en=1");
const QString kMethods = QStringLiteral("select name as name from zl_fangshi where bit_en=1");

// The lists of other income, expenses and other funds: account and method, and for
// expenses the customer.
DocumentListKind other_money_list(const char* key, const QString& templateFile, bool customer) {
    QStringList columns = {"ZH.dh", "ZH.rq", "ZH.fp_no", "ZH.zhaiyao", "ZH.je", "Z.name zh_name", "F.name fs_name"};
    QVector<ListJoin> joins = {{"Z", "zl_zhanghu", "Z.autoid=ZH.zhid", true},
                               {"F", "zl_fangshi", "F.autoid=ZH.fsid", false}};
    if (customer) {
        // Position 2 puts the customer right after number and date, and moves ZH.je from 4 to 5.
        // The column needs the K join added with it.
        columns.insert(2, QStringLiteral("K.caption k_name"));
        joins << ListJoin{"K", "zl_qy_kehu", "K.autoid=ZH.kid", true};
    }
    return money_list(key, templateFile, columns, joins,
                      {picked_filter("combox_zhid", QStringLiteral("账户名称："), "Z.name", kAccounts),
                       picked_filter("combox_fsid", QStringLiteral("结算方式："), "F.name", kMethods)});
}

}  // namespace

const DocumentListKind& bank_transfer_list() {
    static const DocumentListKind kind = [] {
        // Both accounts live in zl_zhanghu, so the table is joined twice: C is the account paid
        // out of, R the one paid into. Columns and filters must keep to the matching alias.
        DocumentListKind k = money_list(
            "a_bank", QStringLiteral("A银行存取款查询.frf"),
            {"ZH.dh", "ZH.rq", "ZH.fp_no", "ZH.zhaiyao", "ZH.je", "C.name zh_name_c", "R.name zh_name_r"},
            {{"C", "zl_zhanghu", "C.autoid=ZH.zhid_c", true}, {"R", "zl_zhanghu", "R.autoid=ZH.zhid_r", true}},
            {picked_filter("combox_zhid_c", QStringLiteral("转出账户："), "C.name", kAccounts),
             picked_filter("combox_zhid_r", QStringLiteral("转入账户："), "R.name", kAccounts)},
            QStringLiteral("Edit_zhaiyao"));
        // Set afterwards because the shared builder has no parameter for it; other_funds_list
        // leaves the default.
        k.saveWidthsItem = QStringLiteral("N4");
        return k;
    }();
    return kind;
}

const DocumentListKind& other_income_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = other_money_list("a_qtsr", QStringLiteral("A其他收入查询.frf"), false);
        k.saveWidthsItem = QStringLiteral("N4");
        return k;
    }();
    return kind;
}

const DocumentListKind& expense_list() {
    static const DocumentListKind kind = [] {
        DocumentListKind k = other_money_list("a_fykz", QStringLiteral("A费用开支查询.frf"), true);
        k.saveWidthsItem = QStringLiteral("N4");
        return k;
    }();
    return kind;
}

const DocumentListKind& other_funds_list() {
    static const DocumentListKind kind = other_money_list("a_qtkx", QStringLiteral("A其他款项查询.frf"), false);
    return kind;
}

const DocumentListKind& payable_settlement_list() {
    static const DocumentListKind kind = settlement_list(payable_settlement());
    return kind;
}

const DocumentListKind& receivable_settlement_list() {
    static const DocumentListKind kind = settlement_list(receivable_settlement());
    return kind;
}

void register_money_lists() {
    // Calling the accessors here builds the records. Their addresses stay valid because they point
    // at the statics, not at temporaries.
    for (const DocumentListKind* k : {&bank_transfer_list(), &other_income_list(), &expense_list(), &other_funds_list(),
                                      &payable_settlement_list(), &receivable_settlement_list()})
        tl::doclist::register_document_list(*k);
}

}  // namespace tl::money
