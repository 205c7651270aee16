/*
 * Reads option pairs and reduces repeated runs to a median in milliseconds. medianMs times the
 * counted runs with timedMs and passes the results to median; timesText sets a routine's RunTimes
 * beside the floor's.
 */
#include "bench_timing.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace bench {

Options::Options(const QStringList& args) {
    // Pairs go by position after the program's name: a last name without a value is dropped, and a
    // repeated name keeps its last value.
    for (int i = 1; i + 1 < args.size(); i += 2) values_.insert(args[i], args[i + 1]);
}

int Options::count(const QString& name, int fallback) const {
    // Text that is no number reads as 0 and becomes 1, not the fallback.
    return values_.contains(name) ? std::max(1, values_.value(name).toInt()) : fallback;
}

double Options::limit(const QString& name, double fallback) const {
    return values_.contains(name) ? std::max(0.0, values_.value(name).toDouble()) : fallback;
}

QString Options::text(const QString& name) const { return values_.value(name); }

// Takes a copy because it sorts, and needs at least one value; 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double timedMs(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    // Nanoseconds keep the fraction: 1,500,000 gives 1.5.
    return clock.nsecsElapsed() / 1e6;
}

double RunTimes::worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }

std::string timesText(const RunTimes& routine, const RunTimes& floor) {
    const double median = routine.median(), worst = routine.worst(), bare = floor.median();
    char text[200];
    std::snprintf(text, sizeof text,
                  "%.1f ms (median of %d runs), worst %.1f ms (worst/median %.2f); floor %.1f ms; median/floor %.2f",
                  median, int(routine.ms.size()), worst, worst / median, bare, median / bare);
    return text;
}

double medianMs(int runs, const std::function<void(int)>& work) {
    return medianMs(runs, [](int) {}, work);
}

double medianMs(int runs, const std::function<void(int)>& prepare, const std::function<void(int)>& work) {
    prepare(0);
    work(0);
    std::vector<double> ms;
    // Counting from 1 keeps run 0 out of the median; runs must be at least 1.
    for (int i = 1; i <= runs; ++i) {
        prepare(i);
        ms.push_back(timedMs([&] { work(i); }));
    }
    return median(ms);
}

}  // namespace bench
