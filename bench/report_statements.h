#pragma once
// The statements of every shipped report type, as the benchmarks run them.
#include "platform/db/connection.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace bench {

struct ReportStatement {
    QString name;  // "采购入库报表 明细表"
    QString sql;
};

// The first and the last day a report is asked for.
struct DateRange {
    QDate begin, end;
};

// For every report window the client registered, each enabled type of its definition
// table with the statement its 查询 runs as the window opens on `today` (its controls as
// they open, the seed's outlet signed in), over `dates` when given, else over the dates the
// window opens with; then each enabled type of a definition table that no registered window
// reads, its SQL run as stored with its grouping tail. The list is the same, type for
// type, whatever the dates.
std::vector<ReportStatement> report_statements(tl::db::Connection& c, const QDate& today,
                                               const std::optional<DateRange>& dates = std::nullopt);

}  // namespace bench
