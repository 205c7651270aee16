#pragma once
// What every benchmark does alike: its "--name value" options and the median of timed runs.
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

namespace bench {

// The "--name value" pairs of the command line; an option not given keeps its default.
class Options {
public:
    explicit Options(const QStringList& args);
    int count(const QString& name, int fallback) const;        // at least 1
    double limit(const QString& name, double fallback) const;  // at least 0 (0: none)

private:
    QHash<QString, QString> values_;
};

double median(std::vector<double> values);
// The median, in ms, of `runs` timed runs of `work` after one warm-up run (statements
// prepared, pages cached); `work` gets the run's number, 0 for the warm-up.
double medianMs(int runs, const std::function<void(int)>& work);
// The same, with `prepare` run untimed before each run of `work` (values built, a new
// document shown).
double medianMs(int runs, const std::function<void(int)>& prepare, const std::function<void(int)>& work);

}  // namespace bench
