#include "doclist/department_lists.h"

namespace tl::doclist {

// No partner: the department and the person of the header, chosen from drop-downs that
// search by part of the name, the employees narrowed to the department chosen; the
// warehouses of the lines searched by the people hint's text.
QVector<ListFilter> department_filters(const QString& personLabel) {
    ListFilter department{"combox_bmid", "部门名称：", {}, {"BM.name"}};
    department.itemsSql = "select name as name from zl_bumen where bit_en=1";
    ListFilter employee{"combox_sellid", personLabel, {}, {"Y.y_name"}};
    employee.itemsSql = "select y_name as name from zl_yg where bit_en=1 and y_wid=?";
    employee.narrowedBy = "combox_bmid";
    employee.narrowedItemsSql =
        "select y_name as name from zl_yg where bit_en=1 and y_wid=? and "
        "Y_bid=(select autoid from zl_bumen where name=?)";
    const ListFilter warehouse{
        "Edit_ck_info", "仓库信息：", "制单人、审核人、部门、办理人员、仓库   在此录入", {"C.name"}};
    return {number_filter(), department, employee, goods_filter(), warehouse, memo_filter()};
}

DocumentListKind department_list(const QString& key, const QString& personLabel, const QString& templateFile,
                                 const std::function<tl::db::Dataset*()>& dataset) {
    DocumentListKind k;
    k.listClass = "Tfrm_" + key + "_select";
    k.key = key;
    k.documentWindow = "Tfrm_" + key + "_zhu";
    k.dataset = dataset;
    k.columns = {"ZH.dh",    "ZH.rq",     "BM.name bm_name", "Y.y_name sell_name",
                 "ZH.ys_je", "W.name wd", "U.username",      "SH.username shname",
                 "ZH.shrq",  "ZH.zhaiyao"};
    k.headerJoins = header_joins({}) + QVector<ListJoin>{{"BM", "zl_bumen", "BM.autoid=ZH.bmid", true},
                                                         {"Y", "zl_yg", "Y.autoid=ZH.sellid", true}};
    k.lineJoins = {{"H", "zl_hp", "H.autoid=M.hid", true}, {"C", "zl_ck", "C.autoid=M.ckid", true}};
    k.filters = department_filters(personLabel);
    k.sums = {4};
    k.templateFile = templateFile;
    k.layoutDialog = k.listClass + "_set";
    k.saveWidthsItem = "N5";
    return k;
}

}  // namespace tl::doclist
