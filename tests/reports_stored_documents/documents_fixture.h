#pragma once
// Documents of any goods kind, stock batches and size-colour cells written straight into
// their tables, over the masters of the report windows' fixture (总部 1001, 东区店 below it,
// 南区店 beside it; A1 六角螺栓 in 默认类别, B1 扳手 in 工具; 一号仓库, 二号仓库).
#include "reports_windows/report_fixture.h"

namespace tl::test {

class DocumentReportTest : public ReportTest {
protected:
    // An approved header of `kind` ("jxc_cg_rk") dated today 09:00 in `outlet`; `header`
    // adds or replaces columns.
    void addDocument(const QString& kind, const QString& dh, const QString& outlet, const QVariantMap& header = {});
    // A line of `goods` in 一号仓库 (综合部, 李四); its autoid.
    qint64 addLine(const QString& kind, const QString& dh, int orderid, const QString& goods, double quantity,
                   const QVariantMap& line = {});
    // A stock batch of `goods` received on `received` with `left` of it in stock.
    void addBatch(const QString& batch, const QString& goods, double left, const QDate& received,
                  const QDate& expires = {});
    // The supplier S01 华北五金.
    void addSupplier();
    QVariant id(const QString& table, const QString& column, const QString& value);
    // The values of `column` in the rows shown, in order.
    QStringList shown(const char* column) const;
};

}  // namespace tl::test
