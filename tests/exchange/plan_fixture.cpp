/*
 * Stores an exchange plan of one line by calling three database procedures in turn. The first
 * issues the plan number, the second saves the line under it, and the third, run when the line
 * asks for it, approves the plan. Each later call finds the plan by the number from the first, so
 * the order is fixed.
 */
#include "exchange/plan_fixture.h"

#include "support/named_values.h"

#include <QDate>

namespace tl::test {

QString save_plan(tl::db::Connection& c, const PlanLine& line) {
    const QDate today = QDate::currentDate();
    const QString rq = today.toString("yyyy-MM-dd 08:00:00");
    const QString dh = NamedValues{{"rq", rq}, {"wid", line.wid}, {"uid", line.uid}, {"my_head", "HS"}}
                           .call(c, "h_huan_set_zhu_dh")
                           .output("dh")
                           .toString();
    const auto first = [&c](const char* table) { return c.scalar(QString("select min(autoid) from %1").arg(table)); };
    NamedValues{{"dh", dh},
                {"name", "会员节"},
                {"rq", rq},
                {"begrq", today.addDays(line.from).toString("yyyy-MM-dd 00:00:00")},
                {"endrq", today.addDays(line.to).toString("yyyy-MM-dd 23:59:59")},
                {"zhaiyao", ""},
                {"bmid", first("zl_bumen")},
                {"sellid", first("zl_yg")},
                {"hid", line.hid},
                {"hkid", c.scalar("select autoid from zl_hk where name='无'")},
                {"h_dj", line.price},
                {"h_sl", 1},
                {"fen", line.points},
                {"bit_yx", 1},
                {"h_memo", ""}}
        .call(c, "h_huan_set_save");
    // Approval passes just the number, the user and the time, so the plan must already be saved
    // under that number.
    if (line.approved) NamedValues{{"dh", dh}, {"uid", line.uid}, {"rq", rq}}.call(c, "h_huan_set_en");
    return dh;
}

}  // namespace tl::test
