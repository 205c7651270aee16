#pragma once
// Transfers and counts written straight into their tables, over the masters of the report
// windows' fixture (总部 1001, 东区店 1001001 below it, 南区店 1002 beside it):
//
//   DB0001  today 09:00  总部    summary 调往门店
//           A1 2 @ 12.5  一号仓库 → 二号仓库  李四
//           B1 1 @ 30    二号仓库 → 一号仓库  赵六, memo 加急
//   DB0002  today 15:00  东区店   A1 5 @ 10  一号仓库 → 二号仓库  赵六
//   DB0003  today 12:00  南区店   A1 7 @ 10  (not seen from 总部)
//   DB0004  today 10:00  总部     A1 9 @ 10  not approved
//
//   PD0001  today 09:00  总部    summary 月末盘点   A1 book 10, counted 8 @ 10  李四
//   PD0002  today 15:00  东区店                     B1 book 3, counted 4 @ 12.5  赵六, memo 破损
//   PD0003  today 12:00  南区店                     A1 book 1, counted 2
//   PD0004  today 10:00  总部     not approved      A1 book 5, counted 6
#include "reports_windows/report_fixture.h"

namespace tl::test {

class TransferReportTest : public ReportTest {
protected:
    void SetUp() override;

private:
    struct Document {
        QString dh;
        const char* time;
        const char* outlet;
        bool approved = true;
        QString summary;
    };
    // A transfer line moves `quantity` from `store` to `storeIn`; a count line's quantity
    // is the difference found against `book`.
    struct Line {
        const char* goods;
        double quantity;
        double price;
        const char* employee;
        const char* store = "一号仓库";
        const char* storeIn = "二号仓库";
        double book = 0;
        QString memo;
    };
    void addTransfer(const Document& doc, const QVector<Line>& lines);
    void addCount(const Document& doc, const Line& line);
    void addHeader(const QString& table, const Document& doc);
    QVariantMap lineValues(const QString& dh, int orderid, const Line& line);
};

}  // namespace tl::test
