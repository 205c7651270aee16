#pragma once
// What every benchmark does alike: its "--name value" options and the median of timed runs.
#include <QHash>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// The "--name value" pairs of the command line; an option not given keeps its default.
class Options {
public:
    explicit Options(const QStringList& args);
    int count(const QString& name, int fallback) const;        // at least 1
    double limit(const QString& name, double fallback) const;  // at least 0 (0: none)
    QString text(const QString& name) const;                    // empty when not given

private:
    QHash<QString, QString> values_;
};

double median(std::vector<double> values);
// The milliseconds `work` took.
double timedMs(const std::function<void()>& work);
// The times of a benchmark's runs.
struct RunTimes {
    std::vector<double> ms;
    double median() const { return bench::median(ms); }
    double worst() const;
};
// "<median> ms (median of N runs), worst <ms> (worst/median R); floor <ms>; median/floor R"
std::string timesText(const RunTimes& routine, const RunTimes& floor);
// The median, in ms, of `runs` timed runs of `work` after one warm-up run (statements
// prepared, pages cached); `work` gets the run's number, 0 for the warm-up.
double medianMs(int runs, const std::function<void(int)>& work);
// The same, with `prepare` run untimed before each run of `work` (values built, a new
// document shown).
double medianMs(int runs, const std::function<void(int)>& prepare, const std::function<void(int)>& work);

}  // namespace bench
