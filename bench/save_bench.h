#pragma once
// The run of a benchmark that saves and approves a document as its window does, against
// the floor, on each engine: one warm-up run, then timed runs of the product and of the
// floor in turn. The operator's actions are apart in time, so neither can write two of
// them in one transaction: the floor commits each action's rows on their own too. The floor
// is the rows each action of the product wrote, written again into a copy of its database
// the fastest way the engine allows and checked row for row against the product's
// (rewrite.h). After the warm-up both PostgreSQL databases are analyzed, so the timed runs
// plan as a server that has run a while.
// Steps the operator takes between the save and the approval, each committed on its own
// (SaveSteps), are timed one by one too, and their median printed beside the floor's.
#include "floor.h"

#include "platform/db/connection.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace bench {

// The floor statements of a run, with their values, built before the run is timed.
using FloorWork = std::vector<std::pair<int, FloorRow>>;
// In a run's floor work, between the rows of two actions: what came before is committed,
// as the product commits each action of the operator on its own.
inline constexpr int kNextAction = -1;

// What the operator does between the save and the approval a transaction at a time (each
// 确定 of a size-colour matrix, seconds apart): the floor writes each step in a transaction of
// its own too, with the statements given here (the rewrite leaves `table` to them).
struct SaveSteps {
    const char* noun;                              // what one step is, "确定"
    std::function<std::vector<double>()> act;      // the product's steps, timed: each one's ms
    std::function<void(Floor&)> prepare;           // the steps' statements
    std::function<std::vector<FloorWork>()> work;  // the run's steps, after the product's
    QByteArray table;                              // the table only the steps write
};

// One engine's document, its masters written.
struct SaveBench {
    std::function<void()> typeIn;  // the document as the operator leaves it; untimed
    // What the operator does to it, in order, each committed on its own (保存, then 审核); timed.
    std::vector<std::function<void()>> actions;
    std::optional<SaveSteps> steps;  // after the first action; none: no steps
};

// Reads --lines (500), --runs (10) and --max-ms (500; 0: none). On each engine `fill` writes
// the masters of a document of that many lines (on the product's database and on the
// floor's copy) and `make` gives the document over the product's connection. Prints for
// each engine "<engine>: a <lines>-line <noun> saved and approved in
// <times>" (and "<engine>: a <step> in a <lines>-line <noun> took <times>") and returns
// the exit status run_on_account_sets() gives.
int run_save_bench(const char* program, const char* noun, const QStringList& arguments,
                   const std::function<void(tl::db::Connection& c, int lines)>& fill,
                   const std::function<SaveBench(tl::db::Connection& c, int lines)>& make);

}  // namespace bench
