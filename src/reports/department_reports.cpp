/*
 * Builds the description that the department report windows share; the caller supplies only the
 * class, caption, definition table and query.
 */
#include "reports/department_reports.h"

namespace tl::reports {

namespace {

ReportFilter department_filter() {
    return {"combox_bmid", "部门名称：", {"BM.name"}, "select name as name from zl_bumen"};
}

ReportFilter employee_filter() {
    // Until a department is chosen the list holds the outlet's employees, enabled or not. The
    // narrowed statement takes the outlet's key first and the department's name second, so its two
    // conditions must keep their order. combox_bmid is the control named in department_filter; the
    // two must agree.
    ReportFilter f{"combox_sellid", "人员：", {"Y.y_name"}, "select y_name as name from zl_yg where y_wid=?"};
    f.narrowedBy = {QStringLiteral("combox_bmid"),
                    QStringLiteral("select y_name as name from zl_yg where bit_en=1 and y_wid=? and "
                                   "y_bid=(select autoid from zl_bumen where name=?)")};
    return f;
}

}  // namespace

ReportWindowKind department_report(const char* windowClass, const char* caption, const char* table, const char* module,
                                   const char* query) {
    ReportWindowKind k;
    k.windowClass = QString::fromLatin1(windowClass);
    k.caption = QString::fromUtf8(caption);
    k.definitions.table = QString::fromLatin1(table);
    k.filters = {{"Edit_dh", "单号：", {"ZH.dh"}}};
    // 摘要 looks in the document's own note and in the memo of its lines.
    k.filters << store_and_goods_filters() << department_filter() << employee_filter()
              << ReportFilter{"Edit_zhaiyao", "摘要：", {"ZH.zhaiyao", "M.h_memo"}};
    k.levelItems = level_items();
    k.linkItems = link_items();
    k.customLabels = QStringList{"不核算库存", "制单人", "生产批号", "有效日期", "关联单号", "单价", "数量"};
    k.query = {QString::fromLatin1(module), QString::fromLatin1(query)};
    return k;
}

}  // namespace tl::reports
