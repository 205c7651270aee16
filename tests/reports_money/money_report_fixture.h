#pragma once
// The report windows' fixture with money documents written straight into their tables:
// approved unless a test says otherwise, made by the signed-in operator.
#include "reports_windows/report_fixture.h"
#include "shell/sign_in_context.h"

#include <QVariantMap>

namespace tl::test {

class MoneyReportTest : public ReportTest {
protected:
    QVariant outletId(const QString& name) { return scalar("select autoid from csys_wd where name=?", {name}); }

    // A header of other income (a_qtsr), an expense (a_fykz) or other funds (a_qtkx)
    // through the account 现金, and its one line of `je` of the kind coded `kindCode`.
    void addOtherMoney(const QString& key, const QString& dh, const QString& rq, const QString& outlet,
                       const QString& kindCode, double je, const QVariantMap& line = {}) {
        const QString kinds = key == "a_qtkx" ? "zl_qtkx" : "zl_shzhi";
        insertRow(key + "_zhu", {{"dh", dh},
                                 {"rq", rq},
                                 {"zhid", scalar("select autoid from zl_zhanghu where name='现金'")},
                                 {"je", je},
                                 {"wid", outletId(outlet)},
                                 {"uid", tl::shell::cur_uid.toInt()},
                                 {"bit_en", 1}});
        QVariantMap row{{"dh", dh}, {"kindid", scalar("select autoid from " + kinds + " where code=?", {kindCode})},
                        {"je", je}};
        row.insert(line);
        insertRow(key + "_mx", row);
    }

    // A goods document header of `table` for the supplier or customer `partner`.
    void addHeader(const QString& table, const QString& dh, const QString& rq, const QVariant& kid, double amount) {
        insertRow(table, {{"dh", dh},
                          {"rq", rq},
                          {"kid", kid},
                          {"wid", 1},
                          {"uid", tl::shell::cur_uid.toInt()},
                          {"bit_en", 1},
                          {"h_je", amount},
                          {"ys_je", amount},
                          {"ws_je", amount}});
    }

    // Picks each outlet in turn (its caption; empty: none) and expects the numbers of the
    // rows 查询 then shows.
    void expectRowsOfOutlets(const QVector<std::pair<QString, QStringList>>& picks) {
        for (const auto& [outlet, rows] : picks) {
            set("combox_wid", outlet);
            trigger(window, "Action_select");
            EXPECT_EQ(shown("dh"), rows) << outlet.toStdString();
        }
    }

    // The shown values of a column, in order.
    QStringList shown(const char* column) const;
    QString footer(int column) const;
    QString at(const QDate& day, const char* time) const { return day.toString("yyyy-MM-dd ") + time; }
};

}  // namespace tl::test
