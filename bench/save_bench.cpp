/*
 * Times a document's save and approval on each engine beside the same writes made bare on a copy
 * of the database. Each run types the document in, then performs its actions one at a time, and
 * after each the rewrite repeats on the copy what the product has just written, so the product
 * must go first. Optional steps run between the first action and the next, with floor statements
 * of their own. The first run is left out of the figures.
 */
#include "save_bench.h"

#include "bench_account_sets.h"
#include "bench_timing.h"

#include "platform/db/procedures.h"
#include "shell/sign_in_context.h"

#include <cstdio>
#include <string>

namespace bench {

namespace {

// Work of s1, s2, kNextAction, s3 commits s1 and s2 together and s3 alone.
void floorRun(Floor& f, const FloorWork& work) {
    f.exec("begin");
    for (const auto& [statement, values] : work) {
        if (statement == kNextAction) {
            f.exec("commit");
            f.exec("begin");
        } else {
            f.run(statement, values);
        }
    }
    f.exec("commit");
}

}  // namespace

int run_save_bench(const char* program, const char* noun, const QStringList& arguments,
                   const std::function<void(tl::db::Connection& c, int lines)>& fill,
                   const std::function<SaveBench(tl::db::Connection& c, int lines)>& make) {
    const Options args(arguments);
    const int lines = args.count("--lines", 500);
    const int runs = args.count("--runs", 10);
    const double maxMs = args.limit("--max-ms", 500);
    tl::server::register_procedures();
    const std::string what = std::string("a ") + noun;
    return run_on_account_sets(program, what.c_str(), maxMs, [&](const BenchEngine& engine, tl::db::Connection& c) {
        fill(c, lines);
        tl::shell::cur_wid = QStringLiteral("1");
        tl::shell::cur_uid = QStringLiteral("0");
        SaveBench document = make(c, lines);
        // The copy is filled by the same function with the same line count, so both databases
        // start from the same masters.
        RewriteFloor rewrite(engine, [&](tl::db::Connection& copy) { fill(copy, lines); });
        const std::optional<SaveSteps>& steps = document.steps;
        std::unique_ptr<Floor> stepsFloor;  // on the copy
        if (steps) {
            // Set aside before the first run, or the rewrite would write the steps' rows as well
            // as stepsFloor.
            rewrite.setAside(steps->table);
            stepsFloor = engine.openFloor(rewrite.database());
            steps->prepare(*stepsFloor);
        }
        RunTimes product, bare, productSteps, bareSteps;
        for (int run = 0; run <= runs; ++run) {  // run 0 warms up: statements prepared, pages cached
            document.typeIn();
            // each step its own transaction, its values built before the clock starts
            std::vector<double> productStepMs, stepMs;
            const auto writeSteps = [&] {
                // work() is called once the product's steps are done, and only the transactions
                // are inside the clock. Their times gather in stepMs and join floorMs after the
                // loop over the actions.
                for (const FloorWork& work : steps->work())
                    stepMs.push_back(timedMs([&] { floorRun(*stepsFloor, work); }));
            };
            double ms = 0, floorMs = 0;
            for (size_t at = 0; at < document.actions.size(); ++at) {
                ms += timedMs(document.actions[at]);
                floorMs += rewrite.timedRun();
                // Steps belong after the first action only, so a save is followed by its steps and
                // then by the approval.
                if (!steps || at > 0) continue;
                productStepMs = steps->act();
                for (double step : productStepMs) ms += step;
                floorMs += rewrite.timedRun(writeSteps);
            }
            for (double step : stepMs) floorMs += step;
            // The loop makes runs + 1 passes: with 10 runs it makes 11 and keeps 10 totals.
            if (run > 0) {
                product.ms.push_back(ms);
                bare.ms.push_back(floorMs);
                if (steps) {
                    productSteps.ms.insert(productSteps.ms.end(), productStepMs.begin(), productStepMs.end());
                    bareSteps.ms.insert(bareSteps.ms.end(), stepMs.begin(), stepMs.end());
                }
            } else {
                rewrite.settle(c);
            }
        }
        std::printf("%s: a %d-line %s saved and approved in %s\n", engine.label.c_str(), lines, noun,
                    timesText(product, bare).c_str());
        // The steps of all timed runs are pooled, so 10 runs of 20 steps give a median of 200.
        if (steps)
            std::printf("%s: a %s in a %d-line %s took %.3f ms (median of %d), floor %.3f ms; median/floor %.2f\n",
                        engine.label.c_str(), steps->noun, lines, noun, productSteps.median(),
                        int(productSteps.ms.size()), bareSteps.median(), productSteps.median() / bareSteps.median());
        // This median includes the product's steps, as their times were added to ms.
        return product.median();
    });
}

}  // namespace bench
