// How fast a money document with lines saves: an expense document (费用开支) of 500 lines,
// each an expense kind and an amount, saved as its window saves it (the number and every
// line, with the header's fields, in one transaction) and approved, on each engine, next to
// the floor: the very rows each of them wrote (the save: the number, the header, the lines,
// the header's total; the approval), written again the fastest way the engine allows in a
// transaction each and checked row for row (rewrite.h). Prints the median, the worst run
// and the ratios.
//   expense_bench [--lines N] [--runs N] [--max-ms MS]
// Runs on SQLite, and on PostgreSQL when TL_PG_HOST names a server. Ends with status 1
// when a median save and approval took longer than --max-ms (500 unless given; 0: none).
#include "save_bench.h"

#include "money/money_document_save.h"
#include "money/other_money_kind.h"
#include "money/other_money_lines.h"
#include "platform/db/dataset.h"
#include "platform/os/process_setup.h"

#include <QCoreApplication>
#include <memory>

using namespace bench;
namespace db = tl::db;

namespace {

const char* const kSaved = "2024-03-10 09:30:00";
const char* const kApproved = "2024-03-10 10:00:00";
const char* const kCustomer = "茶馆";
const char* const kAccount = "基本户";
const char* const kMethod = "转账";  // the seed's
const char* const kEmployee = "张三";
const char* const kDepartment = "综合部";
constexpr int kKinds = 10;  // the expense kinds the lines take in turn

double amount(int k) { return (k % 7 + 1) * 12.5; }

struct Masters {
    qint64 customer, account, method, department, employee;
    QVector<qint64> kinds;
};

qint64 id(db::Connection& c, const QString& query, const char* name) { return c.scalar(query, {name}).toLongLong(); }

Masters fill(db::Connection& c) {
    db::Transaction t(c);
    c.exec("insert into zl_qy_kehu (K_code, K_name, qyid) values ('K01', ?, 1)", {kCustomer});
    c.exec("insert into zl_zhanghu (name) values (?)", {kAccount});
    c.exec("insert into zl_yg (Y_code, y_wid, y_bid, Y_name) values ('Y01', 1, 1, ?)", {kEmployee});
    for (int i = 1; i <= kKinds; ++i)
        c.exec("insert into zl_shzhi (code, name, caption, bit_sh) values (?, ?, ?, 0)",
               {QStringLiteral("FY%1").arg(i), QStringLiteral("费用%1").arg(i), QStringLiteral("FY%1费用%1").arg(i)});
    Masters m{id(c, "select autoid from zl_qy_kehu where K_name = ?", kCustomer),
              id(c, "select autoid from zl_zhanghu where name = ?", kAccount),
              id(c, "select autoid from zl_fangshi where name = ?", kMethod),
              id(c, "select autoid from zl_bumen where name = ?", kDepartment),
              id(c, "select autoid from zl_yg where Y_name = ?", kEmployee),
              {}};
    for (const QVariantList& row : c.select("select autoid from zl_shzhi where bit_sh = 0 order by code").rows)
        m.kinds << row[0].toLongLong();
    t.commit();
    return m;
}

// The window's lines as the operator leaves them before 保存: a kind picked and an amount typed.
void typeIn(db::Dataset& lines, const Masters& m, int count) {
    const auto& kind = tl::money::expenses();
    lines.setBatchOptimistic(true);
    lines.open("select M.kindid, M.je, M.memo, M.bit_zh, M.bit_lr from " + kind.lines() + " M where M.dh = ?", {""});
    for (int k = 0; k < count; ++k) {
        lines.append();
        lines.setValue("kindid", m.kinds[k % kKinds]);
        lines.setValue("je", amount(k));
        lines.setValue("memo", QString());
        lines.setValue("bit_zh", 1);
        lines.setValue("bit_lr", 1);
        lines.post();
    }
}

// The window's 保存 of a new document, its header names resolved as its checks resolve
// them; gives its number.
QString save(db::Connection& c, const db::Dataset& lines) {
    const auto& kind = tl::money::expenses();
    const auto named = [&c](const char* table, const char* column, const char* name) {
        return c.scalar(QStringLiteral("select autoid from %1 where %2 = ?").arg(table, column), {name}).toLongLong();
    };
    tl::money::OtherMoneyHeader header;
    header.customer = named("zl_qy_kehu", "K_name", kCustomer);
    header.account = named("zl_zhanghu", "name", kAccount);
    header.method = named("zl_fangshi", "name", kMethod);
    header.department = named("zl_bumen", "name", kDepartment);
    header.employee = named("zl_yg", "Y_name", kEmployee);
    return tl::money::save_money_document(c, kind, {}, kSaved, {{"kid", header.customer}}, [&](const QString& number) {
        tl::money::write_other_money_lines(c, kind, number, header, lines);
    });
}

}  // namespace

int main(int argc, char** argv) {
    tl::os::set_up_process();
    QCoreApplication app(argc, argv);
    Masters m;  // the same on the product's database and on the floor's copy
    std::unique_ptr<db::Dataset> lines;
    QString saved;
    return run_save_bench(
        "expense_bench", "expense document", app.arguments(), [&](db::Connection& c, int) { m = fill(c); },
        [&](db::Connection& c, int count) {
            lines = std::make_unique<db::Dataset>(&c);
            return SaveBench{[&, count] { typeIn(*lines, m, count); },
                             {[&] { saved = save(c, *lines); },
                              [&] { tl::money::approve_money_document(c, tl::money::expenses(), saved, kApproved); }}};
        });
}
