#pragma once
#include "floor.h"

#include <QVariantList>
#include <QVector>
#include <functional>
#include <string>
#include <vector>

// The cases the benchmark times. Each side of a case does the same work: the layer's
// ways, sometimes plain QSqlQuery, and last the engine's floor.
namespace bench {

// Goods rows built before any timing, as the layer and as the client library take them.
struct GoodsRows {
    QVector<QVariantList> values;
    std::vector<FloorRow> floor;
};

// What a side works on: a fresh database holding the case's tables, opened by the
// layer and by the engine's client library.
struct Session {
    tl::db::Connection& conn;
    Floor& floor;
    const GoodsRows& goods;
};

struct Side {
    std::string name;
    std::function<void(Session&)> body;
};

struct Case {
    std::string name;
    QString table;            // made afresh before every run of every side
    QString schema;           // makes it (and fills it)
    int rowsAfter;            // the table's rows when a side has done its work
    std::vector<Side> sides;  // the floor last
};

// The sides of every case compare to the floor, and to this side where a case has it.
inline const std::string kPlainSide = "QSqlQuery prepared";

GoodsRows makeGoods(int count);
void registerBenchProcedure();
// `scale` shrinks every case (the smoke test's brief run).
std::vector<Case> makeCases(double scale);

}  // namespace bench
