/*
 * Builds the benchmark's cases: a bulk insert, a dataset save, repeated procedure calls and the
 * opening of a table. Each case carries its setup SQL, its row or call count and several closures
 * that do the same job by different routes, from the layer down to the bare statements run through
 * `s.floor`. The closures take connection, floor and test rows from the Session they are given.
 * The call case names a procedure that registerBenchProcedure adds, so that has to run first.
 */
#include "bench_cases.h"

#include "platform/db/dataset.h"
#include "platform/db/procedures.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace db = tl::db;

namespace bench {

namespace {

// The column order is repeated in kInsertGoods, in makeGoods, in the save case's field list and in
// the open case's loop over 5 columns; a new column has to go into all of them.
const QString kGoodsTable = QStringLiteral(
    "create table goods (id integer primary key, code varchar(20), name varchar(40), qty numeric(18,4), "
    "rq timestamp)");
const char* kInsertGoods = "insert into goods (id, code, name, qty, rq) values (?, ?, ?, ?, ?)";
const char* kLogInsert = "insert into bench_log (kind) values (?)";
const char* kLogCount = "select count(*) from bench_log where kind = ?";
const char* kOpen = "select * from goods";

// The conversion cuts the fraction off, and the minimum of 1 keeps a small scale from emptying a
// case: 1000 at 0.0005 gives 0.5, cut to 0, raised to 1.
int scaled(int count, double scale) { return qMax(1, int(count * scale)); }

// QSqlQuery reports failure through its return value; throwing keeps a failed statement from being
// timed as if it had worked.
void check(bool ok, const QSqlQuery& q) {
    if (!ok) throw std::runtime_error(q.lastError().text().toStdString());
}

// IMMEDIATE makes SQLite take the write lock at once instead of at the first insert; PostgreSQL
// does not accept the word.
const char* beginWrite(db::Connection& c) { return c.engine() == db::Engine::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN"; }

// Reads the first `rows` entries of `s.goods.floor`, which must hold at least that many. One
// transaction encloses the whole loop, as in the insert case's other sides.
void floorInsert(Session& s, int rows) {
    s.floor.exec(beginWrite(s.conn));
    s.floor.prepare(0, kInsertGoods);
    for (int i = 0; i < rows; ++i) s.floor.run(0, s.goods.floor[i]);
    s.floor.exec("COMMIT");
}

Case insertCase(int rows) {
    return {"insert " + std::to_string(rows) + " rows in one transaction", "goods", kGoodsTable, rows,
            {{"layer exec",
              [rows](Session& s) {
                  db::Transaction t(s.conn);
                  // The SQL text is handed over again with each row, where the next side prepares
                  // it once.
                  for (int i = 0; i < rows; ++i) s.conn.exec(kInsertGoods, s.goods.values[i]);
                  t.commit();
              }},
             {"layer prepared",
              [rows](Session& s) {
                  db::Transaction t(s.conn);
                  db::PreparedStatement insert = s.conn.prepare(kInsertGoods);
                  for (int i = 0; i < rows; ++i) insert.exec(s.goods.values[i]);
                  t.commit();
              }},
             {kPlainSide,
              [rows](Session& s) {
                  // Only the transaction is the layer's here; the statement goes straight to Qt on
                  // the same connection.
                  db::Transaction t(s.conn);
                  QSqlQuery q(s.conn.database());
                  check(q.prepare(kInsertGoods), q);
                  for (int i = 0; i < rows; ++i) {
                      const QVariantList& v = s.goods.values[i];
                      for (int k = 0; k < v.size(); ++k) q.bindValue(k, v[k]);
                      check(q.exec(), q);
                  }
                  t.commit();
              }},
             {"floor", [rows](Session& s) { floorInsert(s, rows); }}}};
}

Case datasetSaveCase(int rows) {
    return {"dataset save of " + std::to_string(rows) + " inserted rows", "goods", kGoodsTable, rows,
            {{"layer Dataset",
              [rows](Session& s) {
                  db::Dataset ds(&s.conn);
                  // The condition is false for each row, so the dataset gets its columns but
                  // starts empty.
                  ds.setSql("select * from goods where 1 = 0");
                  ds.setUpdateTable("goods", {"id"});
                  ds.setBatchOptimistic(true);
                  ds.open();
                  const QStringList fields{"id", "code", "name", "qty", "rq"};
                  for (int i = 0; i < rows; ++i) {
                      ds.append();
                      for (int k = 0; k < fields.size(); ++k) ds.setValue(fields[k], s.goods.values[i][k]);
                      ds.post();
                  }
                  ds.applyUpdates();
              }},
             {"floor", [rows](Session& s) { floorInsert(s, rows); }}}};
}

Case callCase(int calls) {
    return {std::to_string(calls) + " procedure calls (insert, count)", "bench_log",
            "create table bench_log (kind varchar(10))", calls,
            {{"layer call",
              [calls](Session& s) {
                  for (int i = 0; i < calls; ++i) db::call(s.conn, "bench_proc", {"k"});
              }},
             {"floor", [calls](Session& s) {
                  s.floor.prepare(0, kLogInsert);
                  s.floor.prepare(1, kLogCount);
                  const FloorRow kind{{FloorValue::Type::Text, 0, 0, "k"}};
                  // Each round commits on its own, unlike floorInsert. The count grows with the
                  // table: starting empty, 1000 rounds count 1 + 2 + ... + 1000 = 500,500 rows in
                  // all.
                  for (int i = 0; i < calls; ++i) {
                      s.floor.exec(beginWrite(s.conn));
                      s.floor.run(0, kind);
                      s.floor.run(1, kind);
                      s.floor.exec("COMMIT");
                  }
              }}}};
}

Case openCase(int rows) {
    // Starts with a semicolon because it is appended to kGoodsTable, making the setup two
    // statements. The recursion stops at `rows`, and the values follow the pattern of makeGoods.
    const QString fill = QStringLiteral(
        "; insert into goods with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
        "select i, 'G' || i, 'goods name ' || i, i * 1.5, '2024-01-05 10:00:00' from n").arg(rows);
    return {"open " + std::to_string(rows) + " rows", "goods", kGoodsTable + fill, rows,
            {{"layer Dataset",
              [](Session& s) {
                  db::Dataset ds(&s.conn);
                  ds.setSql(kOpen);
                  ds.open();
              }},
             {"QSqlQuery forward-only",
              [](Session& s) {
                  QSqlQuery q(s.conn.database());
                  q.setForwardOnly(true);
                  check(q.exec(kOpen), q);
                  // Keeps each cell, so this side pays for building the rows in memory and not
                  // just for stepping over them.
                  QVector<QVariantList> rows;
                  while (q.next()) {
                      QVariantList row;
                      for (int i = 0; i < 5; ++i) row.append(q.value(i));
                      rows.append(std::move(row));
                  }
              }},
             {"floor", [](Session& s) {
                  s.floor.prepare(0, kOpen);
                  s.floor.run(0, {});
              }}}};
}

}  // namespace

// Builds each row twice, as QVariants and as floor values, so that the sides write the same data.
// Ids start at 1: index 2 holds id 3, code G3 and quantity 4.5.
GoodsRows makeGoods(int count) {
    GoodsRows g;
    const QByteArray rq = "2024-01-05 10:00:00";
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i), code = "G" + n, name = "goods name " + n;
        const double qty = i * 1.5;
        g.values.append({i, QString::fromUtf8(code), QString::fromUtf8(name), qty, QString::fromUtf8(rq)});
        g.floor.push_back({{FloorValue::Type::Integer, i, 0, n},
                           {FloorValue::Type::Text, 0, 0, code},
                           {FloorValue::Type::Text, 0, 0, name},
                           {FloorValue::Type::Real, 0, qty, QByteArray::number(qty)},
                           {FloorValue::Type::Text, 0, 0, rq}});
    }
    return g;
}

void registerBenchProcedure() {
    db::ProcRegistry::instance().add({"bench_proc", {{"@kind"}, {"@n", true}}, [](db::ProcContext& ctx) {
                                          // Inserting before counting makes `n` include the new
                                          // row: the first call on an empty table gives 1.
                                          ctx.conn.exec(kLogInsert, {ctx.arg("kind")});
                                          ctx.setOutput("n", ctx.conn.scalar(kLogCount, {ctx.arg("kind")}));
                                      }});
}

// A scale of 0.5 gives 50,000, 5,000, 500 and 5,000. The call case shrinks faster than its count,
// since fewer calls also leave fewer rows to count.
std::vector<Case> makeCases(double scale) {
    return {insertCase(scaled(100000, scale)), datasetSaveCase(scaled(10000, scale)), callCase(scaled(1000, scale)),
            openCase(scaled(10000, scale))};
}

}  // namespace bench
