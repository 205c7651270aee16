/*
 * Holds the settings that turn one shared window into other income, expenses or other funds. A
 * common builder fills what the three have in common, then each accessor adds its differences and
 * keeps the result in a function-local static, so windows can hold a reference to it.
 */
#include "money/other_money_kind.h"

namespace tl::money {

namespace {

OtherMoneyKind other(const char* key, const char* prefix, const char* caption, const char* templateFile) {
    OtherMoneyKind k;
    k.key = QString::fromLatin1(key);
    k.prefix = QString::fromLatin1(prefix);
    k.caption = QString::fromUtf8(caption);
    k.module = QStringLiteral("DM_A");
    // header() is called on the half-filled record, so the fields it reads must be set before this
    // line.
    k.printQuery = QStringLiteral("adoq_") + k.header();
    k.templateFile = QString::fromUtf8(templateFile);
    k.linesMenu = {"Action_print", "Action_prieve", "Action_sheji"};
    return k;
}

}  // namespace

const OtherMoneyKind& other_income() {
    static const OtherMoneyKind kind = [] {
        OtherMoneyKind k = other("a_qtsr", "QT", "其他收入", "A其他收入.frf");
        k.kindTable = QStringLiteral("zl_shzhi");
        // SQL text placed after an "and" when kinds are searched. Income and expenses share
        // zl_shzhi and are told apart by bit_sh alone.
        k.kindCondition = QStringLiteral("bit_sh=1");
        k.noSuchKind = QStringLiteral("其他收入不存在，请重新录入！");
        return k;
    }();
    return kind;
}

const OtherMoneyKind& expenses() {
    static const OtherMoneyKind kind = [] {
        OtherMoneyKind k = other("a_fykz", "FY", "费用开支", "A费用开支.frf");
        k.kindTable = QStringLiteral("zl_shzhi");
        k.kindCondition = QStringLiteral("bit_sh=0");
        k.noSuchKind = QStringLiteral("费用类别不存在，请重新录入！");
        k.customer = true;
        // Each name serves as a line column, a grid check box and an argument name of the save
        // procedure.
        k.flags = {QStringLiteral("bit_zh"), QStringLiteral("bit_lr")};
        k.layoutDialog = QStringLiteral("Tfrm_a_fykz_set");
        return k;
    }();
    return kind;
}

const OtherMoneyKind& other_funds() {
    static const OtherMoneyKind kind = [] {
        OtherMoneyKind k = other("a_qtkx", "QK", "其他款项", "A其他款项.frf");
        k.kindTable = QStringLiteral("zl_qtkx");
        // No restriction, but the search still needs a valid condition after its "and".
        k.kindCondition = QStringLiteral("1=1");
        k.noSuchKind = QStringLiteral("其他款项不存在，请重新录入！");
        k.flags = {QStringLiteral("bit_zh")};
        k.linesMenu = {"Action_rowadd", "Action_rowdel", "Action_save", "Action_print"};
        k.employeesFollowDepartment = true;
        return k;
    }();
    return kind;
}

}  // namespace tl::money
