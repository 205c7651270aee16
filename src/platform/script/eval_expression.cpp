/*
 * Evaluates an expression text in a JavaScript engine that each thread builds on first use and
 * then keeps. Around each call a watchdog thread is armed and disarmed; past the deadline it
 * interrupts the engine. The caller's thread then clears the interruption and turns the outcome
 * into a finite double or an ExpressionError.
 */
#include "platform/script/eval_expression.h"

#include <QJSEngine>
#include <QJSValue>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tl::script {
namespace {

// Interrupts the engine when an evaluation outlives its deadline. One thread per engine,
// sleeping until it is armed, so an evaluation costs no thread start.
class Watchdog {
public:
    explicit Watchdog(QJSEngine& engine) : engine_(engine), thread_([this] { run(); }) {}
    ~Watchdog() {
        {
            // Set under the mutex, so that run() cannot miss it between testing stop_ and starting
            // to wait.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void arm(int limitMs) {
        std::lock_guard lock(mutex_);
        deadline_ = Clock::now() + std::chrono::milliseconds(limitMs);
        armed_ = true;
        wake_.notify_one();
    }
    void disarm() {
        std::lock_guard lock(mutex_);
        armed_ = false;
        wake_.notify_one();
    }

private:
    using Clock = std::chrono::steady_clock;
    // Holds the mutex except while waiting. Any wake-up that is not a timeout just goes round the
    // loop and reads the flags and the deadline again.
    void run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (!armed_) {
                wake_.wait(lock);
                continue;
            }
            // armed_ is tested again because disarm() may get the mutex just as the time runs out.
            // The interruption is made under the mutex, so none can follow for an evaluation once
            // its disarm() has returned.
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_) {
                engine_.setInterrupted(true);
                armed_ = false;
            }
        }
    }
    QJSEngine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point deadline_;
    bool armed_ = false;
    bool stop_ = false;
    // Declared last, so that the mutex, the condition and the flags exist before the thread starts
    // to use them.
    std::thread thread_;
};

// The engine of this thread: built once, its built-ins frozen, nothing of ours installed.
struct Evaluator {
    QJSEngine engine;
    // Declared after the engine, so it is destroyed first and its thread has ended before the
    // engine goes.
    Watchdog watchdog{engine};
    // Takes the text and returns its value: "1 + 2" is compiled as "return (1 + 2\n);". The line
    // break keeps a trailing // comment from swallowing the closing bracket. A body made by
    // Function does not inherit strict mode, so it states its own.
    QJSValue run;

    Evaluator() {
        engine.evaluate(QStringLiteral(
            "(function () {"
            "  var global = this;"
            "  var names = Object.getOwnPropertyNames(global);"
            "  for (var i = 0; i < names.length; i++) {"
            "    var v = global[names[i]];"
            "    if (v && (typeof v === 'object' || typeof v === 'function')) {"
            "      if (v.prototype) Object.freeze(v.prototype);"
            "      Object.freeze(v);"
            "    }"
            "  }"
            "  Object.freeze(global);"
            "})()"));
        // Strict mode turns an assignment to an unknown name into an error instead of a new global.
        run = engine.evaluate(QStringLiteral(
            "(function (text) { 'use strict'; return Function('\"use strict\"; return (' + text + '\\n);')(); })"));
    }
};

Evaluator& evaluator() {
    thread_local Evaluator e;
    return e;
}

}  // namespace

double eval_expression(const QString& expression, int limitMs) {
    Evaluator& e = evaluator();
    e.watchdog.arm(limitMs);
    QJSValue result = e.run.call({QJSValue(expression)});
    // Disarming comes before the flag is read and cleared; the other way round, a late
    // interruption could stop the next evaluation.
    e.watchdog.disarm();
    const bool interrupted = e.engine.isInterrupted();
    e.engine.setInterrupted(false);
    // Tested ahead of isError(), so that a timeout is reported as such and not as a script error.
    if (interrupted) throw ExpressionError("expression ran too long: " + expression.toStdString());
    if (result.isError()) throw ExpressionError(result.toString().toStdString());
    bool ok = false;
    // Goes through text because toNumber() would turn true into 1 and null into 0; as "true" and
    // "null" they are refused.
    const double value = result.toString().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        throw ExpressionError("expression gives no number: " + expression.toStdString());
    }
    return value;
}

}  // namespace tl::script
